/*
 * Runs the MIDI input path with five view interfaces uninstalled and checks the core's data
 * instead of a screen. The fixture notes the installed views when it is constructed, clears them
 * in SetUp() after the base fixture is ready, and puts them back before the base fixture ends. The
 * test then feeds in parameter changes, notes, a program dump and an identity reply, and looks at
 * the edit buffer, the library, the messages and the bytes sent.
 */
#include "support/LibrarianFixture.h"

#include "banks/P_BANK.h"
#include "core/banks/Bank_Module.h"
#include "core/base/BankManagerView.h"
#include "core/base/EditorView.h"
#include "core/base/PianoView.h"
#include "core/base/SetupView.h"
#include "core/base/StepEditorView.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_Zip.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/setup/ParameterDispatch.h"

#include <QTest>
#include <QTimer>
#include <type_traits>

// The MIDI side of the core with no window installed to show anything: what
// it receives is still applied and filed.
class WithoutWindows : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        EditorView::Install(nullptr);
        SetupView::Install(nullptr);
        PianoView::Install(nullptr);
        StepEditorView::Install(nullptr);
        BankManagerView::Install(nullptr);
    }

    void TearDown() override
    {
        EditorView::Install(editor_);
        SetupView::Install(setup_);
        PianoView::Install(piano_);
        StepEditorView::Install(stepEditor_);
        BankManagerView::Install(banks_);
        MidiFixture::TearDown();
    }

private:
    // Read by the member initialisers, which run before SetUp() installs the null views; any later
    // and the originals would be lost.
    EditorView* editor_ = EditorView::Installed();
    SetupView* setup_ = SetupView::Installed();
    PianoView* piano_ = PianoView::Installed();
    StepEditorView* stepEditor_ = StepEditorView::Installed();
    BankManagerView* banks_ = BankManagerView::Installed();
};

TEST_F(WithoutWindows, ReceivedDataIsStillAppliedAndFiled)
{
    // The windows count as open: only the missing views keep them out.
    Key_Piano_Module::MIDI_CH = 0;
    Key_Piano_Module::VPiano_Win = 1;
    Program_Module::SeqEdit_Win = true;
    new_sup_module::BANK_WIN = true;
    MIDI_Module::Win_MIDI_IO = true;

    MIDI_Module::SysexFilter(hex("B0 63 01 B0 62 02 B0 06 00 B0 26 40"));
    MIDI_Module::SysexFilter(hex("90 3C 40"));
    MIDI_Module::KbdThrough(hex("80 3C 00"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !ParameterDispatch::instance().PArMIDITimer->isActive(); }, 1000));
    // Controllers 99 and 98 carry the parameter number, 1 * 128 + 2 = 130, and 6 and 38 the value,
    // 0 * 128 + 64 = 64.
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData().at(130), 64);

    // A fresh library.
    librarian::newLibrary();
    QByteArray block = SimulatedInstrument::makeBlock(0, 3);
    // Byte 117 holds the category, so the dump should be filed under 4.
    block[117] = char(4);
    Transmit_Support::req_DUMP_toLIB();
    EXPECT_TRUE(Transmit_Support::TimerED()->isActive());
    Program_Module::Panel_Dump(build::editDump(block));
    EXPECT_EQ(new_sup_module::PLIB->getCatSize(4), 1);
    EXPECT_EQ(new_sup_module::PLIB->Current_Cat, 4);
    EXPECT_FALSE(Transmit_Support::WRITE_ADD_toLIB);

    Transmit_Support::WRITE_ADD_toWRITE = true;
    // Called by hand with a write pending, as if no answer had come before the timer ran out.
    Transmit_Support::TimerED_Action();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Check connection.")});
    EXPECT_FALSE(Transmit_Support::WRITE_ADD_toWRITE);

    TestEnvironment::midi().clearSent();
    Program_Module::SelectPrg(1, 5);
    Bank_Module::Display_Banks();
    MIDI_Module::Poll();
    MIDI_Module::SysexFilter(hex("F0 7E 00 06 02 01 25 01 00 00 14 03 01 00 F7"));
    MIDI_Module::Show_MIDI_Setup();
    ASSERT_EQ(sent().size(), 5);
    EXPECT_EQ(sent().last(), hex("F0 7E 7F 06 01 F7"));
    EXPECT_FALSE(P_BANK::exists()) << "no window is made to show any of it";
}
