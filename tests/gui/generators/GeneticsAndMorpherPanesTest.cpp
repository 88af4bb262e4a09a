// The sound generator window and its two panes: which pane is built and
// shown, the preset files each writes, sizing, breeding and keeping
// offspring, auditioning, and blending two programs with the slider.

#include "support/LibrarianFixture.h"

#include "controls/ArrowButton.h"
#include "controls/KelGridCont.h"
#include "controls/LedCheckClass.h"
#include "controls/LscrollClass.h"
#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/SingleInstances.h"
#include "core/generators/ParentSources.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/phantom/PhantomClass.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declarations.h"
#include "controls/MorphScreenClass.h"
#include "generators/MorpherCont.h"
#include "generators/ParentGrid.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"
#include "controls/KelBut.h"
#include "core/performance/PadPresetClass.h"
#include "performance/PadControl.h"
#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"
#include "support/ScriptedPopups.h"

#include <QCheckBox>
#include <QDrag>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

// The offspring, the kept ones and the preset files live outside the fixture, so SetUp empties
// them before each test. Most tests start with ShowGen, which builds the pane they then drive.
class GeneratorPanes : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
        Module_GenSupport::MW_Kid = {};
        Module_GenSupport::ClearTopKids();
        // A pane reads its preset file when it is built, so one left by an earlier test would
        // change the starting state, and would also pass for a file just written.
        for (const char* name : {"soundGen.prfn", "soundMorph.prfn"})
            QFile::remove(App::path_Preferences() + QLatin1String(name));
    }

    void TearDown() override
    {
        // A test may have installed a listener that throws. Removing it here covers a test that
        // ended early as well.
        TestEnvironment::midi().setListener(QStringLiteral("Synth"), {});
        LibrarianFixture::TearDown();
    }

    static SndGen& window() { return SndGen::instance(); }
    static SndMutCont& genetics() { return *window().SndMut; }
    static MorpherCont& morpher() { return *window().MorpherC; }
    static bool presetFile(const char* name) { return QFile::exists(App::path_Preferences() + QLatin1String(name)); }

    // Selects a row of a parent grid as a click would.
    static void pick(KelGridCont* grid, long long row)
    {
        // Row is set before the signal, so a handler that reads it finds the new choice. The
        // signal goes out even when the row was already chosen, which the tests of repeated
        // choices rely on.
        grid->Row = row;
        emit grid->ValueChanged(row);
    }

    // Counts how often this header occurs in all bytes sent since the last clearSent(), so other
    // messages in between do not disturb the count.
    static long long editDumps() { return sentBytes().count(hex("F0 01 25 03")); }

    // Breeds from bank A rows 0 and 1 with Auto Audition off.
    void breed()
    {
        window().ShowGen(false);
        // Audition is switched off before the parents are picked, otherwise each pick would send a
        // dump.
        genetics().AutoA->setChecked(false);
        pick(genetics().PrGM, 0);
        pick(genetics().PrGD, 1);
        genetics().Generate(0);
    }
};

} // namespace

// Pictures of both panes at the window's size, kept for a person to look at
// when ZV_SHOTS names a folder.
TEST_F(GeneratorPanes, RendersBothPanes)
{
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    breed();
    genetics().Kids->SetListIndex(2);
    // Offspring 2 and then a bank program are kept, so the picture has rows in the top list too.
    genetics().AButton_Action();
    genetics().AddToTopOf(*Declaration_Module::ZUV_PROG[1][5]);
    QImage shot = window().grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1100, 640));
    // rgb() carries the alpha in its top byte; the mask leaves only the colour to compare.
    EXPECT_EQ(shot.pixelColor(520, 600).rgb() & 0xFFFFFF, 0x313131u);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/genetics.png")));

    window().ShowGen(true);
    shot = window().grab().toImage();
    EXPECT_EQ(shot.pixelColor(660, 600).rgb() & 0xFFFFFF, 0x313131u);
    EXPECT_EQ(shot.pixelColor(30, 50).rgb() & 0xFFFFFF, 0x606060u) << "the screen's frame";
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/morpher.png")));
}

TEST_F(GeneratorPanes, EachPaneIsBuiltWhenFirstShownAndWritesItsPresetsOnceShown)
{
    window().ShowGen(false);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Program Genetics"));
    EXPECT_EQ(window().size(), QSize(1100, 640));
    EXPECT_TRUE(genetics().Loaded);
    // The morpher's widget can already be reached, but it is not filled until it is first shown.
    // Loaded tells the two states apart.
    EXPECT_FALSE(morpher().Loaded);
    EXPECT_EQ(genetics().PrGM->Rows, 128);
    EXPECT_FALSE(presetFile("soundMorph.prfn")) << "a pane never shown writes nothing";

    // Filters changed since: closing the window keeps them.
    genetics().Model().set_ParFilter(3, true);
    window().close();
    EXPECT_FALSE(window().isVisible());
    ASSERT_TRUE(presetFile("soundGen.prfn"));
    EXPECT_FALSE(presetFile("soundMorph.prfn"));

    // A second showing neither builds nor refills: the grid keeps its choice.
    genetics().PrGM->Row = 7;
    window().ShowGen(false);
    EXPECT_EQ(genetics().PrGM->Row, 7);

    window().ShowGen(true);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Program Morpher"));
    EXPECT_TRUE(morpher().Loaded);
    EXPECT_FALSE(genetics().isVisible());
    // The pane that is not on show is hidden and also moved out to the left of the window.
    EXPECT_EQ(genetics().x(), -200);
    // Switching panes writes the presets of the pane being left, so the morpher's file appears
    // here without closing the window.
    window().ShowGen(false);
    EXPECT_TRUE(presetFile("soundMorph.prfn"));

    // A new run's model reads what was kept.
    GeneratParClass next;
    ASSERT_TRUE(next.File_Load_Instance(SndGen::GENETICS_FILE));
    // Row 3 was filtered out and must stay out after loading; row 4 shows that its neighbour was
    // not touched.
    EXPECT_FALSE(next.RowTakesPart(3));
    EXPECT_TRUE(next.RowTakesPart(4));
}

TEST_F(GeneratorPanes, AtQuitTheShownPanesPresetsAreWrittenAndOneThatCannotBeIsNamed)
{
    window().ShowGen(false);
    window().ShowGen(true);
    morpher().Model().set_ParFilter(2, true);
    // Something standing where the genetics file goes cannot be replaced.
    QFile::remove(App::path_Preferences() + QStringLiteral("soundMorph.prfn"));
    // A directory under the file's name makes the write fail. The file itself must be removed
    // first, or the directory could not be made.
    ASSERT_TRUE(QDir().mkpath(App::path_Preferences() + QStringLiteral("soundMorph.prfn")));
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    // A preset file that cannot be written makes QuitApp return false, and the last message names
    // the file and what it holds.
    EXPECT_FALSE(Migration_Module::QuitApp());
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QStringLiteral("soundMorph.prfn (morpher presets)"))) << shown.last().toStdString();
    // The directory must go again: the QFile::remove in SetUp does not delete directories, so
    // later tests would find it in the way.
    QDir(App::path_Preferences() + QStringLiteral("soundMorph.prfn")).removeRecursively();
}

TEST_F(GeneratorPanes, EachPanesPadChoiceIsKeptInItsPresetFileAndComesBackInTheNextRun)
{
    // A pad choice kept by an earlier run: a preset with one slot changed.
    PadControl earlier;
    earlier.Set_Preset(3);
    // Stepping one slot takes the pad off factory preset 3, so its settings can only come back
    // through GF_PADSET.
    earlier.StepButton(earlier.Pad_X_assign_A, 1);
    GeneratParClass previous;
    previous.GF_PADSET = earlier.SavePad();
    ASSERT_TRUE(previous.File_Save_Instance(SndGen::GENETICS_FILE));

    window().ShowGen(false);
    PadControl& pad = *genetics().PadC;
    // A pad that matches no factory preset is shown as the entry just after them, hence the
    // factory count plus one.
    EXPECT_EQ(pad.PadPC->CurPad(), pad.PadPC->PST_Factory_Size + 1);
    EXPECT_EQ(pad.SavePad(), earlier.SavePad());
    EXPECT_EQ(pad.Pad_X_assign_A->Caption, earlier.Pad_X_assign_A->Caption);

    // Put away for the morpher, which starts on its own preset.
    pad.Set_Preset(4);
    window().ShowGen(true);
    GeneratParClass next;
    ASSERT_TRUE(next.File_Load_Instance(SndGen::GENETICS_FILE));
    EXPECT_EQ(next.GF_PADSET, pad.SavePad());
    // No morpher file exists yet, so its pad opens on preset 1 and takes nothing over from the
    // genetics pad.
    EXPECT_EQ(morpher().PadC->PadPC->CurPad(), 1);

    // Closing the window writes the pane on show with its pad.
    morpher().PadC->Set_Preset(2);
    window().close();
    ASSERT_TRUE(next.File_Load_Instance(SndGen::MORPHER_FILE));
    EXPECT_EQ(next.GF_PADSET, morpher().PadC->SavePad());
    // The two panes end on different pads, which shows that each wrote to its own file and not
    // over the other's.
    EXPECT_NE(next.GF_PADSET, pad.SavePad());
}

TEST_F(GeneratorPanes, ADragOnEitherPanesPadSendsItsParameters)
{
    for (const bool morph : {false, true}) {
        window().ShowGen(morph);
        PadControl& pad = morph ? *morpher().PadC : *genetics().PadC;
        EXPECT_TRUE(pad.isVisible());
        pad.Set_Preset(1); // A-X and B-X across, A-Y up
        // The pad gives the index of the parameter behind each axis slot, and ParV holds that
        // parameter's NRPN number and range. The expected messages are thus taken from the tables,
        // not written out here.
        const KelVirCont& xa = *Module_GenSupport::ParV[size_t(pad.PadPC->Par_Pad_XA())];
        const KelVirCont& xb = *Module_GenSupport::ParV[size_t(pad.PadPC->Par_Pad_XB())];
        const KelVirCont& ya = *Module_GenSupport::ParV[size_t(pad.PadPC->Par_Pad_YA())];
        TestEnvironment::midi().clearSent();
        pointer::press(*pad.P_A_D, {30, 30});
        // The move goes to the right edge and to the top, so both axes end at their maximum. The
        // list compared below is complete: press and release add no messages of their own.
        pointer::send(*pad.P_A_D, QEvent::MouseMove, {300, 0}, Qt::NoButton, Qt::LeftButton);
        pointer::release(*pad.P_A_D, {300, 0});
        EXPECT_EQ(sent(), fixture::nrpns({{xa.NRPN, xa.Max}, {xb.NRPN, xb.Max}, {ya.NRPN, ya.Max}}))
            << (morph ? "morpher" : "genetics");
    }
}

TEST_F(GeneratorPanes, PanesFitTheWindowHeightOnlyWhereTheirListsKeepTenPixels)
{
    window().ShowGen(false);
    struct Case {
        // The genetics lists are 290 pixels shorter than their pane: 640 gives 350 and 500 gives
        // 210. At 295 they would get 5, fewer than ten, so the pane shrinks while they stay at
        // 350. A height of 9 changes nothing at all.
        int height;
        int lists; // -1: as they were
    } const geneticsCases[] = {{9, -1}, {295, -1}, {640, 350}, {500, 210}};
    for (const Case& c : geneticsCases) {
        // Each case starts again from 640, so "as they were" always means 350 and does not depend
        // on the case before.
        genetics().ResizeMe(1100, 640);
        const QRect before = genetics().geometry();
        genetics().ResizeMe(1100, c.height);
        if (c.height < 10)
            EXPECT_EQ(genetics().geometry(), before);
        else
            EXPECT_EQ(genetics().geometry(), QRect(0, 0, 1100, c.height));
        EXPECT_EQ(genetics().Kids->height(), c.lists < 0 ? 350 : c.lists) << c.height;
        EXPECT_EQ(genetics().TopList->height(), genetics().Kids->height());
    }

    window().ShowGen(true);
    // Here the difference is 255 pixels, so 264 would leave 9 and is not applied to the lists,
    // while 265 leaves exactly 10. From 640 the kept height is 385.
    const Case morpherCases[] = {{9, -1}, {264, -1}, {265, 10}, {700, 445}};
    for (const Case& c : morpherCases) {
        morpher().ResizeMe(1100, 640);
        morpher().ResizeMe(1100, c.height);
        EXPECT_EQ(morpher().PrGA->height(), c.lists < 0 ? 385 : c.lists) << c.height;
        EXPECT_EQ(morpher().PrGB->height(), morpher().PrGA->height());
    }
    // Resizing the window while the morpher shows leaves the hidden pane alone.
    window().resize(1100, 500);
    EXPECT_EQ(morpher().height(), 500);
    // The genetics pane was last sized to 500 and shrank to 100 when the morpher took its place.
    // It keeps that size until it is shown again.
    EXPECT_EQ(genetics().height(), 100);
}

TEST_F(GeneratorPanes, BreedingNeedsBothParentsAndLists128OffspringThatTheArrowKeeps)
{
    window().ShowGen(false);
    genetics().AutoA->setChecked(false);
    EXPECT_FALSE(genetics().AButton->isVisibleTo(&genetics()));
    pick(genetics().PrGM, 0);
    // Only one parent is chosen, so Generate stops with the message and leaves the list empty.
    genetics().Generate(0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Please select Parent 1 and 2!")});
    EXPECT_EQ(genetics().Kids->RowCount(), 0);

    // Both grids now stand on row 0. One program may be both parents; only a missing choice is
    // refused.
    pick(genetics().PrGD, 0);
    genetics().Generate(3);
    ASSERT_EQ(genetics().Kids->RowCount(), 128);
    // Offspring are numbered from 01 with at least two digits, while the kept ones below have
    // three.
    EXPECT_EQ(genetics().Kids->CellText(0, 0), QStringLiteral("01"));
    EXPECT_EQ(genetics().Kids->CellText(127, 0), QStringLiteral("128"));
    EXPECT_TRUE(genetics().AButton->isVisibleTo(&genetics()));
    EXPECT_TRUE(sent().isEmpty()) << "Auto Audition off";
    // The drawn bar stands where the list scrolled to, wheel step included.
    genetics().Kids->SetScrollPosition(20);
    EXPECT_EQ(genetics().KidsLS->Value, 20);

    // Without a selection the arrow keeps offspring 0; a selection moves it.
    genetics().AButton_Action();
    genetics().Kids->SetListIndex(4);
    EXPECT_EQ(genetics().kdrow, 4);
    EXPECT_TRUE(sent().isEmpty());
    genetics().AButton_Action();
    genetics().AButton_Action();
    // Offspring 0 was kept once and offspring 4 twice: keeping the same one again adds another
    // row.
    ASSERT_EQ(Module_GenSupport::TopKidsCount, 3);
    EXPECT_EQ(genetics().TopList->CellText(2, 0), QStringLiteral("003"));
    EXPECT_EQ(Module_GenSupport::TopKids[1]->GetData(), Module_GenSupport::MW_Kid[4]->GetData());

    // Kept copies outlive the next generation; the clear starts at 001 again.
    const QByteArray kept = Module_GenSupport::TopKids[1]->GetData();
    genetics().Generate(3);
    EXPECT_EQ(Module_GenSupport::TopKids[1]->GetData(), kept);
    EXPECT_EQ(Module_GenSupport::TopKidBlocks().size(), 3);
    genetics().ClearTop();
    EXPECT_EQ(genetics().TopList->RowCount(), 0);
    genetics().AButton_Action();
    EXPECT_EQ(genetics().TopList->CellText(0, 0), QStringLiteral("001"));
}

TEST_F(GeneratorPanes, AutoAuditionSendsEachChoiceAndAFailedSendLeavesTheListsListening)
{
    breed();
    genetics().AutoA->setChecked(true);
    TestEnvironment::midi().clearSent();
    // breed() already chose this row, so both picks repeat the selection and each must still send.
    pick(genetics().PrGD, 1);
    pick(genetics().PrGD, 1);
    EXPECT_EQ(editDumps(), 2) << "the selected parent again sends again";
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), Declaration_Module::ZUV_PROG[0][1]->GetData());

    TestEnvironment::midi().clearSent();
    genetics().Kids->SetListIndex(9);
    EXPECT_EQ(editDumps(), 1);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), Module_GenSupport::MW_Kid[9]->GetData());

    // The exception is thrown from inside the send, in the middle of the list's own handling of
    // the selection.
    TestEnvironment::midi().setListener(QStringLiteral("Synth"), [](const QByteArray&) {
        throw std::runtime_error("port gone");
    });
    EXPECT_THROW(genetics().Kids->SetListIndex(10), std::runtime_error);
    // GONOT must be cleared while the exception unwinds. Left set, it would make the pane ignore
    // the selections that follow.
    EXPECT_FALSE(genetics().GONOT);
    TestEnvironment::midi().setListener(QStringLiteral("Synth"), {});
    TestEnvironment::midi().clearSent();
    genetics().Kids->SetListIndex(11);
    EXPECT_EQ(editDumps(), 1) << "the next choice is auditioned, not swallowed";
}

TEST_F(GeneratorPanes, EachParentGridKeepsItsOwnCopiesOfTheOffspring)
{
    breed();
    // True fills the grid of parent 1 and false that of parent 2. Row is -1 afterwards, so a
    // parent must be picked again before breeding.
    genetics().FillParent(true, 12);
    ASSERT_EQ(genetics().PrGM->Rows, 128);
    EXPECT_EQ(genetics().PrGM->Row, -1);
    pick(genetics().PrGM, 5);
    // BN gives the bank of ZUV_PROG behind each row. For rows of offspring that bank holds the
    // copies the grid made when it was filled.
    const QByteArray chosen = Declaration_Module::ZUV_PROG[size_t(genetics().PrGM->BN[5])][5]->GetData();
    EXPECT_EQ(chosen, Module_GenSupport::MW_Kid[5]->GetData());

    pick(genetics().PrGD, 6);
    // A new generation replaces MW_Kid and the other grid is then filled from it. Parent 1 must
    // still read the old bytes, so the two grids cannot share one bank.
    genetics().Generate(3);
    genetics().FillParent(false, 12);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[size_t(genetics().PrGM->BN[5])][5]->GetData(), chosen);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[size_t(genetics().PrGD->BN[5])][5]->GetData(),
              Module_GenSupport::MW_Kid[5]->GetData());
}

// Drags a grid's scroll thumb from the top to the grid's foot: the last rows show.
static void scrollToEnd(KelGridCont& grid)
{
    // The point lies just below the top arrow, where the thumb is while the grid is scrolled to
    // the top. The helper therefore needs an unscrolled grid.
    const QPoint thumb(grid.width() - 8, KelGridCont::ARROW + 5);
    pointer::press(grid, thumb);
    // Moving 100 pixels past the foot pins the thumb at its end, whatever its length.
    pointer::send(grid, QEvent::MouseMove, QPoint(thumb.x(), grid.height() + 100), Qt::NoButton, Qt::LeftButton);
    pointer::release(grid, QPoint(thumb.x(), grid.height() + 100));
}

TEST_F(GeneratorPanes, ParentGridsListEveryMatchingProgramOfTheThreeBanks)
{
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    // Every program of banks A to C plays its arpeggio and is filed under category 5.
    for (size_t b = 0; b < 3; ++b)
        for (size_t p = 0; p < 128; ++p) {
            QByteArray block = Declaration_Module::ZUV_PROG[b][p]->GetData();
            block[97] = 1; // the Desktop's arpeggiator byte
            block[117] = 5;
            Declaration_Module::ZUV_PROG[b][p]->SetData(block);
        }
    librarian::newLibrary();

    window().ShowGen(false);
    SndMutCont& g = genetics();
    pointer::click(*g.BUT_M[ParentGrid::Arps], QPoint(10, 9));
    // Three banks of 128 programs match, so rows 0 to 383 run through A, B and C in order. Row 128
    // is the first of bank B and row 383 is program 128 of bank C.
    ASSERT_EQ(g.PrGM->Rows, 384);
    EXPECT_EQ(g.PrGM->GetCaption(383, 0), QStringLiteral("C: 128"));
    EXPECT_EQ(g.PrGM->GetCaption(128, 1), QStringLiteral("SIM 1-000       "));
    scrollToEnd(*g.PrGM);
    EXPECT_GT(g.PrGM->TopIndex, 370);
    // A click on the last row shown picks program 128 of bank C and auditions it.
    App::DB_X = App::DB_Y = -100;
    // The rows between the top one shown and row 383, times the row height, give that row's upper
    // edge; 5 more pixels reach into it.
    pointer::click(*g.PrGM, QPoint(40, int(g.PrGM->RowHeight * (383 - g.PrGM->TopIndex) + 5)));
    ASSERT_EQ(g.PrGM->Row, 383);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), Declaration_Module::ZUV_PROG[2][127]->GetData());
    pick(g.PrGD, 0);
    g.Generate(0);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(g.Kids->RowCount(), 128);
    EXPECT_TRUE(window().grab().save(folder + QStringLiteral("/genetics_384_parents.png")));

    window().ShowGen(true);
    MorpherCont& m = morpher();
    // The popup opens inside the click, so its answer has to be set up beforehand.
    TestEnvironment::popups().choose({new_sup_module::PLIB->Cat_Label[5]});
    pointer::click(*m.BUT_A[ParentGrid::ByCategory], QPoint(10, 9));
    ASSERT_EQ(m.PrGA->Rows, 384);
    scrollToEnd(*m.PrGA);
    // Row 300 lies 300 - 256 = 44 rows into bank C, which the label shows as 045 because programs
    // are numbered from one.
    pick(m.PrGA, 300);
    EXPECT_EQ(m.mLabelT->text(), QStringLiteral("C: 045  SIM 2-044"));
    ASSERT_TRUE(m.Model().MOM_Z12);
    EXPECT_EQ(m.Model().MOM_Z12->GetData(), Declaration_Module::ZUV_PROG[2][44]->GetData())
        << "program A is the one picked";
    EXPECT_TRUE(window().grab().save(folder + QStringLiteral("/morpher_384_programs.png")));
}

TEST_F(GeneratorPanes, KeptOffspringArriveFromTheDragCoordinatorAndLeaveForThePhantomBanksInOrder)
{
    window().ShowGen(false);
    // Bank programs and an empty one dropped on the top list through the
    // coordinator, which hands each to the hook start-up set.
    drag_Class_Prg access;
    // The programs are added out of order, so a list that sorted them would be noticed.
    for (const int p : {3, 1, 2})
        access.DRAG.emplace_back().CopyFrom(*Declaration_Module::ZUV_PROG[1][size_t(p)]);
    // The default-built entry holds no program. Four entries are dropped, but only three arrive.
    access.DRAG.emplace_back();
    access.drop_toTopKids(DragText(DragSource::BankList));
    const QList<QByteArray> blocks = Module_GenSupport::TopKidBlocks();
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0], SimulatedInstrument::makeBlock(1, 3));
    EXPECT_EQ(blocks[2], SimulatedInstrument::makeBlock(1, 2));
    EXPECT_EQ(genetics().TopList->RowCount(), 3);

    // The phantom banks' import takes them as the start of a new bank.
    PhantomClass phantom;
    phantom.ACTIVE = true; // the phantom banks on show
    phantom.menu_LoadFromGeneticsTopOffSpring();
    ASSERT_EQ(phantom.uCount, 1);
    EXPECT_EQ(phantom.BANK_NAME[1], QStringLiteral("Top Offspring 1"));
    // A program takes 256 bytes, so the first 768 bytes of the new bank must be the three blocks
    // in the order they were dropped.
    EXPECT_EQ(phantom.DATA[1].left(3 * 256), blocks.join());
}

TEST_F(GeneratorPanes, DragsFromTheKidsAndTopOffspringCarryTheProgramsPicture)
{
    librarian::newDragCoordinator();
    breed();
    genetics().AddToTopOf(*Declaration_Module::ZUV_PROG[1][5]);
    genetics().AddToTopOf(*Declaration_Module::ZUV_PROG[2][7]);
    struct Case {
        oList_BoxClass* list;
        std::vector<long long> rows;
        long long pressed;
    };
    // The offspring case drags three selected rows and presses on the middle one; the top list
    // case drags a single row.
    const Case cases[] = {{genetics().Kids, {2, 6, 9}, 6}, {genetics().TopList, {1}, 1}};
    for (const Case& c : cases) {
        oList_BoxClass& list = *c.list;
        SCOPED_TRACE(list.objectName().toStdString() + " row " + std::to_string(c.pressed));
        // Clears what is still selected, so the drag carries exactly the rows chosen below.
        list.SetListIndex(-1);
        for (const long long r : c.rows)
            list.SetSelected(r, true);
        // The picture the coordinator makes of the same rows.
        DragItem expected;
        // The expected text and picture come from a second coordinator given the same rows, so the
        // test checks that the list passes its selection and pressed row on correctly.
        drag_Class_Prg reference;
        if (c.list == genetics().Kids)
            ASSERT_TRUE(reference.drag_row_KIDS(c.rows, expected, c.pressed));
        else
            ASSERT_TRUE(reference.drag_row_TOPKIDS(c.rows, expected, c.pressed));
        ASSERT_EQ(expected.Picture.size(), QSize(160, 48));

        const QPoint at(60, int(list.DefaultRowHeight() * c.pressed + 5));
        pointer::press(list, at);
        // 40 pixels are more than Qt's default distance for starting a drag, so the move counts as
        // one.
        pointer::drag(list, at + QPoint(0, 40));
        pointer::release(list, at + QPoint(0, 40));
        // A QDrag is a child of the widget it starts from, so the finished drag can be found under
        // the list.
        const QList<QDrag*> drags = list.findChildren<QDrag*>();
        ASSERT_EQ(drags.size(), 1) << "the program drag, and no plain one after it";
        EXPECT_EQ(drags[0]->mimeData()->text(), expected.Text);
        EXPECT_EQ(drags[0]->pixmap().size(), QSize(160, 48));
        // Images of different formats never compare equal, so both are brought to the same one
        // first.
        EXPECT_EQ(drags[0]->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  expected.Picture.convertToFormat(QImage::Format_RGB32));
        delete drags[0];
    }
    librarian::closeDragCoordinator();
}

TEST_F(GeneratorPanes, TheMorpherStartsOnItsPairAndTheSliderSendsOnlyNewSteps)
{
    window().ShowGen(true);
    MorpherCont& m = morpher();
    // The opening pair is rows 50 and 93 of bank A, shown as 051 and 094.
    EXPECT_EQ(m.mLabelT->text(), QStringLiteral("A: 051  SIM 0-050"));
    EXPECT_EQ(m.mLabelM->text(), QStringLiteral(" to -> A: 094  SIM 0-093"));
    EXPECT_EQ(m.mLabelB->text(), QStringLiteral("A: 094  SIM 0-093"));
    EXPECT_EQ(m.SCR->Value, 41);
    EXPECT_EQ(m.SlidTag, 41);
    EXPECT_EQ(editDumps(), 2) << "step 0, then step 41";
    // Morphers is indexed by slider position, so at 41 the edit buffer must hold entry 41.
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), Module_GenSupport::Morphers[41]->GetData());
    EXPECT_TRUE(m.ResetMBut->Value && m.ResetDBut->Value);
    EXPECT_EQ(m.SCR->GetCaption(), QStringLiteral("41 %"));

    TestEnvironment::midi().clearSent();
    m.SCR->SetPosition(41, true);
    EXPECT_EQ(editDumps(), 0) << "an unchanged position sends nothing";
    m.SCR->SetPosition(42, true);
    EXPECT_EQ(editDumps(), 1);

    // A reset LED on: a choice in B goes to 100, also from 100.
    pick(m.PrGB, 3);
    // The slider is now at 100 already. The next pick leaves it there, yet must send, since the
    // program behind B was chosen anew; only SetPosition skips an unchanged position.
    EXPECT_EQ(m.SCR->Value, 100);
    TestEnvironment::midi().clearSent();
    pick(m.PrGB, 3);
    EXPECT_EQ(editDumps(), 1);
    // Off: the slider stays and the new pair's step goes out.
    m.ResetMBut->Value = false;
    // Moved away from both ends first, so that a reset to either would be seen. The dump this
    // sends is cleared before the pick.
    m.SCR->SetPosition(30, true);
    TestEnvironment::midi().clearSent();
    pick(m.PrGA, 7);
    EXPECT_EQ(m.SCR->Value, 30);
    EXPECT_EQ(editDumps(), 1);
    EXPECT_EQ(m.mLabelT->text(), QStringLiteral("A: 008  SIM 0-007"));

    // A filter change sends the same step again; out-of-range positions are held.
    TestEnvironment::midi().clearSent();
    m.GFT->ResetBut_Changed();
    EXPECT_EQ(editDumps(), 1);
    // The screen follows the slider.
    const QImage before = m.Morph_Screen->PPP.copy();
    m.SCR->SetPosition(90, true);
    EXPECT_NE(m.Morph_Screen->PPP, before);
    // Positions outside 0 to 100 are held at the nearer end: 250 becomes 100 and -5 becomes 0.
    m.SetPrograms(250);
    EXPECT_EQ(m.SCR->Value, 100);
    m.SetPrograms(-5);
    EXPECT_EQ(m.SCR->Value, 0);

    // A refilled list has no choice: nothing is blended or sent until one is made.
    m.FillList(false, 1);
    EXPECT_EQ(m.PrGB->Row, -1);
    TestEnvironment::midi().clearSent();
    // This is the same path that sent a step after the filter change above. With no row chosen in
    // B it must stop before blending.
    m.GFT_Changed();
    EXPECT_EQ(editDumps(), 0);
}

TEST_F(GeneratorPanes, NoteKeysTypedInTheWindowOrAPanePlayAndOthersPassOn)
{
    window().ShowGen(false);
    // The morpher has not been shown in this test, yet it must handle the keys as well. The events
    // are sent straight to each widget, so focus plays no part.
    for (QWidget* target : {static_cast<QWidget*>(&window()), static_cast<QWidget*>(&genetics()),
                            static_cast<QWidget*>(&morpher())}) {
        QKeyEvent note(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QCoreApplication::sendEvent(target, &note);
        EXPECT_TRUE(note.isAccepted());
        QKeyEvent other(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        QCoreApplication::sendEvent(target, &other);
        // A key event starts out accepted, so false here means that the widget, and any parent the
        // key was passed on to, ignored it.
        EXPECT_FALSE(other.isAccepted());
    }
}
