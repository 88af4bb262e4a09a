/*
 * Keeps whole banks as raw bytes and edits them through 128 working copies. A bank is appended,
 * the recorded selection is opened into the copies, and a changed copy is written back to its
 * place in the bank. Storing the edit buffer takes that same path, so the selected bank must have
 * been opened first. uCount is the last valid index into DATA and BANK_NAME, and the three must
 * grow together.
 */
#include "phantom/PhantomClass.h"

#include "platform/Dialogs.h"
#include "program/Declaration_Module.h"

namespace FileH {
PhantomClass* PhC = nullptr;
} // namespace FileH

PhantomClass::PhantomClass() : NEW_LINE("\r\n", 2)
{
    // Filled up front because the other methods dereference the slots without a null check.
    for (ProgramRef& program : PHAN_P)
        program = std::make_shared<MH_Program>();
}

void PhantomClass::add_Bank(const QByteArray& data, const QString& name)
{
    if (data.size() != BANK_BYTES)
        return;
    ++uCount;
    // Copies the bytes, so the bank does not depend on a buffer the caller merely wrapped.
    DATA.append(QByteArray(data.constData(), data.size()));
    BANK_NAME.append(name);
}

void PhantomClass::Select_Bank()
{
    if (phan_BANK < 0 || phan_BANK > uCount)
        return;
    const QByteArray& bank = DATA[phan_BANK];
    for (int p = 0; p < int(PHAN_P.size()); ++p)
        PHAN_P[p]->SetData(bank.mid(p * MH_Program::BLOCK_SIZE, MH_Program::BLOCK_SIZE));
}

void PhantomClass::Update_Row(long long row)
{
    if (phan_BANK < 0 || phan_BANK > uCount || row < 0 || row >= static_cast<long long>(PHAN_P.size()))
        return;
    const QByteArray block = PHAN_P[row]->GetData().left(MH_Program::BLOCK_SIZE);
    // Removes as many bytes as it inserts, so the bank keeps its size and later rows their
    // offsets: row 3 starts at 3 * 256 = 768.
    DATA[phan_BANK].replace(int(row) * MH_Program::BLOCK_SIZE, int(block.size()), block);
}

bool PhantomClass::EXE_AddCurrentProg(const QString& name, long long category, bool ask)
{
    if (!ACTIVE)
        return false;
    if (ask) {
        if (uCount < 0) {
            Dialogs::MsgBox(QStringLiteral("No banks avaiable!"));
            return false;
        }
        if (phan_BANK < 0 || phan_PROG < 0) {
            Dialogs::MsgBox(QStringLiteral("Select program destination."));
            return false;
        }
    } else if (phan_BANK < 0 || phan_PROG < 0) {
        return false;
    }
    if (phan_BANK > uCount || phan_PROG >= static_cast<long long>(PHAN_P.size()))
        return false;
    MH_Program& destination = *PHAN_P[phan_PROG];
    if (ask) {
        // A slot whose name matches that of a freshly initialised program, ignoring case, is
        // overwritten without a question. Otherwise only Yes goes on.
        MH_Program initial;
        initial.INITIALIZE();
        const QString slotName = QString::fromLatin1(destination.trimName());
        if (QString::fromLatin1(initial.Name()).compare(slotName, Qt::CaseInsensitive) != 0
            && Dialogs::MsgBox(QStringLiteral("Replace ") + slotName + QLatin1Char('?'), Dialogs::YesNoCancel)
                   != Dialogs::Yes)
            return false;
    }
    MH_Program stored;
    stored.SetData(Declaration_Module::EVL_EDIT ? Declaration_Module::EVL_EDIT->GetData() : QByteArray());
    stored.SetName(name.toLatin1());
    stored.SetCat(category);
    destination.SetData(stored.GetData());
    // The bank's bytes must follow the working copy, or the next Select_Bank would bring the old
    // program back.
    Update_Row(phan_PROG);
    return true;
}
