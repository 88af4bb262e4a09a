// The MIDI settings file of the model: ten lines beside the program.
//
//   0 synthesizer input number   1 output number   2 master-keyboard number
//   3 synthesizer input entry    4 master-keyboard entry   5 output entry
//   6 clock thru   7 real-time update   8 sysex parameters   9 whole-message sending
//
// Numbers are decimal text; the switches are "on" or "off". Lines are UTF-8 and
// end with a line feed; a carriage return before it is accepted. A carriage
// return or line feed in a port entry would end its line there, so it is
// written as the byte FF followed by "r" or "n": no UTF-8 text holds that
// byte, so no entry needs it escaped and every file written before it came
// reads as it always did.

#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "platform/WholeFile.h"

#include <QStringList>

#include <exception>
#include <limits>
#include <optional>

namespace Declaration_Module {

namespace {

// Lines beyond this many mean the file is not ours to read.
constexpr qsizetype kMaxLines = 41;

// A settings file that was there but could not be read (a folder or a link
// that leads round in a loop in its place, no access) or held more lines than
// the table: the user is told once, and it is kept beside itself before it is
// first replaced, so that the ports chosen in this run are remembered.
QString g_keepAsidePath;
// The notice said that a folder stands in that file's place and nothing is
// saved there: the quit does not say it again while the folder is there.
QString g_toldFolderPath;

QString settingsPath()
{
    const QString name = MIDI_File_Name();
    return name.isEmpty() ? QString() : NewRejModule::app_App_Path() + name;
}

// The number a line begins with (after blanks, with an optional sign), a
// fraction dropped; 0 when it begins with none. Too many digits give the
// largest number of that sign rather than an overflow.
long long leadingNumber(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == QLatin1Char('-') || line[i] == QLatin1Char('+'))) {
        negative = line[i] == QLatin1Char('-');
        ++i;
    }
    using U = unsigned long long;
    const U limit = negative ? U(std::numeric_limits<long long>::max()) + 1 : U(std::numeric_limits<long long>::max());
    U value = 0;
    for (; i < line.size() && line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9'); ++i) {
        const U digit = U(line[i].unicode() - '0');
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    if (!negative)
        return (long long)value;
    return value == U(std::numeric_limits<long long>::max()) + 1 ? std::numeric_limits<long long>::min()
                                                                 : -(long long)value;
}

bool isWord(const QString& line, QLatin1StringView word)
{
    return line.compare(word, Qt::CaseInsensitive) == 0;
}

// The lines that hold port entries.
constexpr qsizetype kFirstEntryLine = 3;
constexpr qsizetype kLastEntryLine = 5;

constexpr char kEscape = char(0xFF);

QByteArray escapeEntry(const QString& entry)
{
    QByteArray out = entry.toUtf8();
    if (!out.contains('\r') && !out.contains('\n'))
        return out;
    out.replace('\r', QByteArray(1, kEscape) + 'r');
    out.replace('\n', QByteArray(1, kEscape) + 'n');
    return out;
}

// The escape byte followed by anything but "r" or "n" (not written by this
// program) stays as it is.
QByteArray unescapeEntry(const QByteArray& line)
{
    if (!line.contains(kEscape))
        return line;
    QByteArray out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == kEscape && i + 1 < line.size() && (line[i + 1] == 'r' || line[i + 1] == 'n')) {
            out += line[i + 1] == 'r' ? '\r' : '\n';
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

// The file's lines; none when it holds more than the table takes. An empty
// file is one empty line.
std::optional<QStringList> splitLines(const QByteArray& contents)
{
    QList<QByteArray> bytes = contents.split('\n');
    if (bytes.size() > 1 && bytes.last().isEmpty())
        bytes.removeLast(); // the line end of the last line
    if (bytes.size() > kMaxLines)
        return std::nullopt;
    QStringList lines;
    lines.reserve(bytes.size());
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        QByteArray& line = bytes[n];
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(n >= kFirstEntryLine && n <= kLastEntryLine ? unescapeEntry(line) : line));
    }
    return lines;
}

void apply(const QStringList& lines)
{
    using namespace MIDI_Module;
    const auto line = [&](qsizetype n) { return lines.value(n); };
    MIDI_IN_NUMBER = leadingNumber(line(0));
    MIDI_OUT_NUMBER = leadingNumber(line(1));
    MIDI_KBD_NUMBER = leadingNumber(line(2));
    MIDI_IN_STRING = line(3);
    MIDI_KBD_STRING = line(4);
    MIDI_OUT_STRING = line(5);
    if (isWord(line(6), QLatin1StringView("on")))
        ClockOn = true;
    RealTmCnt = !isWord(line(7), QLatin1StringView("off"));
    VsysexOn = isWord(line(8), QLatin1StringView("on"));
    Declarations::XP_ON = isWord(line(9), QLatin1StringView("on"));
}

void readSettings()
{
    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    const WholeFile::ReadResult file = WholeFile::read(path);
    if (file.status == WholeFile::Status::Missing)
        return; // the first run with this model: nothing changes
    const std::optional<QStringList> lines =
        file.status == WholeFile::Status::Unreadable ? std::nullopt : splitLines(file.data);
    if (!lines) {
        if (g_keepAsidePath != path) {
            NewRejModule::TellUnreadable(QStringLiteral("The MIDI settings file could not be read, so the MIDI "
                                                        "ports and options start from their defaults."),
                                         QStringLiteral("the MIDI settings are next saved"), path);
            g_toldFolderPath = NewRejModule::FolderInPlace(path) ? path : QString();
        }
        g_keepAsidePath = path;
        return;
    }
    if (g_keepAsidePath == path)
        g_keepAsidePath.clear();
    apply(*lines);
}

QByteArray formatSettings()
{
    using namespace MIDI_Module;
    const auto onOff = [](bool on) { return on ? QByteArrayLiteral("on") : QByteArrayLiteral("off"); };
    const QList<QByteArray> lines = {
        QByteArray::number(MIDI_IN_NUMBER),
        QByteArray::number(MIDI_OUT_NUMBER),
        QByteArray::number(MIDI_KBD_NUMBER),
        escapeEntry(MIDI_IN_STRING),
        escapeEntry(MIDI_KBD_STRING),
        escapeEntry(MIDI_OUT_STRING),
        onOff(ClockOn),
        onOff(RealTmCnt),
        onOff(VsysexOn),
        onOff(Declarations::XP_ON),
    };
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + '\n';
    return out;
}

void writeSettings()
{
    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    const QString what = QStringLiteral("MIDI settings");
    if (path == g_keepAsidePath && path == g_toldFolderPath && NewRejModule::FolderInPlace(path))
        return; // the ports stay for the run: the folder is the user's, and the user was told
    if (path == g_keepAsidePath) {
        bool keepAside = true;
        if (!NewRejModule::ReadyToReplace(keepAside, what, path))
            return;
        g_keepAsidePath.clear();
    }
    // The old file stays whole until the new one is complete.
    if (!WholeFile::write(path, formatSettings()))
        Migration_Module::FileNotWritten(what, path);
}

} // namespace

void ReadWriteMIDI(ReadWrite mode)
{
    // Neither reading nor writing passes a failure on.
    try {
        switch (mode) {
        case ReadWrite::Read:
            readSettings();
            break;
        case ReadWrite::Write:
            writeSettings();
            break;
        }
    } catch (const std::exception&) {
    }
}

void ResetMIDIForTest()
{
    g_keepAsidePath.clear();
    g_toldFolderPath.clear();
}

} // namespace Declaration_Module
