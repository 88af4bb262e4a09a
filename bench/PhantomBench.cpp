// The phantom banks: a collection of 1001 banks saved and loaded, a bank
// opened into the panel's program list, that list repainted, and a bank
// exported as a file of 128 program dumps.

#include "PaintCount.h"

#include "core/app/FileH.h"
#include "core/base/Model.h"
#include "core/midi/Declarations.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"
#include "phantom/Phantom_control.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

namespace {

// Builds one bank's bytes from the seed: filler held to 7 bits by the mask (seed 1, byte 10: 130 +
// 7 = 137, stored as 9), then a name in each 256-byte program. Seeds 128 apart give the same
// filler and differ only in the names.
QByteArray bank(int seed)
{
    QByteArray out(PhantomClass::BANK_BYTES, '\0');
    for (int i = 0; i < out.size(); ++i)
        out[i] = char((i * 13 + seed * 7) & 0x7F);
    // The longest name, "Bank 1000 127", has 13 characters, so padding brings each to exactly 16.
    // A longer one would make replace() grow the array and shift every program after it.
    for (int p = 0; p < 128; ++p)
        out.replace(p * 256 + 184, 16, QStringLiteral("Bank %1 %2").arg(seed).arg(p).toLatin1().leftJustified(16, ' '));
    return out;
}

// Swaps in a collection of 1001 banks (and a library for its category names), and back.
class FullCollection {
public:
    FullCollection()
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
        previous_ = std::move(FileH::PhC);
        previousLibrary_ = std::move(new_sup_module::PLIB);
        new_sup_module::PLIB = std::make_unique<Library_Class>();
        FileH::PhC = std::make_unique<PhantomClass>();
        PhantomClass& phantom = *FileH::PhC;
        // uCount is the index of the last bank, not a count: -1 stands for empty, and 1001 banks
        // end at 1000.
        phantom.uCount = -1;
        for (int b = 0; b < PhantomClass::MAX_BANKS; ++b)
            phantom.add_Bank(bank(b), QStringLiteral("Bank number %1").arg(b));
    }
    // Assigning the saved owners back destroys the benchmark's collection and library, so a
    // reference taken through operator* must not outlive this object.
    ~FullCollection()
    {
        FileH::PhC = std::move(previous_);
        new_sup_module::PLIB = std::move(previousLibrary_);
    }
    PhantomClass& operator*() { return *FileH::PhC; }
    QString path() const { return dir_.filePath(QStringLiteral("collection.zuvov_banks")); }
    QString exportPath() const { return dir_.filePath(QStringLiteral("bank.syx")); }

private:
    std::unique_ptr<PhantomClass> previous_;
    std::unique_ptr<Library_Class> previousLibrary_;
    // Removed with the saved files when the object goes, so each run starts with an empty folder.
    QTemporaryDir dir_;
};

void BM_PhantomCollectionOf1001Saved(benchmark::State& state)
{
    // Built before the loop, so that filling 1001 banks stays out of the measured time.
    FullCollection collection;
    for (auto _ : state)
        benchmark::DoNotOptimize((*collection).PreSave_PHANTOM(collection.path()));
    // A lower bound, as the file may hold more than the banks' bytes.
    if (QFileInfo(collection.path()).size() < 1001LL * PhantomClass::BANK_BYTES)
        state.SkipWithError("the collection was not written whole");
}
BENCHMARK(BM_PhantomCollectionOf1001Saved)->Unit(benchmark::kMillisecond);

void BM_PhantomCollectionOf1001Loaded(benchmark::State& state)
{
    FullCollection collection;
    (*collection).PreSave_PHANTOM(collection.path());
    for (auto _ : state)
        benchmark::DoNotOptimize((*collection).PreLoad_PHANTOM(collection.path()));
    if ((*collection).uCount != 1000)
        state.SkipWithError("the collection was not read whole");
}
BENCHMARK(BM_PhantomCollectionOf1001Loaded)->Unit(benchmark::kMillisecond);

// Declare it after a FullCollection: locals are destroyed in reverse, so the panel goes while the
// collection it shows is still in place.
struct ShownPanel {
    ShownPanel()
    {
        panel.show();
    }
    void paint()
    {
        image.fill(Qt::transparent);
        // Rendering into an image paints the list at once, without waiting for the event loop;
        // leaving out DrawWindowBackground skips the window's background fill.
        panel.Combo_Prog->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // constBits() reads the pixels without detaching, so no copy of the image is timed.
        benchmark::DoNotOptimize(image.constBits());
    }
    Phantom_control panel;
    QImage image{379, 266, QImage::Format_ARGB32_Premultiplied};
};

void BM_PhantomBankOpenedIntoTheProgramList(benchmark::State& state)
{
    FullCollection collection;
    ShownPanel shown;
    long long next = 0;
    for (auto _ : state) {
        // The index moves on every pass, 0 to 1000 and round again, so no pass reselects the bank
        // already shown.
        shown.panel.Combo_Bank->SetListIndex(next);
        next = (next + 1) % PhantomClass::MAX_BANKS;
    }
    if (shown.panel.Combo_Prog->RowCount() != 128)
        state.SkipWithError("the bank was not shown");
}
BENCHMARK(BM_PhantomBankOpenedIntoTheProgramList)->Unit(benchmark::kMicrosecond);

void BM_PhantomProgramListRepainted(benchmark::State& state)
{
    FullCollection collection;
    ShownPanel shown;
    shown.panel.Combo_Prog->SetListIndex(3);
    // Attached after the selection, so that only paints from here on are counted.
    PaintCount paints(*shown.panel.Combo_Prog);
    for (auto _ : state)
        shown.paint();
    if (paints.paints < state.iterations())
        state.SkipWithError("the list was not painted");
}
BENCHMARK(BM_PhantomProgramListRepainted)->Unit(benchmark::kMicrosecond);

void BM_PhantomBankExported(benchmark::State& state)
{
    FullCollection collection;
    ShownPanel shown;
    for (auto _ : state) {
        // Both building the dumps and writing them to disk are timed.
        const QByteArray file = (*collection).Format_Phantom_Program_Bank(1);
        benchmark::DoNotOptimize(FileH::Save_a_File(collection.exportPath(), file));
    }
    // 128 dumps of 300 bytes make 38400; the exact match also shows that each pass replaces the
    // file instead of appending.
    if (QFileInfo(collection.exportPath()).size() != 38400)
        state.SkipWithError("the bank was not exported");
}
BENCHMARK(BM_PhantomBankExported)->Unit(benchmark::kMicrosecond);

} // namespace
