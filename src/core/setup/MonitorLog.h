#pragma once
// The MIDI monitor's texts: a message as one line of its length and its bytes
// in hexadecimal, and the log of such lines that the monitor shows and copies.
//
// Hexadecimal is written in capitals without leading zeros ("F0 1 25 "), each
// byte followed by one blank. A tagged line ends in CR LF.

#include <QByteArray>
#include <QString>

#include <deque>

namespace MonitorLog {

// Each byte in hexadecimal followed by a blank; empty for no bytes.
QString HexDump(const QByteArray& bytes);
// The first count bytes only (as many as there are; none for a count below 1).
QString HexDump(const QByteArray& bytes, long long count);
// A number in hexadecimal; a negative number as its 64-bit two's complement.
QString Hex(long long value);

// "TRN (" (or "REC ("), the length, ") ", the dump and CR LF.
QString TransmittedLine(const QByteArray& bytes);
QString ReceivedLine(const QByteArray& bytes);
// "(", the length, ") ", the dump of the first count bytes and CR LF.
QString LengthLine(const QByteArray& bytes, long long count);
// The three numbers in hexadecimal, separated by blanks, and a line end.
QString TripleLine(long long a, long long b, long long c);

// The tagged lines of the monitor, oldest first. It keeps about the last
// megabyte: a line that takes it past CAP drops the oldest lines, whole,
// until the rest fits (a single longer line is kept alone).
class Log {
public:
    static constexpr qsizetype CAP = 1 << 20;

    // Adds a line; returns how many of the oldest lines it dropped.
    qsizetype Append(const QString& line);
    void Clear();
    // Every kept line, in order (what "Copy" puts on the clipboard).
    QString Text() const;
    qsizetype Size() const { return size_; }
    qsizetype LineCount() const { return qsizetype(lines_.size()); }
    bool IsEmpty() const { return lines_.empty(); }

private:
    std::deque<QString> lines_;
    qsizetype size_ = 0;
};

} // namespace MonitorLog
