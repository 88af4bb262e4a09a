// The bank lists: a 128-row bank list repainted in each row form, the
// category view filled from 512 programs (the four banks of the x4), the
// search list filled, a typed name to its selection's messages, and a click
// on a row to its selection's messages.

#include "BenchOutput.h"
#include "PaintCount.h"

#include "banks/List_Box_Class.h"
#include "banks/ProgSearch.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Model.h"
#include "core/base/Programs.h"
#include "core/midi/Declarations.h"
#include "core/midi/Program_Module.h"
#include "core/program/MH_Program.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace {

// Bank memory with a program in each slot of banks 0-3, every eighth of
// category 5.
void fillBanks()
{
    QByteArray block(MH_Program::BLOCK_SIZE, '\0');
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            block.replace(MH_Program::NAME_OFFSET, MH_Program::NAME_LENGTH,
                          QStringLiteral("Prog %1-%2").arg(b).arg(p).toLatin1().leftJustified(16, ' '));
            block[MH_Program::CATEGORY_OFFSET] = char(p % 8 == 0 ? 5 : 1);
            auto program = std::make_shared<MH_Program>();
            program->SetData(block);
            Declaration_Module::ZUV_PROG[size_t(b)][size_t(p)] = program;
        }
}

struct BankList {
    BankList()
    {
        fillBanks();
        list.setGeometry(0, 0, 230, 700);
        list.get_BankNo = [](long long) { return 1LL; };
        list.get_ProgNo = [](long long row) { return row; };
        for (int r = 0; r < 128; ++r)
            list.AddRow(QString());
        list.ensurePolished();
    }
    List_Box_Class list;
};

void BM_BankListRepaint(benchmark::State& state)
{
    BankList bank;
    bank.list.SetDefaultRowHeight(state.range(0));
    bank.list.setListindex(3);
    QImage image(bank.list.size(), QImage::Format_ARGB32_Premultiplied);
    PaintCount paints(bank.list);
    // The list's own rows; its scroll bar, a child widget, repaints only
    // when it changes.
    for (auto _ : state) {
        bank.list.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::DoNotOptimize(image.bits());
    }
    if (paints.paints < state.iterations())
        state.SkipWithError("the list was not painted");
}
BENCHMARK(BM_BankListRepaint)->Arg(48)->Arg(20)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_CategoryViewFill(benchmark::State& state)
{
    fillBanks();
    const long long model = ModuleNew::ZUVOV_MODEL;
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_X4;
    List_Box_Class list;
    for (auto _ : state) {
        list.Populate_Cat(5);
        benchmark::DoNotOptimize(list.RowCount());
    }
    ModuleNew::ZUVOV_MODEL = model;
    if (list.RowCount() != 4 * 128 / 8)
        state.SkipWithError("the category view did not list the category's programs");
}
BENCHMARK(BM_CategoryViewFill)->Unit(benchmark::kMicrosecond);

void BM_SearchListFill(benchmark::State& state)
{
    fillBanks();
    TypeAheadSearchCombo box;
    for (auto _ : state) {
        box.PREPARESEARCH(QStringLiteral("4"));
        benchmark::DoNotOptimize(box.count());
    }
    if (box.count() != (Program_Module::BankCount() + 1) * 128 || box.itemText(1) != QStringLiteral("Prog 0-1"))
        state.SkipWithError("the search list does not hold every program of the banks");
}
BENCHMARK(BM_SearchListFill)->Unit(benchmark::kMicrosecond);

// The requests for the programs selected, among what went out.
qsizetype requestsSent(const LoopbackMidiBackend& midi, int bank, int program)
{
    return midi.sentBytes().count(Declarations::QHEAD + QByteArray(1, 0x05) + char(bank) + char(program) + char(0xF7));
}

void BM_SearchNameToSelection(benchmark::State& state)
{
    fillBanks();
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    TypeAheadSearchCombo box;
    box.PREPARESEARCH(QStringLiteral("4"));
    long long wrong = 0;
    {
        HeldOutputGaps gaps;
        int k = 0;
        for (auto _ : state) {
            // A different program each time: the last row of bank C, then one before it.
            const int program = 127 - (k++ % 2);
            box.setEditText(QStringLiteral("Prog 2-%1").arg(program));
            if (Program_Module::Cur_SBn != 2 || Program_Module::Cur_SPr != program)
                ++wrong;
        }
    }
    // Every selection asked the instrument for its program (once the gaps held meanwhile passed).
    waitForOutputIdle();
    const qsizetype asked = requestsSent(midi, 2, 127) + requestsSent(midi, 2, 126);
    if (wrong > 0 || asked != qsizetype(state.iterations()))
        state.SkipWithError("a typed name did not select its program on the instrument");
}
BENCHMARK(BM_SearchNameToSelection)->Unit(benchmark::kMicrosecond);

void BM_ClickToSelection(benchmark::State& state)
{
    BankList bank;
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
    LoopbackMidiBackend& midi = connectLoopbackOutput();
    bank.list.SetDefaultRowHeight(48);
    QObject::connect(&bank.list, &List_Box_Class::ACTION, [](long long b, long long p) { Program_Module::SelectPrg(b, p); });
    long long wrong = 0;
    {
        HeldOutputGaps gaps;
        int k = 0;
        for (auto _ : state) {
            const int row = k++ % 2;
            const QPointF at(40, 48 * row + 5);
            QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&bank.list, &down);
            QMouseEvent up(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&bank.list, &up);
            if (Program_Module::Cur_SBn != 1 || Program_Module::Cur_SPr != row)
                ++wrong;
        }
    }
    waitForOutputIdle();
    const qsizetype asked = requestsSent(midi, 1, 0) + requestsSent(midi, 1, 1);
    if (wrong > 0 || asked != qsizetype(state.iterations()))
        state.SkipWithError("a click did not select its program on the instrument");
}
BENCHMARK(BM_ClickToSelection)->Unit(benchmark::kMicrosecond);

} // namespace
