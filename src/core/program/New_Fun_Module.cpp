/*
 * Cuts raw bytes into messages, then turns those carrying the selected model's byte into program
 * blocks joined end to end. One working program is reused for all messages, and problems are
 * reported in message boxes as the loop reaches them.
 */
#include "core/program/New_Fun_Module.h"

#include "core/base/Model.h"
#include "core/base/SysexCollection.h"
#include "core/program/MH_Program.h"
#include "platform/Dialogs.h"

namespace New_Fun_Module {

QList<QByteArray> Sort_Sysex_File(const QByteArray& data)
{
    // One pass: once no F0 or no F7 after it is left, nothing further can be
    // a message.
    QList<QByteArray> messages;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = data.indexOf(char(0xF0), from);
        if (start < 0)
            break;
        const qsizetype end = data.indexOf(char(0xF7), start + 1);
        if (end < 0)
            break;
        messages.append(data.sliced(start, end - start + 1));
        from = end + 1;
    }
    // Replaced on every call, so input without messages empties the shared collection too.
    ZOR_FileL_Module::SysexCol = messages;
    return messages;
}

QByteArray getFromSysexCollection(const QByteArray& data)
{
    const QList<QByteArray> messages = Sort_Sysex_File(data);
    QByteArray blocks;
    if (messages.isEmpty())
        return blocks;
    blocks.reserve(messages.size() * MH_Program::BLOCK_SIZE);

    MH_Program work;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QByteArray& m = messages.at(i);
        const QString n = QString::number(i + 1);
        const QString len = QString::number(m.size());
        // The size test comes first because a bare F0 F7 has no third byte to read.
        if (m.size() < 3 || static_cast<unsigned char>(m.at(2)) != ModuleNew::ZUVOV_MODEL) {
            Dialogs::MsgBox(QStringLiteral("SysEx Data No: ") + n + QStringLiteral(" is not Zuvov data -  size( ") + len
                            + QStringLiteral(" )"));
            continue;
        }
        if (m.size() >= 300) {
            work.UnPackR(m); // beyond 300 bytes the rest is not read
        } else if (m.size() <= MH_Program::BLOCK_SIZE) {
            Dialogs::MsgBox(QStringLiteral("Program No: ") + n + QStringLiteral(" is corrupted - size( ") + len
                            + QStringLiteral(" )"));
            // Needed because the working program still holds the preceding message's sound.
            work.INITIALIZE();
        } else {
            // Unpacked before the box is shown, since the box quotes the name just read.
            work.UnPackR_incomplete(m);
            Dialogs::MsgBox(QStringLiteral("Program No: ") + n + QLatin1Char(' ')
                            + QString::fromLatin1(work.trimName()) + QStringLiteral(" is incomplete - size( ") + len
                            + QStringLiteral(" )"));
        }
        // Skipped messages leave no gap: three messages with a foreign second one give 512 bytes,
        // the third's block starting at 256.
        blocks.append(*work.Data);
    }
    return blocks;
}

} // namespace New_Fun_Module
