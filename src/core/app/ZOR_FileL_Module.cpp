#include "core/app/ZOR_FileL_Module.h"

#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Files_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/base/BankManagerView.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Model.h"
#include "core/base/OSUpdateView.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/midi/ZOR_Format.h"
#include "core/program/ZOR_Format_Programs.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/program/New_Fun_Module.h"
#include "platform/Dialogs.h"

#include <QDir>

#include <algorithm>

namespace ZOR_FileL_Module {

QString FILEMANFileName;
QString FILEMANDialogTitle;
bool DataFileUnreadable = false;

namespace {

using Declaration_Module::ZUV_PROG;

constexpr char F0 = char(0xF0);
constexpr char F7 = char(0xF7);

bool validBank(long long bank)
{
    return bank >= 0 && bank < Declaration_Module::BANK_SLOTS;
}

// The block that stands in for a program a file does not wholly hold: the
// initial program of the selected model, or a silent blank-named block when
// even that is not at hand.
QByteArray initialBlock()
{
    MH_Program program;
    program.INITIALIZE();
    QByteArray block = program.GetData();
    if (block.size() == BLOCK_SIZE)
        return block;
    block = QByteArray(BLOCK_SIZE, '\0');
    block.replace(MH_Program::NAME_OFFSET, MH_Program::NAME_LENGTH, QByteArray(MH_Program::NAME_LENGTH, ' '));
    return block;
}

// Fills one bank of bank memory with new programs from its 32768 bytes of
// data. A program whose 256 bytes the data does not wholly hold takes them
// from fallback at the same place, or else the initial program.
void fillBank(long long bank, const QByteArray& data, const QByteArray& fallback, QByteArray& initial)
{
    for (int p = 0; p < 128; ++p) {
        const qsizetype offset = qsizetype(p) * BLOCK_SIZE;
        QByteArray block = data.mid(offset, BLOCK_SIZE);
        if (block.size() != BLOCK_SIZE) {
            block = fallback.mid(offset, BLOCK_SIZE);
            if (block.size() != BLOCK_SIZE) {
                if (initial.isEmpty())
                    initial = initialBlock();
                block = initial;
            }
        }
        auto program = std::make_shared<MH_Program>();
        program->SetData(block);
        ZUV_PROG[bank][p] = program;
    }
}

void loadBanks(const QByteArray& data, const QByteArray& fallback)
{
    QByteArray initial;
    const long long last = Program_Module::BankCount();
    for (long long b = 0; b <= last && validBank(b); ++b) {
        const qsizetype offset = qsizetype(b) * BANK_DATA_SIZE;
        fillBank(b, data.mid(offset, BANK_DATA_SIZE), fallback.mid(offset, BANK_DATA_SIZE), initial);
    }
}

// Whether every program of the banks was given a whole 256-byte program
// (a program completes a shorter block itself, so its size no longer tells).
bool bankMemoryComplete(long long firstBank, long long lastBank)
{
    for (long long b = firstBank; b <= lastBank; ++b)
        for (const ProgramRef& program : ZUV_PROG[b])
            if (!program || !program->OK())
                return false;
    return true;
}

QByteArray bankData(long long bank)
{
    QByteArray out;
    out.reserve(BANK_DATA_SIZE);
    for (const ProgramRef& program : ZUV_PROG[bank])
        if (program)
            out.append(program->GetData());
    return out;
}

const QString kBanksNotComplete = QStringLiteral("Program Banks not complete!");
const QString kBankData = QStringLiteral("bank data");

} // namespace

QByteArray GET_DATA_FROM_FILE(const QByteArray& startMarker, const QByteArray& endMarker,
                              const QByteArray& data)
{
    if (startMarker.isEmpty() || endMarker.isEmpty())
        return QByteArray();
    const qsizetype s = data.indexOf(startMarker);
    // The end marker is looked for from the 15th byte on, wherever the start marker is.
    const qsizetype e = data.indexOf(endMarker, 14);
    if (s < 0 || e <= s)
        return QByteArray();
    const qsizetype from = s + startMarker.size();
    if (e < from)
        return QByteArray();
    return data.mid(from, e - from);
}

QByteArray GET_RECORDS_FROM_FILE(const QByteArray& startMarker, const QByteArray& endMarker,
                                 const QByteArray& data, qsizetype recordSize)
{
    if (startMarker.isEmpty() || endMarker.isEmpty() || recordSize <= 0)
        return QByteArray();
    const qsizetype s = data.indexOf(startMarker);
    if (s < 0)
        return QByteArray();
    const qsizetype from = s + startMarker.size();
    const auto endAt = [&](qsizetype at) {
        return at + endMarker.size() <= data.size() && QByteArrayView(data).sliced(at, endMarker.size()) == endMarker;
    };
    // Names inside the records are the user's text and may read like a marker,
    // so the end marker is looked for only where a writer puts it: after the
    // last record, at the very end of the file ...
    const qsizetype last = data.size() - endMarker.size();
    if (last >= from && (last - from) % recordSize == 0 && endAt(last))
        return data.mid(from, last - from);
    // ... or followed by more (a second section, the library's category names).
    for (qsizetype at = from + recordSize; at + endMarker.size() <= data.size(); at += recordSize)
        if (endAt(at))
            return data.mid(from, at - from);
    // A file made otherwise: the first end marker, as always.
    return GET_DATA_FROM_FILE(startMarker, endMarker, data);
}

// ---- All-banks file -------------------------------------------------------

QByteArray FormatZuvov()
{
    QByteArray out;
    out.reserve(ALL_BANKS_SIZE);
    for (long long b = 0; b <= 2; ++b)
        out.append(bankData(b));
    return out;
}

QByteArray Save_Zuvov_All_Banks()
{
    const bool x4 = ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4;
    if (!bankMemoryComplete(0, x4 ? 3 : 2)) {
        Dialogs::MsgBox(kBanksNotComplete);
        return QByteArray();
    }
    QByteArray out = DATA_START + FormatZuvov() + DATA_END;
    if (x4)
        out += X4_START + bankData(3) + X4_END;
    return out;
}

bool Load_Zuvov_All(const QByteArray& data)
{
    const QByteArray section = GET_RECORDS_FROM_FILE(DATA_START, DATA_END, data, BLOCK_SIZE);
    if (section.size() != ALL_BANKS_SIZE)
        return false;
    Load_Zuvov_Data(section);
    if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4) {
        // The fourth bank's section follows the first one.
        const qsizetype after = data.indexOf(DATA_START) + DATA_START.size() + ALL_BANKS_SIZE + DATA_END.size();
        const QByteArray fourth = GET_RECORDS_FROM_FILE(X4_START, X4_END, data.mid(after), BLOCK_SIZE);
        if (fourth.size() == BANK_DATA_SIZE)
            Load_Zuvov_Bank_Data(3, fourth);
    }
    return true;
}

void Load_Zuvov_Data(const QByteArray& allBanksData)
{
    loadBanks(allBanksData, QByteArray());
}

void Load_Zuvov_Bank_Data(long long bank, const QByteArray& bankData)
{
    if (!validBank(bank))
        return;
    QByteArray initial;
    fillBank(bank, bankData, QByteArray(), initial);
}

// ---- Program bank file ----------------------------------------------------

QList<QByteArray> SplitSysex(const QByteArray& data)
{
    return New_Fun_Module::Sort_Sysex_File(data);
}

long long SortSysexFile(const QByteArray& data)
{
    return SplitSysex(data).size(); // which also keeps them in SysexCol
}

QByteArray Save_Program_Bank(long long bank)
{
    if (!validBank(bank))
        return QByteArray();
    if (!bankMemoryComplete(bank, bank)) {
        Dialogs::MsgBox(QStringLiteral("Program Bank not complete!"));
        return QByteArray();
    }
    ZOR_Format::Format_Program_Bank(bank, true);
    QByteArray out;
    out.reserve(128 * 300);
    for (const QByteArray& dump : ZOR_Format::Q_BANK_Q)
        out.append(dump);
    return out;
}

namespace {

QString hexByte(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// What is wrong with the dump at a place in a bank file; empty when it is one
// of the model's whole program dumps.
QString dumpProblem(const QByteArray& dump, int number, int deviceId)
{
    const QString which = QStringLiteral("its program dump ") + QString::number(number);
    const auto at = [&dump](int i) { return static_cast<unsigned char>(dump.at(i)); };
    if (at(0) != 0xF0 || at(299) != 0xF7)
        return which + QStringLiteral(" is not whole: a bank file holds 128 program dumps of 300 bytes each, back "
                                      "to back, and nothing else.");
    if (at(1) != ZOR_MIDI_Module::MAKER_ID)
        return which + QStringLiteral(" is not ZOR's (its maker id is ") + hexByte(at(1)) + QStringLiteral(").");
    if (at(2) != deviceId) {
        const QString model = ZOR_MIDI_Module::InstrumentName(at(2));
        return which
               + (model.isEmpty() ? QStringLiteral(" names no instrument of ZOR's (its device id is ") + hexByte(at(2))
                                        + QStringLiteral(").")
                                  : QStringLiteral(" is of the ") + model + QLatin1Char('.'));
    }
    if (at(3) != ZOR_MIDI_Module::PROGRAM_DUMP)
        return QStringLiteral("its message ") + QString::number(number)
               + QStringLiteral(" is no program dump (its kind is ") + hexByte(at(3)) + QStringLiteral(").");
    for (int i = 1; i < 299; ++i)
        if (at(i) >= 0x80)
            return which + QStringLiteral(" holds the byte ") + hexByte(at(i)) + QStringLiteral(" at its byte ")
                   + QString::number(i + 1)
                   + QStringLiteral(", where only data bytes belong: the file is damaged.");
    return QString();
}

} // namespace

QString BankFileProblem(const QByteArray& data, int deviceId)
{
    constexpr qsizetype DUMP = 300;
    if (data.isEmpty())
        return QStringLiteral("it is empty.");
    const qsizetype whole = data.size() / DUMP;
    if (whole == 0)
        return QStringLiteral("it is too short to hold a program dump (") + QString::number(data.size())
               + QStringLiteral(" bytes).");
    // Each dump in its place, so that a byte that would end or begin a
    // message inside one is found where it stands.
    for (qsizetype k = 0; k < std::min<qsizetype>(whole, 256); ++k) {
        const QString problem = dumpProblem(data.sliced(k * DUMP, DUMP), int(k + 1), deviceId);
        if (!problem.isEmpty())
            return problem;
    }
    const qsizetype rest = data.size() % DUMP;
    if ((whole == 128 || whole == 256) && rest == 0)
        return QString();
    return QStringLiteral("it holds ") + (whole > 256 ? QStringLiteral("more than 256") : QString::number(whole))
           + (whole == 1 ? QStringLiteral(" program dump") : QStringLiteral(" program dumps"))
           + (rest ? QStringLiteral(" and ") + QString::number(rest) + QStringLiteral(" bytes more") : QString())
           + QStringLiteral(", where a bank file holds 128 program dumps of 300 bytes each.");
}

bool Load_Program_Bank(const QByteArray& data, long long bank)
{
    if (!validBank(bank) || !Program_Module::BankInUse(bank))
        return false;
    const int model = int(ModuleNew::ZUVOV_MODEL);
    const QString problem = BankFileProblem(data, model);
    if (!problem.isEmpty()) {
        QString instrument = ZOR_MIDI_Module::InstrumentName(model);
        if (instrument.isEmpty())
            instrument = Prefex_Module::SYNTH_NAME();
        Dialogs::MsgBox(QStringLiteral("This file is not a program bank of the ") + instrument + QStringLiteral(": ")
                            + problem + QStringLiteral("\n\nBank ") + new_sup_module::FormatBank(bank)
                            + QStringLiteral(" was left as it was."),
                        Dialogs::OkOnly | Dialogs::IconExclamation);
        return false;
    }
    // The dumps stand back to back: the place of each chooses its slot.
    for (int i = 0; i < 128; ++i) {
        const QByteArray block = ZOR_Zip::UnPackData(data.mid(i * 300 + 6, ZOR_Zip::PACKED_SIZE));
        ProgramRef& slot = ZUV_PROG[bank][i];
        if (!slot)
            slot = std::make_shared<MH_Program>();
        slot->SetData(block);
    }
    if (BankManagerView* manager = BankManagerView::Installed())
        manager->RefreshBanks();
    return true;
}

// ---- Single program file --------------------------------------------------

bool Filter_Program_Single(const QByteArray& data)
{
    switch (data.size()) {
    case 256:
    case 257:
    case 298:
    case 299:
    case 300:
    case 301:
        return Load_Program_Single_File(data);
    default:
        return false;
    }
}

namespace {

// The one message of a single program file. A writer puts it at the start of
// the file (one stray byte before or after it is accepted); a bare program
// block may hold F7 anywhere, so its ends are taken where they stand. Other
// files: from the first F0 to the first F7 from byte 15 on.
QByteArray singleProgramMessage(const QByteArray& data)
{
    for (const qsizetype length : {300, 298, BLOCK_SIZE}) {
        for (const qsizetype at : {0, 1}) {
            const qsizetype left = data.size() - at - length;
            if (left < 0 || left + at > 1)
                continue;
            if (data.at(at) == F0 && data.at(at + length - 1) == F7)
                return data.mid(at, length);
        }
    }
    const QByteArray inner = GET_DATA_FROM_FILE(QByteArray(1, F0), QByteArray(1, F7), data);
    return inner.isEmpty() ? QByteArray() : F0 + inner + F7;
}

} // namespace

QByteArray SingleProgramBlock(const QByteArray& data)
{
    const QByteArray message = singleProgramMessage(data);
    // A dump carries its maker in its second byte: another maker's message
    // of the same length is none of ours, as when it is received.
    if ((message.size() == 298 || message.size() == 300) && quint8(message.at(1)) != ZOR_MIDI_Module::MAKER_ID)
        return QByteArray();
    switch (message.size()) {
    case 298: // edit-buffer dump
        return ZOR_Zip::UnPackData(message.mid(4, ZOR_Zip::PACKED_SIZE));
    case 300: // program dump
        return ZOR_Zip::UnPackData(message.mid(6, ZOR_Zip::PACKED_SIZE));
    case BLOCK_SIZE: // a bare program block
        return message;
    default:
        return QByteArray();
    }
}

bool Load_Program_Single_File(const QByteArray& data)
{
    const QByteArray block = SingleProgramBlock(data);
    if (block.size() != BLOCK_SIZE)
        return false;
    MH_Program program;
    program.SetData(block);
    ZZZZZ::Send_Edit_Program(program, true);
    return true;
}

// ---- Library entries ------------------------------------------------------

void Load_ProgramLibrary(const QByteArray& data)
{
    if (const auto& reader = Files_Module::Hooks().ReadLibrary)
        reader(data);
}

QByteArray Save_Library()
{
    return QByteArray();
}

void OSUPDATER()
{
    if (OSUpdateView* dialog = OSUpdateView::Installed())
        dialog->ShowModal();
}

// ---- Application data file ------------------------------------------------

QByteArray CollectAllData()
{
    for (long long b = 0; b <= 2; ++b)
        for (const ProgramRef& program : ZUV_PROG[b])
            if (!program || !program->OK())
                return QByteArray();
    return DATA_START + FormatZuvov() + DATA_END;
}

void PreSave_App()
{
    const QByteArray data = CollectAllData();
    if (data.isEmpty())
        return;
    if (!bankMemoryComplete(0, 2)) {
        Dialogs::MsgBox(kBanksNotComplete);
        return;
    }
    const QString name = Declaration_Module::Data_File_Name();
    const QString path = NewRejModule::PREFER_FOLDER() + name;
    // A file that could not be read at start-up holds banks this run never
    // saw: it is moved aside before it is first replaced.
    if (!NewRejModule::ReadyToReplace(DataFileUnreadable, kBankData, path))
        return;
    if (!NewRejModule::Save_PREFER(name, data))
        Migration_Module::FileNotWritten(kBankData, path);
}

void PreLoad_App(const QByteArray& content)
{
    for (long long b = 0; b <= 7; ++b)
        for (ProgramRef& slot : ZUV_PROG[b])
            slot = std::make_shared<MH_Program>();

    const QByteArray factory = GET_RECORDS_FROM_FILE(
        DATA_START, DATA_END,
        ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP ? zuvovbanksDK()
        : ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4    ? X4_AllBanks()
                                                           : zuvovbanksKB(),
        BLOCK_SIZE);

    // Whether the file was there but did not give every program of the banks.
    bool damaged = false;
    // A file that is there but holds no byte has nothing to keep.
    bool empty = false;
    if (content.size() < 100) {
        if (content.isEmpty()) {
            // No bytes may stand for a file that is there but unreadable.
            WholeFile::Status status;
            NewRejModule::Load_PREFER(Declaration_Module::Data_File_Name(), &status);
            damaged = status == WholeFile::Status::Unreadable;
            empty = status == WholeFile::Status::Ok;
        } else {
            damaged = true;
        }
        loadBanks(factory, QByteArray());
    } else {
        const QByteArray section = GET_RECORDS_FROM_FILE(DATA_START, DATA_END, content, BLOCK_SIZE);
        if (section.size() > 1000)
            loadBanks(section, factory);
        else
            loadBanks(factory, QByteArray());
        damaged = section.size() < ALL_BANKS_SIZE;
    }
    DataFileUnreadable = damaged;
    const QString path = NewRejModule::PREFER_FOLDER() + Declaration_Module::Data_File_Name();
    if (damaged)
        NewRejModule::TellUnreadable(QStringLiteral("The bank data file could not be read whole, so the banks hold "
                                                    "the factory programs where it failed."),
                                     QStringLiteral("the banks are next saved"), path);
    else if (empty)
        Dialogs::MsgBox(QStringLiteral("The bank data file was empty, so the banks hold the factory programs.\n\n")
                            + QDir::toNativeSeparators(path),
                        Dialogs::IconExclamation);
}

} // namespace ZOR_FileL_Module
