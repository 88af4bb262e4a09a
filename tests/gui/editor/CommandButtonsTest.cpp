// The editor's commands as the user gives them: every toolbar button, the
// sequencer panel's per-track commands, the link LEDs, the panel switch and
// the track reset, against the simulated instrument.

#include "EditorFixture.h"

#include "banks/writesnd.h"
#include "core/editor/EditorCommand.h"
#include "core/editor/ModPop.h"
#include "core/sequencer/Seq_Module.h"
#include "dialogs/renwin.h"
#include "generators/MorpherCont.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"
#include "globals/GlbDK.h"
#include "globals/GlbKB.h"
#include "performance/MousePad.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqlibWin.h"

#include "core/app/New_Fun_Module.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QScreen>

using namespace editorfixture;

// Each transfer uses a block unlike the one already in place, so a button that did nothing would
// fail the comparison. The fixture starts the edit buffer as makeBlock(0, 1).
TEST_F(EditorTest, TheToolbarsTransferButtonsReachTheInstrument)
{
    synth.editBuffer = SimulatedInstrument::makeBlock(2, 50);
    click(tbar(0)); // RECEIVE
    synth.deliver();
    // F0 and F7 frame a MIDI system exclusive message; this one is the edit buffer request, which
    // WRITE sends again below.
    EXPECT_EQ(synth.sysex.value(0), QByteArray::fromHex("F0012506F7"));
    EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(2, 50));

    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(1, 9));
    click(tbar(1)); // SEND
    synth.deliver();
    EXPECT_EQ(synth.editBuffer, SimulatedInstrument::makeBlock(1, 9));

    click(tbar(2)); // SNAP
    // The fixture empties the snapshots, so exactly one must exist before SnapPrg[0] is read.
    ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
    EXPECT_EQ(QSnapShots::SnapPrg[0]->GetData(), SimulatedInstrument::makeBlock(1, 9));

    // WRITE: the edit buffer is requested, and its arrival opens the write dialog.
    synth.sysex.clear();
    click(*EditXControls::TBar_WRITE());
    // The flag is raised by the click and stays up until the reply is delivered, which is how the
    // arriving buffer is known to be meant for writing and not for a plain receive.
    EXPECT_TRUE(Transmit_Support::WRITE_ADD_toWRITE);
    synth.deliver();
    EXPECT_EQ(synth.sysex, QList<QByteArray>{QByteArray::fromHex("F0012506F7")});
    EXPECT_FALSE(Transmit_Support::WRITE_ADD_toWRITE);
    EXPECT_TRUE(writesnd::instance().isVisible());
}

// tbar() takes a button's Index, which is not its place in the row: SNAP is index 2 but stands to
// the right of GLOBALS, index 6.
TEST_F(EditorTest, TheToolbarsWindowButtonsOpenTheirWindows)
{
    click(tbar(6)); // GLOBALS on the Desktop
    ASSERT_TRUE(GlbDK::exists());
    EXPECT_TRUE(GlbDK::instance().isVisible());
    EXPECT_FALSE(GlbKB::exists());
    GlbDK::instance().close();

    click(tbar(7)); // MORPHER
    EXPECT_TRUE(SndGen::instance().isVisible());
    // Morpher and genetics share the SndGen window. Each button shows its own child, hides the
    // other and changes the title, so both children are checked after each click.
    EXPECT_TRUE(SndGen::instance().MorpherC->isVisibleTo(&SndGen::instance()));
    EXPECT_FALSE(SndGen::instance().SndMut->isVisibleTo(&SndGen::instance()));
    EXPECT_EQ(SndGen::instance().windowTitle(), QStringLiteral("Program Morpher"));

    click(tbar(8)); // GENETICS
    EXPECT_TRUE(SndGen::instance().SndMut->isVisibleTo(&SndGen::instance()));
    EXPECT_FALSE(SndGen::instance().MorpherC->isVisibleTo(&SndGen::instance()));
    EXPECT_EQ(SndGen::instance().windowTitle(), QStringLiteral("Program Genetics"));

    // X-Y PAD: created and centred the first time, only shown afterwards.
    EXPECT_FALSE(New_Fun_Module::MousePad_ON);
    click(tbar(13));
    ASSERT_TRUE(MousePad::exists());
    EXPECT_TRUE(New_Fun_Module::MousePad_ON);
    MousePad& pad = MousePad::instance();
    EXPECT_TRUE(pad.isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Two pixels of tolerance allow for rounding when the centre is halved.
    EXPECT_NEAR(pad.frameGeometry().center().x(), area.center().x(), 2);
    // A place well away from the centre, so that centring the pad a second time would show in the
    // last check.
    pad.move(10, 10);
    pad.close();
    EXPECT_FALSE(pad.isVisible());
    // The reference taken above is still used after this click, so closing the pad must hide it
    // and not destroy it.
    click(tbar(13));
    EXPECT_TRUE(pad.isVisible());
    EXPECT_EQ(pad.pos(), QPoint(10, 10)) << "shown again where it was left";
}

TEST_F(EditorTest, GeneticsAndTrackFoursEditButtonEachReachTheirOwnWindow)
{
    // The fixture's toolbar gives GENETICS command 504, right after the tracks' step editor
    // commands 500 to 503. A range check that is off by one would open the wrong window.
    ModuleNew::SendCommandMessage(8, code(EditorCommand::Genetics), 5, 5);
    EXPECT_TRUE(SndGen::exists() && SndGen::instance().isVisible());
    // exists() is asked first so that the check does not call instance() when there is no step
    // editor.
    EXPECT_FALSE(SeqEdit::exists() && SeqEdit::instance().isVisible());
    // Hidden here so that the last check can tell whether track four's command opened it again.
    SndGen::instance().hide();

    ModuleNew::SendCommandMessage(3, 503, 5, 5);
    EXPECT_TRUE(SeqEdit::instance().isVisible());
    EXPECT_EQ(SeqEdit::instance().SeqN, 3);
    EXPECT_FALSE(SndGen::instance().isVisible());
}

TEST_F(EditorTest, TheSequencerButtonSwitchesPanelsAndTheToolbarFollows)
{
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Program);
    EXPECT_FALSE(tbar(9).isVisibleTo(&editor()));
    EXPECT_FALSE(tbar(10).isVisibleTo(&editor()));

    // The button's command starts at -1. After this first switch it carries the command for the
    // way back, 97 to the program panel or 98 to the sequencer.
    click(seqButton()); // no command yet: its changed event toggles the panels
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Sequencer);
    EXPECT_EQ(seqButton().Caption, QStringLiteral("VOICE"));
    EXPECT_EQ(seqButton().CommandFlag, 97);
    EXPECT_TRUE(tbar(9).isVisibleTo(&editor()));
    EXPECT_TRUE(tbar(10).isVisibleTo(&editor()));
    EXPECT_TRUE(editor().SQ->isVisibleTo(&editor()));
    EXPECT_EQ(editor().SQ->geometry(), QRect(0, 20, 1150, 670));
    EXPECT_TRUE(editor().EA->isVisibleTo(&editor()));
    // The program panel shrinks by 2.6 to fit inside the sequencer: 1150 / 2.6 gives 442 and 670 /
    // 2.6 gives 257, fractions dropped.
    EXPECT_EQ(editor().EA->geometry(), QRect(630, 190, 442, 257));
    EXPECT_EQ(editor().EA->ScaleWN, float(1.0 / 2.6));
    EXPECT_EQ(editor().StatLab->x(), 980);
    // The status label follows the last visible button: 896 + 80 + 4 = 980 with Draw Mode shown,
    // and 742 + 70 + 4 = 816 after X-Y PAD once the two sequencer buttons are hidden.
    EXPECT_EQ(editor().StatLab->x(), tbar(10).x() + tbar(10).width() + 4);

    click(seqButton()); // "VOICE" sends 97
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Program);
    EXPECT_EQ(seqButton().Caption, QStringLiteral("SEQUENCER"));
    EXPECT_EQ(seqButton().CommandFlag, 98);
    EXPECT_FALSE(tbar(9).isVisibleTo(&editor()));
    EXPECT_FALSE(tbar(10).isVisibleTo(&editor()));
    EXPECT_EQ(editor().EA->geometry(), QRect(0, 20, 1150, 670));
    EXPECT_EQ(editor().EA->ScaleWN, 1.0f);
    // Moved out of the window to its left, still set visible.
    EXPECT_EQ(editor().SQ->x(), -1150);
    // isVisibleTo() looks at the hidden state and not at the position, so it stays true for a
    // panel moved wholly out of view.
    EXPECT_TRUE(editor().SQ->isVisibleTo(&editor()));
    EXPECT_EQ(editor().StatLab->x(), 816);

    click(seqButton()); // 98 again
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Sequencer);
    ModuleNew::SendCommandMessage(0, 98, 0, 0); // already shown: stays, laid out anew
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Sequencer);
    EXPECT_EQ(editor().SQ->geometry(), QRect(0, 20, 1150, 670));
    // Sent twice because 97 names a panel and does not toggle: a second one must not bring the
    // sequencer back.
    ModuleNew::SendCommandMessage(0, 97, 0, 0);
    ModuleNew::SendCommandMessage(0, 97, 0, 0);
    EXPECT_EQ(editor().Panel_Mode, PanelMode::Program);
    EXPECT_EQ(editor().EA->geometry(), QRect(0, 20, 1150, 670));
}

TEST_F(EditorTest, ResetTogglesATrackBetweenAllZeroAndItsHighestValue)
{
    for (long long t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        // Each track holds 16 consecutive bytes of the edit buffer from 120 on, so track 2 covers
        // 152 to 167.
        const int first = 120 + 16 * int(t);
        for (int s = 0; s < 16; ++s)
            (*Declaration_Module::EVL_EDIT->Data)[first + s] = 0;
        synth.nrpns.clear();
        ModuleNew::SendCommandMessage(int(t), 400 + t, 0, 0);
        synth.deliver();
        // The first track goes up to 127 and the other three to 126, the limits that LoadMinsMaxs
        // sets in the fixture.
        const long long top = t == 0 ? 127 : 126;
        ASSERT_EQ(synth.nrpns.size(), 16);
        for (int s = 0; s < 16; ++s) {
            // The parameter number sent equals the byte's offset in the edit buffer, and steps go
            // out in order: track 1 sends 136 to 151.
            EXPECT_EQ(synth.nrpns[s], (QPair<long long, long long>(first + s, top)));
            EXPECT_EQ(Declaration_Module::EVL_EDIT->byteAt(first + s), top);
            EXPECT_EQ(editor().SQ->track(t)->xValue[s], top);
        }

        // One step above 0 in the edit buffer, whatever the panel shows: all to 0.
        for (int s = 0; s < 16; ++s)
            (*Declaration_Module::EVL_EDIT->Data)[first + s] = 0;
        (*Declaration_Module::EVL_EDIT->Data)[first + 9] = 1;
        synth.nrpns.clear();
        // The single step at 1 is enough to choose zero. The panel still shows the highest value
        // from the first reset, so reading the panel would hide which source decided.
        ModuleNew::SendCommandMessage(int(t), 400 + t, 0, 0);
        synth.deliver();
        ASSERT_EQ(synth.nrpns.size(), 16);
        for (int s = 0; s < 16; ++s) {
            EXPECT_EQ(synth.nrpns[s], (QPair<long long, long long>(first + s, 0)));
            EXPECT_EQ(editor().SQ->track(t)->xValue[s], 0);
        }
    }
}

TEST_F(EditorTest, TheLinkCommandsSetTheLinkAndTheEditorPanelsLed)
{
    // In the fixture's layout the oscillator link has command 600 and the envelope link 601.
    KelLed& osc = *EditXControls::ParSyncO();
    KelLed& env = *EditXControls::ParSyncE();
    // A click on the editor's LED toggles it and the link.
    click(osc);
    EXPECT_TRUE(ModuleNew::SYNCosc);
    EXPECT_EQ(osc.xValue, 1);
    click(osc);
    EXPECT_FALSE(ModuleNew::SYNCosc);
    EXPECT_EQ(osc.xValue, 0);
    // A command from another panel's LED (the zoom window's) lights this one.
    ModuleNew::SendCommandMessage(0, 601, 0, 1);
    EXPECT_TRUE(ModuleNew::SYNCenv);
    EXPECT_EQ(env.xValue, 1);
    ModuleNew::SendCommandMessage(0, 601, 0, 0);
    EXPECT_FALSE(ModuleNew::SYNCenv);
    EXPECT_EQ(env.xValue, 0);
    // The envelope commands must leave the oscillator link alone.
    EXPECT_FALSE(ModuleNew::SYNCosc);
}

TEST_F(EditorTest, DrawModeOffersSlidersOrPenJustBelowItsButton)
{
    // Draw Mode is visible only while the sequencer panel is shown, so the panels are switched
    // before its position is taken and it is clicked.
    editor().SwitchPanels();
    KelBut& drawMode = tbar(10);
    const QPoint below = drawMode.mapToGlobal(QPoint(0, drawMode.height()));
    // The choice has to be in place before the click, because the menu is answered while the click
    // is being handled.
    TestEnvironment::popups().choose({QStringLiteral("Pen")});
    click(drawMode);
    ASSERT_EQ(TestEnvironment::popups().positions().size(), 1);
    EXPECT_EQ(TestEnvironment::popups().positions()[0], below);
    EXPECT_EQ(Declaration_Module::GrMode, 1);
    // The mode is kept globally and also in each track's graph, so both have to follow the menu.
    for (long long t = 0; t < 4; ++t)
        EXPECT_EQ(editor().SQ->track(t)->DrawMode, 1);

    TestEnvironment::popups().dismiss();
    click(drawMode);
    EXPECT_EQ(Declaration_Module::GrMode, 1) << "a dismissed menu changes nothing";
    EXPECT_EQ(editor().SQ->track(2)->DrawMode, 1);

    TestEnvironment::popups().choose({QStringLiteral("Sliders")});
    click(drawMode);
    EXPECT_EQ(Declaration_Module::GrMode, 0);
    EXPECT_EQ(editor().SQ->track(3)->DrawMode, 0);
}

TEST_F(EditorTest, TheTrackButtonsOpenTheFunctionsTheStepEditorAndTheTemplates)
{
    editor().SwitchPanels();
    for (long long t = 0; t < 4; ++t) {
        ModuleNew::SendCommandMessage(t, 300 + t, 0, 0);
        EXPECT_EQ(Seq_Module::SeqFunSeq, t);
        EXPECT_TRUE(SeqFun::instance().isVisible());
        // Called directly so that the marking does not depend on when the platform activates the
        // window.
        SeqFun::instance().Event_Activate();
        // The window marks its range on the track it works on.
        EXPECT_TRUE(editor().SQ->track(t)->Selected[std::size_t(Seq_Module::SeqFunFrom)]) << t;
    }
    // Back to the program panel: the functions window goes away.
    EXPECT_EQ(Declaration_Module::SeqFun_Win, 1);
    editor().SwitchPanels();
    EXPECT_FALSE(SeqFun::instance().isVisible());

    // Fills all four tracks with 0 to 63, so step s of track t holds 16 * t + s and a mixed-up
    // track shows at once: step 5 of track 3 is 53.
    for (int i = 0; i < 64; ++i)
        (*Declaration_Module::EVL_EDIT->Data)[120 + i] = char(i);
    for (long long t = 0; t < 4; ++t) {
        ModuleNew::SendCommandMessage(t, 500 + t, 0, 0);
        EXPECT_TRUE(SeqEdit::instance().isVisible());
        EXPECT_EQ(SeqEdit::instance().SeqN, t);
        EXPECT_EQ(SeqEdit::instance().StepVal[5], 16 * t + 5);
    }

    ModuleNew::SendCommandMessage(9, 700, 0, 0);
    EXPECT_TRUE(SeqlibWin::instance().isVisible());
}

TEST_F(EditorTest, RenamingABankProgramFromItsMenuWritesItUnderTheNewName)
{
    ModPop::ProgramListMenu(9, 4, 2); // banks above 3 have no rename
    EXPECT_FALSE(renwin::exists());

    // Bank 1, program 2, the same pair that indexes ZUV_PROG and synth.banks below.
    ModPop::ProgramListMenu(9, 1, 2);
    ASSERT_TRUE(renwin::exists());
    renwin& dialog = renwin::instance();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.EText->text(), QStringLiteral("SIM 1-002"));
    // The whole name is selected, so typing replaces it.
    EXPECT_EQ(dialog.EText->selectedText(), QStringLiteral("SIM 1-002"));

    // A category picked in the pop-up goes to the dialog only.
    TestEnvironment::popups().choose({new_sup_module::PLIB->Cat_Label[7]});
    ModPop::CatMenu_Pop(QStringLiteral("RN"), 0, 0);
    EXPECT_EQ(dialog.categX, 7);
    EXPECT_EQ(dialog.Categ->text(), new_sup_module::PLIB->Cat_Label[7]);
    // The stored program keeps category 2 until the dialog is confirmed.
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][2]->Cat(), 2);

    dialog.EText->setText(QStringLiteral("Brass"));
    // Confirming changes the library's copy and sends the program to the instrument, whose bank is
    // compared after delivery.
    dialog.PushButton2->click();
    synth.deliver();
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][2]->trimName(), QByteArray("Brass"));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][2]->Cat(), 7);
    // The name fills 16 bytes from offset 184, so "Brass" is padded with 11 spaces; the category
    // is the byte at 117.
    EXPECT_EQ(synth.banks[1][2].mid(184, 16), QByteArray("Brass           "));
    EXPECT_EQ(synth.banks[1][2].at(117), 7);
    // Lets the event loop run, where Qt carries out deferred deletion. The dialog reference must
    // not be used after this.
    QTest::qWait(0);
    EXPECT_FALSE(renwin::exists()) << "closing ends the dialog";
}
