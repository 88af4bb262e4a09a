/*
 * Turns settings files into lists of byte lines and lines or numbers back into bytes. ReadFile
 * checks what stands at the path, then passes the content to SplitLines, whose overflow flag
 * decides between Read and Damaged. The functions share no state; only ReadFile and WriteFile
 * touch the disk.
 */
#include "core/app/SettingsText.h"

#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

namespace SettingsText {

Lines SplitLines(const QByteArray& content, int maxLines)
{
    Lines out;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = content.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = content.size();
        QByteArray line = content.mid(start, end - start);
        // An unterminated last line keeps its '\r', since there it is content, not half of a line
        // end.
        if (!last && line.endsWith('\r'))
            line.chop(1);
        // Tested only once a further line is found, so with a limit of 2 "a\nb\n" fits and
        // "a\nb\nc" overflows.
        if (out.lines.size() >= maxLines) {
            out.overflow = true;
            return out;
        }
        out.lines.append(line);
        if (last)
            break;
        start = end + 1;
        if (start >= content.size())
            break; // the final line end starts no further line
    }
    return out;
}

long long LeadingNumber(const QByteArray& line)
{
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == ' ' || line.at(i) == '\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line.at(i) == '-' || line.at(i) == '+')) {
        negative = line.at(i) == '-';
        ++i;
    }
    // Accumulate as a negative number, which reaches one further than a positive one.
    constexpr long long lowest = std::numeric_limits<long long>::min();
    long long value = 0;
    bool saturated = false;
    for (; i < line.size() && line.at(i) >= '0' && line.at(i) <= '9'; ++i) {
        if (saturated)
            continue;
        const int digit = line.at(i) - '0';
        // Tests before multiplying, as signed overflow is undefined. At -922337203685477580 the
        // digit 8 still fits and gives exactly lowest; 9 makes the bound ...579, so it saturates.
        if (value < (lowest + digit) / 10) {
            saturated = true;
            value = lowest;
            continue;
        }
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // Lowest has no positive counterpart, so negating it would overflow.
    if (value == lowest)
        return std::numeric_limits<long long>::max();
    return -value;
}

QByteArray JoinLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& line : lines) {
        out.append(line);
        out.append('\n');
    }
    return out;
}

QByteArray NumberText(long long value)
{
    return QByteArray::number(value);
}

FileContent ReadFile(const QString& path, int maxLines)
{
    FileContent result;
    const QFileInfo info(path);
    // exists() follows links, so a dangling link counts as Unreadable, not Missing.
    if (!info.exists() && !info.isSymLink())
        return result; // Missing
    result.status = ReadStatus::Unreadable;
    if (!info.isFile())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray content = file.readAll();
    // readAll reports no failure itself; without this check a partial read would pass for the
    // whole file.
    if (file.error() != QFileDevice::NoError)
        return result;
    Lines split = SplitLines(content, maxLines);
    result.status = split.overflow ? ReadStatus::Damaged : ReadStatus::Read;
    result.lines = std::move(split.lines);
    return result;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    // A dangling link is refused here too, because isFile() is false for it.
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        return false;
    return WholeFile::write(path, content);
}

} // namespace SettingsText
