/*
 * Turns MIDI bytes into text lines and keeps a bounded history of lines. TransmittedLine,
 * ReceivedLine and LengthLine differ only in prefix and count: they go through line(), which
 * writes the length and leaves the bytes to appendHexDump. Log keeps a running character total
 * beside its deque; the two must change together, because trimming and Text() rely on the total.
 */
#include "core/setup/MonitorLog.h"

#include <algorithm>

namespace MonitorLog {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

void appendHexByte(QString& out, unsigned char b)
{
    // The high digit appears only from 16 up: 0x05 gives "5" and 0xF0 gives "F0", while a zero
    // byte still gives "0" through the low digit.
    if (b >= 16)
        out.append(QLatin1Char(kDigits[b >> 4]));
    out.append(QLatin1Char(kDigits[b & 15]));
}

// The first count bytes (as many as there are), each followed by a blank.
void appendHexDump(QString& out, const QByteArray& bytes, long long count)
{
    // Clamped at both ends so that at() stays in range: a count of 10 on 3 bytes shows 3, a count
    // of -1 shows none.
    const qsizetype shown = std::max<long long>(0, std::min<long long>(count, bytes.size()));
    out.reserve(out.size() + 3 * shown);
    for (qsizetype i = 0; i < shown; ++i) {
        appendHexByte(out, static_cast<unsigned char>(bytes.at(i)));
        out.append(QLatin1Char(' '));
    }
}

QString line(const char* tag, const QByteArray& bytes, long long count)
{
    QString out;
    out.reserve(16 + 3 * bytes.size());
    out.append(QLatin1String(tag));
    out.append(QString::number(bytes.size()));
    out.append(QLatin1String(") "));
    appendHexDump(out, bytes, count);
    out.append(QLatin1String("\r\n"));
    return out;
}

} // namespace

QString HexDump(const QByteArray& bytes)
{
    return HexDump(bytes, bytes.size());
}

QString HexDump(const QByteArray& bytes, long long count)
{
    QString out;
    appendHexDump(out, bytes, count);
    return out;
}

QString Hex(long long value)
{
    // The cast keeps a minus sign out of the text: -1 gives sixteen F digits.
    return QString::number(static_cast<unsigned long long>(value), 16).toUpper();
}

QString TransmittedLine(const QByteArray& bytes)
{
    return line("TRN (", bytes, bytes.size());
}

QString ReceivedLine(const QByteArray& bytes)
{
    return line("REC (", bytes, bytes.size());
}

QString LengthLine(const QByteArray& bytes, long long count)
{
    // The length written is the full size even when count shortens the dump.
    return line("(", bytes, count);
}

QString TripleLine(long long a, long long b, long long c)
{
    return Hex(a) + QLatin1Char(' ') + Hex(b) + QLatin1Char(' ') + Hex(c) + QLatin1Char('\n');
}

qsizetype Log::Append(const QString& line)
{
    lines_.push_back(line);
    size_ += line.size();
    qsizetype dropped = 0;
    while (size_ > CAP && lines_.size() > 1) {
        // Subtracted before pop_front(), which destroys the line whose size is needed.
        size_ -= lines_.front().size();
        lines_.pop_front();
        ++dropped;
    }
    return dropped;
}

void Log::Clear()
{
    lines_.clear();
    size_ = 0;
}

QString Log::Text() const
{
    QString text;
    text.reserve(size_);
    for (const QString& l : lines_)
        text.append(l);
    return text;
}

} // namespace MonitorLog
