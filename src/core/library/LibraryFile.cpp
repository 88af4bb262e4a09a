#include "core/library/LibraryFile.h"

#include "core/app/ZOR_FileL_Module.h"

#include <QStringDecoder>
#include <algorithm>

namespace LibraryFile {

namespace {

const QByteArray& kStart = ZOR_FileL_Module::LIBR_START;
const QByteArray& kEnd = ZOR_FileL_Module::LIBR_END;

constexpr int kTagSize = 10; // "CATEGORY" and two digits

// The headers are found by their text, so a name must never hold it: where
// a name holds "CATEGORY", the writer puts the byte FF after its C. No UTF-8
// text holds that byte, so the reader knows it for the writer's and takes it
// out again; files written before it came hold names as typed and read as
// they always did.
const QByteArray kTagWord = QByteArrayLiteral("CATEGORY");
const QByteArray kKeptTagWord = QByteArrayLiteral("C\xFF" "ATEGORY");

// Whole UTF-8 only: a decoder keeps the bytes of a character left unfinished
// at the end for more to come and reports no error, so the text must give
// the same bytes back. A byte order mark is kept as the name's own character.
bool validUtf8(const QByteArray& bytes, QString* text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    *text = decoder(bytes);
    return !decoder.hasError() && text->toUtf8() == bytes;
}

QByteArray nameToBytes(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    return bytes.contains(kTagWord) ? bytes.replace(kTagWord, kKeptTagWord) : bytes;
}

// Category names are written as UTF-8; a name that is not valid UTF-8 (from
// a file made elsewhere, in Latin-1 say) is taken byte for byte, as Latin-1.
QString nameFromBytes(const QByteArray& bytes)
{
    QString text;
    if (bytes.contains(kKeptTagWord) && validUtf8(QByteArray(bytes).replace(kKeptTagWord, kTagWord), &text))
        return text;
    return validUtf8(bytes, &text) ? text : QString::fromLatin1(bytes);
}

QByteArray headerTag(long long category)
{
    return kTagWord + QByteArray::number(category).rightJustified(2, '0');
}

Names defaultNames()
{
    Names names;
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        names[size_t(n)] = Categories::DefaultName(n);
    return names;
}

// Where the end marker of the record region begins, or -1. A record can hold
// any bytes, its first ones those of the marker and of the first category
// header too; the writer puts the marker after the last whole record and
// follows it with the headers, so the last such place is the marker. A file
// without headers falls back to the first marker after whole records, and a
// file made otherwise to the marker's first occurrence.
qsizetype recordRegionEnd(const QByteArray& data, qsizetype regionStart)
{
    const QByteArray firstHeader = headerTag(0);
    qsizetype firstAtBoundary = -1;
    qsizetype followedByHeaders = -1;
    for (qsizetype at = regionStart; at + kEnd.size() <= data.size(); at += RECORD_SIZE) {
        const QByteArrayView here = QByteArrayView(data).sliced(at);
        if (!here.startsWith(kEnd))
            continue;
        if (firstAtBoundary < 0)
            firstAtBoundary = at;
        if (here.sliced(kEnd.size()).startsWith(firstHeader))
            followedByHeaders = at;
    }
    if (followedByHeaders >= 0)
        return followedByHeaders;
    if (firstAtBoundary >= 0)
        return firstAtBoundary;
    return data.indexOf(kEnd, std::max<qsizetype>(regionStart, 4));
}

// Files the count records from the region start on under their categories.
void fileRecords(const QByteArray& data, qsizetype from, qsizetype count, Content* content)
{
    // A record filed outside the library's categories is kept, as not assigned.
    const auto categoryAt = [&](qsizetype r) {
        const int category = quint8(data.at(from + r * RECORD_SIZE + MH_Program::CATEGORY_OFFSET));
        return category < CATEGORY_COUNT ? category : 0;
    };
    // Each category grows to its final size at once: grown record by record it
    // would keep up to as much again in spare room for the whole run.
    std::array<qsizetype, CATEGORY_COUNT> sizes{};
    for (qsizetype r = 0; r < count; ++r)
        ++sizes[size_t(categoryAt(r))];
    for (int c = 0; c < CATEGORY_COUNT; ++c)
        if (sizes[size_t(c)] > 0)
            content->records[size_t(c)].reserve(sizes[size_t(c)] * RECORD_SIZE);
    for (qsizetype r = 0; r < count; ++r) {
        const int category = categoryAt(r);
        QByteArray& records = content->records[size_t(category)];
        records.append(QByteArrayView(data).sliced(from + r * RECORD_SIZE, RECORD_SIZE));
        records[records.size() - RECORD_SIZE + MH_Program::CATEGORY_OFFSET] = char(category);
    }
}

// Whether a byte can stand in the category headers: they are UTF-8 text but
// for the byte FF the writer puts after the C of a name's "CATEGORY". No
// UTF-8 text holds C0, C1 or F5 to FE, and a system-exclusive file ends in F7.
bool headerByte(uchar byte)
{
    return byte != 0xC0 && byte != 0xC1 && (byte < 0xF5 || byte == 0xFF);
}

// Where the end marker begins that the first category header follows, with
// nothing after them but header text, as a library ends; -1 when the file
// ends otherwise. It is looked for back from the file's end and through the
// header text only, so a file of another kind is given up at its last bytes
// rather than searched whole. No name holds the marker and the first header,
// since no name holds "CATEGORY".
qsizetype headedEndMarker(const QByteArray& bytes)
{
    const QByteArray tail = kEnd + headerTag(0);
    for (qsizetype at = bytes.size() - tail.size(); at >= 0; --at) {
        if (bytes.at(at) == kEnd.at(0) && QByteArrayView(bytes).sliced(at).startsWith(tail))
            return at;
        // Every place before this one has this byte in its header text.
        if (!headerByte(uchar(bytes.at(at + tail.size() - 1))))
            return -1;
    }
    return -1;
}

// A file that does not begin with the start marker but ends as a library
// does: its start is damaged, its end whole. The writer puts the start marker
// at the file's first byte and nowhere else (a program name can hold its
// bytes, so one found later is no marker), and the end marker, followed by
// the first header, right after the last record, so the records are found
// back from there. The damage is seen only in the marker and may run on into
// the record after it, so that record is not taken for whole: only the
// records that begin past the marker's place are read, with the names after
// them.
Reading readDamagedStart(const QByteArray& bytes, Reading out)
{
    const qsizetype end = headedEndMarker(bytes);
    if (end <= kStart.size())
        return out;
    const qsizetype whole = (end - kStart.size() - 1) / RECORD_SIZE;
    if (whole < 1)
        return out;
    out.cut = Cut::Start;
    out.records = whole;
    out.headerText = bytes.mid(end + kEnd.size());
    out.content.names = NamesFromHeaders(out.headerText, &out.headers);
    fileRecords(bytes, end - whole * RECORD_SIZE, whole, &out.content);
    return out;
}

} // namespace

QByteArray Header(long long category, const QString& name)
{
    return headerTag(category) + nameToBytes(name);
}

QByteArray Headers(const Names& names)
{
    QByteArray out;
    for (int n = 0; n < CATEGORY_COUNT; ++n)
        out += Header(n, names[size_t(n)]);
    return out;
}

QByteArray Write(const Content& content)
{
    QByteArray out = kStart;
    for (const QByteArray& records : content.records)
        out += records;
    out += kEnd;
    out += Headers(content.names);
    return out;
}

Names NamesFromHeaders(const QByteArray& headers, bool* found)
{
    // Each header is looked for after the one before, and its name runs to
    // the next header found or to the end; a missing header or an empty name
    // gives the default name.
    std::array<qsizetype, CATEGORY_COUNT> at;
    at.fill(-1);
    qsizetype cursor = 0;
    for (int n = 0; n < CATEGORY_COUNT; ++n) {
        const qsizetype p = headers.indexOf(headerTag(n), cursor);
        if (p >= 0) {
            at[size_t(n)] = p;
            cursor = p + kTagSize;
        }
    }
    Names names = defaultNames();
    bool any = false;
    qsizetype next = headers.size();
    for (int n = CATEGORY_COUNT - 1; n >= 0; --n) {
        if (at[size_t(n)] < 0)
            continue;
        any = true;
        const qsizetype from = at[size_t(n)] + kTagSize;
        if (next > from)
            names[size_t(n)] = nameFromBytes(headers.mid(from, next - from));
        next = at[size_t(n)];
    }
    if (found)
        *found = any;
    return names;
}

Reading Read(const QByteArray& bytes)
{
    Reading out;
    out.content.names = defaultNames();
    if (!bytes.startsWith(kStart))
        return readDamagedStart(bytes, out);
    const qsizetype from = kStart.size();
    const qsizetype end = recordRegionEnd(bytes, from);
    out.marked = end >= 0;
    if (end < 0) {
        // No end marker: a file cut short. The whole records before the cut
        // are read; what follows them tells where the cut fell. Its names
        // were lost with its end.
        const qsizetype whole = (bytes.size() - from) / RECORD_SIZE;
        if (whole < 1)
            return out;
        const QByteArrayView rest = QByteArrayView(bytes).sliced(from + whole * RECORD_SIZE);
        out.cut = rest.isEmpty() ? Cut::Boundary : kEnd.startsWith(rest) ? Cut::Marker : Cut::Record;
        out.records = whole;
    } else {
        // Bytes after the last whole record before the marker are ignored.
        out.recordless = end == from;
        out.records = end - from < RECORD_SIZE ? 0 : (end - from) / RECORD_SIZE;
        // The names follow the records; a program name that happens to read
        // like a header is not taken for one.
        out.headerText = bytes.mid(end + kEnd.size());
        out.content.names = NamesFromHeaders(out.headerText, &out.headers);
    }
    fileRecords(bytes, from, out.records, &out.content);
    return out;
}

bool EndsAsLibrary(const QByteArray& bytes)
{
    return headedEndMarker(bytes) >= 0;
}

QByteArray Between(const QByteArray& startMarker, const QByteArray& endMarker, const QByteArray& data)
{
    const qsizetype s = data.indexOf(startMarker);
    const qsizetype e = data.indexOf(endMarker, 4);
    if (s < 0 || e <= s)
        return QByteArray();
    const qsizetype from = s + startMarker.size();
    return e > from ? data.mid(from, e - from) : QByteArray();
}

QString CutShortText(Cut cut, qsizetype records)
{
    if (cut == Cut::None)
        return QString();
    if (cut == Cut::Start)
        return QStringLiteral("The program library file is damaged at its start: ")
               + (records == 1 ? QStringLiteral("the one whole program after the damage was loaded")
                               : QStringLiteral("the %1 whole programs after the damage were loaded").arg(records))
               + QStringLiteral(" with the category names; the program the damage runs into is lost.");
    QString text = QStringLiteral("The program library file is cut short: ");
    text += records == 1 ? QStringLiteral("the one whole program before the cut was loaded; ")
                         : QStringLiteral("the %1 whole programs before the cut were loaded; ").arg(records);
    switch (cut) {
    case Cut::Record:
        return text + QStringLiteral("the program the cut runs through, any after it and the category names are lost.");
    case Cut::Boundary:
        return text + QStringLiteral("any programs after ") + (records == 1 ? QStringLiteral("it") : QStringLiteral("them"))
               + QStringLiteral(" and the category names are lost.");
    default:
        return text + QStringLiteral("only the category names are lost.");
    }
}

} // namespace LibraryFile
