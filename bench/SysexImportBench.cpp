// Opening a bank file as the user does: the file dialog (scripted) names a
// file on disk and the load dispatcher reads it whole, splits it into its
// system-exclusive messages and puts the programs into bank memory.

#include "core/app/Files_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/midi/Declarations.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Files_Module::FileKind;

QByteArray programBlock(int bank, int program, int seed)
{
    QByteArray block(ZOR_Zip::UNPACKED_SIZE, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 37 + bank * 131 + program * 17 + seed) & 0xFF);
    return block;
}

void fillBankMemory(int seed)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            auto program = std::make_shared<MH_Program>();
            program->SetData(programBlock(b, p, seed));
            Declaration_Module::ZUV_PROG[b][p] = program;
        }
}

bool bankHolds(int bank, int fileBank, int seed)
{
    for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
        const auto& program = Declaration_Module::ZUV_PROG[bank][p];
        if (!program || program->GetData() != programBlock(fileBank, p, seed))
            return false;
    }
    return true;
}

// A .syx bank file of `count` program dumps of bank 0, back to back: the
// loader refuses anything else between them.
QByteArray bankSyxFile(int count, int seed)
{
    QByteArray file;
    file.reserve(count * 303);
    for (int n = 0; n < count; ++n) {
        file.append(char(0xF0)).append(char(0x01)).append(char(ModuleNew::MODEL_DESKTOP)).append(char(0x02));
        file.append(char(0)).append(char(n % 128));
        file.append(ZOR_Zip::PackData(programBlock(0, n % 128, seed)));
        file.append(char(0xF7));
    }
    return file;
}

// The file written to a folder of its own, and the dialogs that choose it.
class ChosenFile {
public:
    ChosenFile(const QString& name, const QByteArray& content)
        : path_(folder_.filePath(name))
    {
        auto dialogs = std::make_unique<ScriptedDialogs>();
        dialogs_ = dialogs.get();
        previous_ = Dialogs::setBackend(std::move(dialogs));
        QFile file(path_);
        written_ = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    ~ChosenFile() { Dialogs::setBackend(std::move(previous_)); }
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    bool written() const { return written_; }

    // Opens the file through the dispatcher; false when its open dialog was not
    // shown exactly once, or when a message box came up after it where none
    // was expected or none came up where the file is to be refused.
    bool open(FileKind kind, long long bank, bool refused)
    {
        dialogs_->choosePath(path_);
        Files_Module::F_LOAD(kind, QString(), bank, 0);
        const auto& asked = dialogs_->asked();
        const bool once = asked.size() == qsizetype(refused ? 2 : 1)
                       && asked.front().kind == ScriptedDialogs::Asked::OpenFile
                       && (!refused || asked.back().kind == ScriptedDialogs::Asked::Message);
        dialogs_->clear();
        return once;
    }

private:
    QTemporaryDir folder_;
    QString path_;
    bool written_ = false;
    ScriptedDialogs* dialogs_ = nullptr;
    std::unique_ptr<Dialogs::Backend> previous_;
};

void runOpen(benchmark::State& state, ChosenFile& file, FileKind kind, long long bank, qsizetype size,
             bool refused = false)
{
    if (!file.written()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state)
        if (!file.open(kind, bank, refused)) {
            state.SkipWithError(refused ? "the open dialog was not shown once, or the refusal was not told"
                                        : "the open dialog was not shown once, or a message came up");
            break;
        }
    state.SetBytesProcessed(state.iterations() * size);
}

// A bank file of 128 program dumps opened into bank U2, or one of 256 dumps,
// of which the bank takes the first 128.
void BM_BankSyxFileOpen(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    fillBankMemory(1);
    const QByteArray content = bankSyxFile(count, 2);
    ChosenFile file(QStringLiteral("bank.syx"), content);
    runOpen(state, file, FileKind::ProgramBank, 1, content.size());
    if (!bankHolds(1, 0, 2))
        state.SkipWithError("bank U2 does not hold the file's programs");
}
BENCHMARK(BM_BankSyxFileOpen)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

// The all-banks file, every bank of bank memory.
void BM_AllBanksFileOpen(benchmark::State& state)
{
    fillBankMemory(3);
    const QByteArray content = ZOR_FileL_Module::Save_Zuvov_All_Banks();
    fillBankMemory(4);
    ChosenFile file(QStringLiteral("banks.zuv"), content);
    runOpen(state, file, FileKind::AllBanks, 0, content.size());
    if (!bankHolds(0, 0, 3) || !bankHolds(1, 1, 3) || !bankHolds(2, 2, 3))
        state.SkipWithError("bank memory does not hold the file's programs");
}
BENCHMARK(BM_AllBanksFileOpen)->Unit(benchmark::kMicrosecond);

// A file of three megabytes without a single system-exclusive message opened
// as a bank file: it must be refused without searching again from every
// position, told once, and the bank is left as it was.
void BM_NonSysexFileOpenAsBank(benchmark::State& state)
{
    fillBankMemory(5);
    QByteArray content(static_cast<qsizetype>(state.range(0)), '\x42');
    content[0] = char(0xF0); // an F0 that no F7 closes
    ChosenFile file(QStringLiteral("other.syx"), content);
    runOpen(state, file, FileKind::ProgramBank, 1, content.size(), true);
    if (!bankHolds(1, 1, 5))
        state.SkipWithError("bank U2 changed");
}
BENCHMARK(BM_NonSysexFileOpenAsBank)->Arg(3'030'000)->Unit(benchmark::kMillisecond);

} // namespace
