/*
 * Turns the held sequence templates and snapshots into the bytes of their files, and reads a
 * snapshot file back into the snapshot list. Each writer puts fixed-size records between a start
 * and an end marker, and answers with an empty array when it can't build a whole file. The reader
 * checks markers and length before it adds the first program.
 */
#include "core/startup/ZOR_FileL_Module.h"

#include "core/app/ZOR_FileL_Module.h"
#include "core/dialogs/QSnapShots.h"
#include "core/program/MH_Program.h"
#include "core/sequencer/Seq_Module.h"
#include "platform/Dialogs.h"

namespace ZOR_FileL_Module {

// ---- Sequence template file -----------------------------------------------

QByteArray Save_Sequence_Templates()
{
    // No template list gives an empty result without a message, unlike the two refusals below.
    if (!Seq_Module::SEQ_COL)
        return QByteArray();
    QByteArray text = DATA_START;
    for (const QByteArray& record : *Seq_Module::SEQ_COL) {
        if (record.size() != Seq_Module::TEMPLATE_SIZE) {
            Dialogs::MsgBox(QStringLiteral("Sequence Templates not complete!"));
            return QByteArray();
        }
        text.append(record);
    }
    if (text.size() < 20) {
        Dialogs::MsgBox(QStringLiteral("Nothing to save."));
        return QByteArray();
    }
    return text + DATA_END;
}

// ---- Snapshot file --------------------------------------------------------

QByteArray Save_SnapPrg()
{
    QByteArray text = LIBR_START;
    // Bounded by the list's own size as well, so a count that runs ahead of it can't read past the
    // end.
    for (long long i = 0; i < QSnapShots::SnapPrgCount && i < QSnapShots::SnapPrg.size(); ++i) {
        const ProgramRef& program = QSnapShots::SnapPrg.at(i);
        // A null slot or a program that isn't OK becomes an empty block, which fails the size
        // check and stops the whole save.
        const QByteArray block = program && program->OK() ? program->GetData() : QByteArray();
        if (block.size() != BLOCK_SIZE) {
            Dialogs::MsgBox(QStringLiteral("Snapshots not complete!"));
            return QByteArray();
        }
        text.append(block);
    }
    if (text.size() < 20) {
        Dialogs::MsgBox(QStringLiteral("Nothing to save."));
        return QByteArray();
    }
    return text + LIBR_END;
}

void Load_ProgramSnaps(const QByteArray& data)
{
    if (data.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("The file is empty, so nothing was loaded from it."), Dialogs::IconExclamation);
        return;
    }
    // A damaged file adds nothing, so the list stays as it was.
    if (!Load_Snap_File(data))
        Dialogs::MsgBox(QStringLiteral("This is not a whole snapshot file, so nothing was loaded from it."),
                        Dialogs::IconExclamation);
}

bool Load_Snap_File(const QByteArray& data)
{
    const qsizetype start = data.indexOf(LIBR_START);
    // The end marker counts only after the start marker; one earlier in the file doesn't make a
    // section.
    if (start < 0 || data.indexOf(LIBR_END, start + LIBR_START.size()) < 0)
        return false;
    const QByteArray section = GET_RECORDS_FROM_FILE(LIBR_START, LIBR_END, data, BLOCK_SIZE);
    // Checked before the loop, since programs already added aren't taken back.
    if (section.size() % BLOCK_SIZE != 0)
        return false;
    const qsizetype n = section.size() / BLOCK_SIZE;
    MH_Program program;
    for (qsizetype x = 0; x < n; ++x) {
        program.SetData(section.mid(x * BLOCK_SIZE, BLOCK_SIZE));
        QSnapShots::AddSnapShot(program);
    }
    return true;
}

} // namespace ZOR_FileL_Module
