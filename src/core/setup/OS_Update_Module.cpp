/*
 * Decides whether bytes form an acceptable update, and supplies the waiting time and the status
 * text for sending them. CheckUpdateFile scans once, either inside or outside a message, and stops
 * at the first objection; when F7 closes a message, foreignMessage judges it by the bytes after
 * F0. Both report an objection as text and approval as an empty string. OSUPDATETYPE is shared
 * state, which the sender lowers to a single remaining transmission by changing 1 to 2.
 */
#include "core/setup/OS_Update_Module.h"

#include "core/midi/ZOR_MIDI_Module.h"

namespace OS_Update_Module {

long long OSUPDATETYPE = 0;

namespace {

QString hexText(unsigned char value)
{
    // Padded to two digits, so 5 reads "05".
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString byteText(qsizetype offset, unsigned char value)
{
    // Positions in the messages count from 1, so offset 0 is reported as byte 1.
    return QStringLiteral("byte %1 (%2 hex)").arg(offset + 1).arg(hexText(value));
}

// Why the whole message from `start` to its F7 at `end` can be no part of an
// update: another maker's message, or a dump the instrument would take into
// its programs, its edit buffer or its global settings. Empty when it can be.
QString foreignMessage(const QByteArray& bytes, qsizetype start, qsizetype end)
{
    using namespace ZOR_MIDI_Module;
    const QString message = QStringLiteral("the message at byte %1").arg(start + 1);
    // The difference is the offset of F7 from F0: F0 directly followed by F7 gives 1, and a maker
    // byte exists only from 2 up.
    if (end - start < 2)
        return message + QStringLiteral(" carries no maker id");
    const auto maker = static_cast<unsigned char>(bytes.at(start + 1));
    if (maker != MAKER_ID)
        return message + QStringLiteral(" is from another maker (maker id %1 hex, not ZOR's %2)")
                             .arg(hexText(maker), hexText(MAKER_ID));
    // The instrument and the kind of dump are read at offsets 2 and 3, which lie before F7 only
    // from 4 up. F0, two data bytes and F7 give 3, so such a message passes on its maker id alone.
    if (end - start < 4)
        return QString();
    const QString instrument = InstrumentName(static_cast<unsigned char>(bytes.at(start + 2)));
    // An instrument byte without a name passes whatever its kind byte is.
    if (instrument.isEmpty())
        return QString();
    switch (static_cast<unsigned char>(bytes.at(start + 3))) {
    case PROGRAM_DUMP:
        return message + QStringLiteral(" is a program dump of the ") + instrument;
    case EDIT_DUMP:
        return message + QStringLiteral(" is an edit-buffer dump of the ") + instrument;
    case GLOBAL_DUMP:
        return message + QStringLiteral(" is a global settings dump of the ") + instrument;
    default:
        return QString();
    }
}

} // namespace

QString CheckUpdateFile(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("the file is empty");
    bool inMessage = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (!inMessage) {
            if (b != 0xF0)
                return byteText(i, b) + (i == 0 ? QStringLiteral(" does not start a system-exclusive message")
                                                : QStringLiteral(" follows the end of a message but starts none"));
            inMessage = true;
            start = i;
        } else if (b == 0xF7) {
            inMessage = false;
            // Judged only once F7 is found, so a stray byte inside another maker's message is
            // reported before its maker is.
            if (const QString foreign = foreignMessage(bytes, start, i); !foreign.isEmpty())
                return foreign;
        } else if (b >= 0x80) {
            // F7 was handled above, so this catches the other status bytes, including a second F0
            // before the message has ended and real-time bytes such as F8.
            return byteText(i, b) + QStringLiteral(" inside a system-exclusive message is no data byte");
        }
    }
    if (inMessage)
        return QStringLiteral("the last message is cut short (the file does not end with F7)");
    return QString();
}

long long TargetSeconds(long long n)
{
    // A float holds whole numbers exactly only up to 16777216; a larger n may be rounded before
    // the multiplication.
    const float seconds = float(n) * 0.000352f;
    return static_cast<long long>(seconds);
}

QString LoadedText(long long n)
{
    return QStringLiteral("Loaded ") + QString::number(n) + QStringLiteral(" bytes.");
}

} // namespace OS_Update_Module
