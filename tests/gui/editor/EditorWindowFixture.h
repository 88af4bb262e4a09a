#pragma once
// The editor as the program opens it: a model stored in the settings, the
// start-up steps run, the pictures and data of the generated Resources
// folder, a simulated instrument connected, and the editor window shown on
// the offscreen screen.

#include "core/app/App.h"
#include "core/app/NewRejModule.h"
#include "core/midi/Declarations.h"
#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/Module_GenSupport.h"
#include "core/performance/Key_Piano_Module.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace editor_fixture {

// Stores the model in the general settings file, as a previous run left it.
inline void storeModel(long long model)
{
    QFile f(NewRejModule::app_App_Path() + QStringLiteral("zizadeze.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 0; n < 49; ++n)
        f.write(n == 29 ? "3\n" : "\n");
    f.write(QByteArray::number(model) + '\n');
}

} // namespace editor_fixture

class OpenEditorTest : public testing::Test {
protected:
    // Starts the program on the model and shows the editor at its designed size.
    void start(long long model)
    {
        qunsetenv("ZUVOV_VARNEL_RESOURCES");
        editor_fixture::storeModel(model);
        ASSERT_TRUE(App::Event_Open());
        synth = std::make_unique<SimulatedInstrument>(int(model));
        synth->connectProgram();
        EditX& w = EditX::instance();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        // Channel 1, where the tests' NRPNs are written.
        Key_Piano_Module::MIDI_CH = 0;
        TestEnvironment::midi().clearSent();
    }

    static EditX& editor() { return EditX::instance(); }
    static EditACon& panel() { return *EditX::instance().EA; }
    static KelVirCont& control(long long index) { return *Module_GenSupport::ParV[size_t(index)]; }

    // Resizes the window's content to the width and height and lets the
    // resize reach the editor.
    static void resizeContent(int width, int height)
    {
        EditX& w = editor();
        const int menu = w.menuWidget() ? w.menuWidget()->height() : 0;
        w.resize(width, height + menu);
        QCoreApplication::processEvents();
    }

    // The window as the musician sees it.
    static QImage screen() { return editor().grab().toImage(); }

    // The packets sent to the instrument since the last call.
    static QList<QByteArray> sent()
    {
        QList<QByteArray> packets;
        for (const auto& p : TestEnvironment::midi().sent())
            packets << p.bytes;
        TestEnvironment::midi().clearSent();
        return packets;
    }

    std::unique_ptr<SimulatedInstrument> synth;
};
