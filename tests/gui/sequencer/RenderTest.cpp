// The sequencer's windows drawn with the real pictures, into PNG files in the
// build folder, so that they can be looked at.

#include "core/app/Declaration_Module.h"
#include "core/app/Pref_Module.h"
#include "core/midi/Declarations.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/sequencer/Seq_Module.h"
#include "editor/EditX.h"
#include "editor/FlashSQ.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqlibWin.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

QString buildFile(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absoluteFilePath(name);
}

// A program with a sequence in every track: a rising line, a melody in notes,
// markers and a chord pattern.
void showProgram()
{
    auto p = std::make_shared<MH_Program>();
    p->INITIALIZE();
    QByteArray& b = *p->Data;
    for (int s = 0; s < 16; ++s) {
        b[120 + s] = char(8 * s);
        b[136 + s] = char(48 + 2 * ((s * 5) % 12));
        b[152 + s] = char(s % 4 == 3 ? 126 : 20 + 6 * s);
        b[168 + s] = char((s % 3) * 14 + 60);
    }
    b[120 + 15] = char(127);
    b[101] = 0;
    b[102] = 1; // track 2 plays oscillator 1's pitch: note names
    b[95] = 120;
    b[100] = 1;
    b.replace(184, 16, "Seq Demo        ");
    Declaration_Module::EVL_EDIT = p;
    p->Display();
}

} // namespace

TEST(SequencerRender, PanelWindowsAndTemplatesAreWrittenToPictures)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declaration_Module::GetSkinColor();
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    Pref_Module::Pref_Control[0] = 1;
    EditX& editor = EditX::instance();
    editor.SQ->SetInitial();
    editor.SQ->show();
    showProgram();
    editor.SQ->SelectSteps(2, 4, 9, true);
    ASSERT_TRUE(editor.SQ->grab().save(buildFile(QStringLiteral("sequencer-panel.png"))));

    editor.SQ->resize(920, 536);
    editor.SQ->ScaleMe(0.8f);
    ASSERT_TRUE(editor.SQ->grab().save(buildFile(QStringLiteral("sequencer-panel-0.8.png"))));
    editor.SQ->resize(1150, 670);
    editor.SQ->ScaleMe(1.0f);

    editor.SQ->FlashMe(2);
    ASSERT_TRUE(FlashSQ::instance().grab().save(buildFile(QStringLiteral("sequencer-zoom-track-2.png"))));
    editor.SQ->FlashMe(1);
    ASSERT_TRUE(FlashSQ::instance().grab().save(buildFile(QStringLiteral("sequencer-zoom-track-1.png"))));

    Seq_Module::SeqFunSeq = 1;
    SeqFun& functions = SeqFun::instance();
    functions.Event_Activate();
    functions.List2->SetListIndex(2);
    ASSERT_TRUE(functions.grab().save(buildFile(QStringLiteral("sequencer-functions.png"))));
    ASSERT_TRUE(editor.SQ->grab().save(buildFile(QStringLiteral("sequencer-panel-functions.png"))));

    SeqEdit& steps = SeqEdit::instance();
    steps.ShowMe(0, 1);
    steps.ChangeStepNo(5);
    ASSERT_TRUE(steps.grab().save(buildFile(QStringLiteral("sequencer-step-editor.png"))));

    SeqlibWin& templates = SeqlibWin::instance();
    templates.show();
    Seq_Module::AddFromEditBuffer();
    templates.LBGrid->SetListIndex(1);
    ASSERT_TRUE(templates.grab().save(buildFile(QStringLiteral("sequencer-templates.png"))));
}
