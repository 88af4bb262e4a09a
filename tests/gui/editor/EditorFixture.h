#pragma once
// The editor window as the commands find it: shown, on the Desktop, with the
// simulated instrument connected. The commands reach the toolbar and the link
// LEDs by their names; where the window does not build them yet, the fixture
// puts them in at their designed places and codes, so that what the commands
// do to them can be seen. Once the window builds its own, the fixture adds
// nothing and the tests run against the window's.

#include "support/gui/ControlFixture.h"

#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/KelLed.h"
#include "core/dialogs/QSnapShots.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/program/Declarations.h"
#include "editor/EditXCommands.h"
#include "support/LibrarianFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace editorfixture {

struct ToolbarButton {
    const char* name;
    long long index;
    const char* caption;
    long long command;
    int left;
    int width;
    bool shown;
};

// The toolbar of the Desktop's editor window, left to right.
inline const ToolbarButton kToolbar[] = {
    {"TBar_BANK", -1, "BANKS", -1, 54, 70, true},
    {"TBar_SEQ", -1, "SEQUENCER", -1, 126, 110, true},
    {"TBar", 0, "RECEIVE", 71, 238, 70, true},
    {"TBar", 1, "SEND", 70, 310, 70, true},
    {"TBar_WRITE", -1, "WRITE", 104, 382, 70, true},
    {"TBar", 6, "GLOBALS", 106, 454, 70, true},
    {"TBar", 2, "SNAP", 800, 526, 70, true},
    {"TBar", 7, "MORPHER", 505, 598, 70, true},
    {"TBar", 8, "GENETICS", 504, 670, 70, true},
    {"TBar", 13, "X-Y PAD", 741, 742, 70, true},
    {"TBar", 9, "Seq Template", 700, 814, 80, false},
    {"TBar", 10, "Draw Mode", 74, 896, 80, false},
};

inline void ensureToolbar()
{
    EditX& editor = EditX::instance();
    if (editor.findChild<KelBut*>(QStringLiteral("TBar")))
        return;
    for (const ToolbarButton& b : kToolbar) {
        auto* button = new KelBut(&editor);
        button->setObjectName(QLatin1String(b.name));
        button->Index = b.index;
        button->SetMe(QLatin1String(b.caption), b.command, 0x293047, 0x202020, 0xEDBE52, 0x2D8CBA, 0x000000, 2);
        button->setBounds(b.left, 2, b.width, 16);
        button->setVisible(b.shown);
        if (b.name == QLatin1String("TBar_SEQ"))
            QObject::connect(button, &KelBut::Changed, [] { EditX::instance().SwitchPanels(); });
        if (b.name == QLatin1String("TBar_BANK"))
            QObject::connect(button, &KelBut::Changed, [] { new_sup_module::Z08_SHOW_BANKS(); });
    }
    editor.StatLab->move(997, 4);
}

inline void ensureLinkLeds()
{
    EditACon* panel = EditX::instance().EA;
    if (panel->findChild<KelLed*>(QStringLiteral("ParSyncO")))
        return;
    const struct {
        const char* name;
        const char* caption;
        long long command;
        int left;
    } leds[] = {{"ParSyncO", "Adj Osc 1+2", 600, 522}, {"ParSyncE", "Adj  All Env", 601, 900}};
    for (const auto& l : leds) {
        auto* led = new KelLed(panel);
        led->setObjectName(QLatin1String(l.name));
        led->SetMe(QLatin1String(l.caption), l.command, l.left, 40, 100, 15, 0, 1);
        led->show();
    }
}

} // namespace editorfixture

class EditorTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        editorfixture::ensureToolbar();
        editorfixture::ensureLinkLeds();
        librarian::newLibrary();
        Declarations::QHEAD = Declarations::BuildHeader(ModuleNew::MODEL_DESKTOP);
        // The sequencer steps' highest values, as start-up sets them.
        Declarations::LoadMinsMaxs();
        Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(0, 1));
        Program_Module::Cur_SBn = 0;
        Program_Module::Cur_SPr = 0;
        QSnapShots::SnapPrgCount = 0;
        QSnapShots::SnapPrg.clear();
        MIDI_Module::MIDI_DIS = false;
        build::fillBankMemory(&build::recognisable, 3);
        EditX::instance().show();
        // The window's activation comes through the event loop and asks the
        // instrument for its edit buffer 100 ms later; let it settle here, so
        // that no request of its own lands in the middle of a test's traffic.
        if (QTest::qWaitForWindowActive(&EditX::instance()))
            EditX::instance().Timer1->stop();
        TestEnvironment::dialogs().clear();
        TestEnvironment::popups().clear();
        TestEnvironment::webPages().clear();
        TestEnvironment::midi().clearSent();
    }

    void TearDown() override
    {
        Transmit_Support::TimerED()->stop();
        EditX::instance().TimerONLINE->stop();
        // The windows the commands opened close with the test's application.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &EditX::instance())
                w->hide();
    }

    static EditX& editor() { return EditX::instance(); }
    static KelBut& tbar(long long index)
    {
        KelBut* b = EditXControls::TBar(index);
        EXPECT_NE(b, nullptr) << "toolbar member " << index;
        return *b;
    }
    static KelBut& seqButton() { return *EditXControls::TBar_SEQ(); }

    // A click in the middle of a drawn button, as the user makes it.
    static void click(QWidget& w)
    {
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(w.width() / 2, w.height() / 2));
    }

    static QByteArray edit() { return Declaration_Module::EVL_EDIT->GetData(); }
};
