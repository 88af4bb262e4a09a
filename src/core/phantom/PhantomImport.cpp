// Banks that come into the collection (files, bank memory, Top Offspring),
// the factory banks shown read-only, and the bank that leaves as a file or
// into an instrument bank.

#include "core/phantom/PhantomClass.h"

#include "core/app/BundleItems.h"
#include "core/app/FileH.h"
#include "core/app/MH_FileTypes.h"
#include "core/app/Migration_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Model.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/library/SysexClass.h"
#include "core/midi/ZOR_Format.h"
#include "core/midi/ZOR_Zip.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/program/New_Fun_Module.h"
#include "platform/Dialogs.h"

#include <QFileInfo>

namespace {

constexpr int kPrograms = 128;
constexpr int kEditDumpSize = 298;

// True when the bytes between the first and the last, which frame a SysEx message, all have the
// top bit clear, as MIDI requires of data bytes. For 298 bytes, indices 1 to 296 are tested; a
// message of two bytes or fewer passes.
bool dataBytes(const QByteArray& message)
{
    for (qsizetype i = 1; i + 1 < message.size(); ++i)
        if (quint8(message.at(i)) >= 0x80)
            return false;
    return true;
}

// Keeps dumps of another model out of the collection. The length is tested first, so a short
// message is refused without being read past its end.
bool ourModel(const QByteArray& message)
{
    return message.size() > 3 && quint8(message.at(1)) == 0x01 && quint8(message.at(2)) == ModuleNew::ZUVOV_MODEL;
}

// 128 program dumps of the selected model back to back, each whole.
bool isBankDump(const QByteArray& content)
{
    // Exactly 128 * 300 = 38400 bytes, which also keeps every slice below inside the content.
    if (content.size() != kPrograms * PhantomClass::DUMP_SIZE)
        return false;
    for (int i = 0; i < kPrograms; ++i) {
        const QByteArray dump = content.sliced(i * PhantomClass::DUMP_SIZE, PhantomClass::DUMP_SIZE);
        if (!SysexClass::WholeProgramDump(dump) || !ourModel(dump))
            return false;
    }
    return true;
}

// The programs of the selected model's program and edit-buffer dumps, in file
// order; `skipped` counts the other messages.
QByteArray programsFromSysex(const QByteArray& content, int& skipped, int& messages)
{
    // Both kinds of dump hold the same packed program, but it starts at byte 6 in a program dump
    // and at byte 4 in an edit-buffer dump. `skipped` is only added to, so the caller has to start
    // it at 0; `messages` is set here.
    QByteArray blocks;
    const QList<QByteArray> all = New_Fun_Module::Sort_Sysex_File(content);
    messages = int(all.size());
    for (const QByteArray& m : all) {
        if (SysexClass::WholeProgramDump(m) && ourModel(m)) {
            blocks += ZOR_Zip::UnPackData(m.mid(6, ZOR_Zip::PACKED_SIZE));
            continue;
        }
        // The size comes first in the test, so that reading byte 3 stays in range.
        if (m.size() == kEditDumpSize && m.at(3) == 0x03 && ourModel(m) && dataBytes(m)) {
            blocks += ZOR_Zip::UnPackData(m.mid(4, ZOR_Zip::PACKED_SIZE));
            continue;
        }
        ++skipped;
    }
    return blocks;
}

// The selected model's factory banks as one run of program blocks. It is empty for a model without
// such a resource, which Change_FactoryList then reports as an incomplete bank.
QByteArray factoryData()
{
    QByteArray file;
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP: file = zuvovbanksDK(); break;
    case ModuleNew::MODEL_KEYBOARD: file = zuvovbanksKB(); break;
    case ModuleNew::MODEL_X4: file = X4_AllBanks(); break;
    default: return QByteArray();
    }
    // Read as start-up reads the factory programs into bank memory.
    return ZOR_FileL_Module::GET_RECORDS_FROM_FILE(ZOR_FileL_Module::DATA_START, ZOR_FileL_Module::DATA_END, file,
                                                   MH_Program::BLOCK_SIZE);
}

QString bankName(long long bank)
{
    return Prefex_Module::SYNTH_NAME() + QStringLiteral(" Bank ") + new_sup_module::FormatBank(bank);
}

} // namespace

PhantomClass::Installed& PhantomClass::Hooks()
{
    // One set of hooks serves every collection. It is created on the first call, so it can be
    // filled before a PhantomClass exists; a hook is empty until set, and its users here test it
    // first.
    static Installed installed;
    return installed;
}

QString PhantomClass::FormatPhan(long long n)
{
    return QString::number(n + 1);
}

// Replaces all 128 working copies and the program rows with a factory bank. ACTIVE is not changed
// here.
void PhantomClass::Change_FactoryList(long long bank)
{
    if (bank < 0)
        return;
    BindHome();
    factoryBank_ = bank;
    const QByteArray section = factoryData();
    // Bank 2 starts at 2 * 32768 = 65536. Past the end of the data, mid gives fewer bytes or none,
    // which the size test below catches.
    const QByteArray data = section.mid(qsizetype(bank) * BANK_BYTES, BANK_BYTES);
    if (LIST_PROG)
        LIST_PROG->DeleteAllRows();
    for (int i = 0; i < kPrograms; ++i) {
        // A new object rather than new data in the old one: whoever still holds the earlier
        // working copy keeps its program unchanged.
        PHAN_P[i] = std::make_shared<MH_Program>();
        const QByteArray block = data.mid(i * MH_Program::BLOCK_SIZE, MH_Program::BLOCK_SIZE);
        if (!block.isEmpty())
            PHAN_P[i]->SetData(block);
    }
    if (data.size() != BANK_BYTES) {
        // The rows would show programs that are not there.
        Dialogs::MsgBox(QStringLiteral("Factory Bank ") + new_sup_module::FormatBank(bank)
                        + QStringLiteral(" is not complete in the program's resources, so it shows no programs."));
        if (LIST_BANK)
            phan_BANK = LIST_BANK->ListIndex();
        // No row is shown, so no program may stay recorded; copy, send and export would otherwise
        // have a slot to start from.
        phan_PROG = -1;
        return;
    }
    if (!LIST_PROG)
        return;
    for (int i = 0; i < kPrograms; ++i)
        LIST_PROG->AddRow({FormatPhan(i), QString::fromLatin1(PHAN_P[i]->Name()), PHAN_P[i]->Category()});
    LIST_PROG->SetListIndex(0);
    phan_BANK = LIST_BANK ? LIST_BANK->ListIndex() : -1;
    phan_PROG = LIST_PROG->ListIndex();
}

void PhantomClass::menu_LoadBankFromFromFile()
{
    BindHome();
    if (!ACTIVE)
        return;
    const std::optional<QFileInfo> file =
        FileH::Dialog_Load(QStringLiteral("Load ") + Prefex_Module::SYNTH_NAME() + QStringLiteral(" Program Banks"),
                           MH_FileTypes::ZuvovBanks().filter(), QString());
    if (!file)
        return;
    const QString path = Migration_Module::GetFolderPath(*file);
    if (QFileInfo(path).size() > MAX_BANK_FILE) {
        Dialogs::MsgBox(QStringLiteral("The file is too large to hold a bank: nothing was loaded."));
        return;
    }
    Load_BankFile(FileH::Load_Binary_File(path), file->fileName());
}

// Tries three forms in turn: 32768 raw bytes, taken by size alone; 128 program dumps back to back;
// and a SysEx file whose usable messages amount to exactly 128 programs.
bool PhantomClass::Load_BankFile(const QByteArray& content, const QString& name)
{
    if (content.size() == BANK_BYTES)
        return add_Bank(content, name);
    if (isBankDump(content)) {
        QByteArray bank;
        bank.reserve(BANK_BYTES);
        // Dump i starts at i * 300 and its packed program six bytes later, so that of dump 1
        // starts at 306.
        for (int i = 0; i < kPrograms; ++i)
            bank += ZOR_Zip::UnPackData(content.mid(i * DUMP_SIZE + 6, ZOR_Zip::PACKED_SIZE));
        return add_Bank(bank, name);
    }
    int skipped = 0;
    int messages = 0;
    const QByteArray blocks = programsFromSysex(content, skipped, messages);
    if (messages == 0) {
        Dialogs::MsgBox(QStringLiteral("The file holds no program dumps: no bank was added."));
        return false;
    }
    const QString skippedText =
        skipped == 0 ? QString()
                     : QString::number(skipped)
                           + (skipped == 1 ? QStringLiteral(" message of the file was") : QStringLiteral(" messages of the file were"))
                           + QStringLiteral(" skipped: not a whole program dump of the selected model.");
    // A bank is 128 programs: any other number adds nothing, and is told in
    // one message with what was skipped.
    const qsizetype programs = blocks.size() / MH_Program::BLOCK_SIZE;
    // Nothing is padded or cut to fit: 127 programs, 32512 bytes, are refused just as 129 are.
    if (programs != kPrograms) {
        const QString held = programs == 0 ? QStringLiteral("The file holds no program of the selected model")
                                           : QStringLiteral("The file holds ") + QString::number(programs)
                                                 + (programs == 1 ? QStringLiteral(" program") : QStringLiteral(" programs"))
                                                 + QStringLiteral(" of the selected model, where a bank holds 128");
        Dialogs::MsgBox(held + QStringLiteral(": no bank was added.")
                        + (skippedText.isEmpty() ? QString() : QStringLiteral("\n\n") + skippedText));
        return false;
    }
    if (!skippedText.isEmpty())
        Dialogs::MsgBox(skippedText);
    return add_Bank(blocks, name);
}

void PhantomClass::menu_LoadFromProgramBank(long long bank)
{
    BindHome();
    // A bank equal to BankCount() passes the second test; the one against BANK_SLOTS keeps the
    // index inside ZUV_PROG.
    if (!ACTIVE || bank < 0 || bank > Program_Module::BankCount() || bank >= Declaration_Module::BANK_SLOTS)
        return;
    QByteArray data;
    data.reserve(BANK_BYTES);
    for (const ProgramRef& program : Declaration_Module::ZUV_PROG[bank]) {
        // One missing program gives up the whole bank, since add_Bank accepts only the full 32768
        // bytes and a gap would shift the programs after it.
        if (!program)
            return;
        data += program->GetData();
    }
    add_Bank(data, bankName(bank));
}

// Puts up to 16 offspring at the start of each new bank and fills the rest with initialised
// programs. 40 offspring give three banks, holding 16, 16 and 8.
void PhantomClass::menu_LoadFromGeneticsTopOffSpring()
{
    BindHome();
    if (!ACTIVE)
        return;
    const QList<QByteArray> kids = Hooks().TopOffspring ? Hooks().TopOffspring() : QList<QByteArray>();
    MH_Program initial;
    initial.INITIALIZE();
    const QByteArray filler = initial.GetData();
    qsizetype next = 0;
    int group = 1;
    // The body runs before the test, so an empty list still adds one bank, made of initialised
    // programs only.
    do {
        QByteArray bank;
        bank.reserve(BANK_BYTES);
        // An entry of the wrong size is replaced by the filler, which keeps each later program on
        // a multiple of 256 bytes.
        for (int slot = 0; slot < 16 && next < kids.size(); ++slot, ++next)
            bank += kids[next].size() == MH_Program::BLOCK_SIZE ? kids[next] : filler;
        while (bank.size() < BANK_BYTES)
            bank += filler;
        // A refused bank, as when the collection is full, ends the loop; the banks added before it
        // stay.
        if (!add_Bank(bank, QStringLiteral("Top Offspring ") + QString::number(group++)))
            return;
    } while (next < kids.size());
}

// A missing program adds no bytes and moves the later ones forward, so the result is a proper bank
// only when BankComplete() holds.
QByteArray PhantomClass::collectPhantomBank() const
{
    QByteArray bank;
    bank.reserve(BANK_BYTES);
    for (const ProgramRef& program : PHAN_P)
        if (program)
            bank += program->GetData();
    return bank;
}

bool PhantomClass::BankComplete() const
{
    for (const ProgramRef& program : PHAN_P)
        if (!program || !program->OK())
            return false;
    return true;
}

QByteArray PhantomClass::Format_Phantom_Program_Bank(long long bank) const
{
    QByteArray file;
    file.reserve(kPrograms * DUMP_SIZE);
    // Stands in for a missing working copy, so that each later dump keeps its place and slot
    // number.
    const MH_Program none;
    for (int i = 0; i < kPrograms; ++i)
        file += ZZZZZ::Format_MH_Program(PHAN_P[i] ? *PHAN_P[i] : none, bank, i);
    return file;
}

// A phantom bank suggests its own name with the target bank in brackets, a factory bank the text
// of its row in the factory list. Without either, the name is that of the target bank.
QString PhantomClass::ExportName(long long bank) const
{
    if (ACTIVE) {
        if (uCount >= 0 && phan_BANK >= 0 && phan_BANK < BANK_NAME.size())
            return BANK_NAME[phan_BANK] + QStringLiteral(" (") + new_sup_module::FormatBank(bank) + QLatin1Char(')');
    } else if (factoryList_ && factoryList_->ListIndex() >= 0) {
        return factoryList_->CellText(factoryList_->ListIndex(), 1);
    }
    return bankName(bank);
}

void PhantomClass::menu_ExportBank(long long bank)
{
    BindHome();
    if (bank < 0 || bank > Program_Module::BankCount())
        return;
    if (!BankComplete()) {
        Dialogs::MsgBox(QStringLiteral("Program Bank not complete!"));
        return;
    }
    // Built before the dialog opens, so the file holds the working copies as they were when the
    // command was given.
    const QByteArray file = Format_Phantom_Program_Bank(bank);
    const std::optional<QFileInfo> chosen = FileH::Dialog_Save(
        QStringLiteral("Save ") + Prefex_Module::SYNTH_NAME() + QStringLiteral(" Program Bank"),
        MH_FileTypes::Join({&MH_FileTypes::ApplicationZorSyx(), &MH_FileTypes::ZuvovBanks()}), ExportName(bank));
    if (!chosen)
        return;
    QString path = Migration_Module::GetFolderPath(*chosen);
    // A typed extension is kept; only a name without one is completed, "lead" becoming "lead.syx".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".syx");
    if (!FileH::Save_a_File(path, file))
        Migration_Module::FileNotWritten(QStringLiteral("the bank"), path);
}

void PhantomClass::menu_MIDIDumpBanktoBank(long long bank)
{
    BindHome();
    // Tested before anything is sent, so that an instrument bank is not overwritten with an
    // incomplete one.
    if (!BankComplete()) {
        Dialogs::MsgBox(QStringLiteral("Program Bank not complete!"));
        return;
    }
    ZOR_Format::Z08_TRANSMIT_PHANTOM_BANK(bank);
}
