#pragma once
// The sound editor as the program starts it, for the benchmarks that time
// what a musician does on it: the program's start-up as far as the editor,
// once per run (the Desktop named in the general settings, so that the model
// question does not come up; the factory banks, the knob film, the editor
// window on screen); and, before each such benchmark, the editor put back as
// that start-up leaves it, since other benchmarks of the same run resize it,
// switch its panel, open its zoom windows, rebuild the parameter table or
// replace the knob film, and what a step costs must not depend on which of
// them ran before.

#include "core/app/App.h"
#include "core/app/Declaration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/base/Flags.h"
#include "core/editor/PanelScaling.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "sequencer/SeqAE.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <vector>

// Bank A as the start-up loaded it: the programs the benchmarks show, whatever
// other benchmarks have put in bank memory since.
inline std::vector<QByteArray>& startPrograms()
{
    static std::vector<QByteArray> programs;
    return programs;
}

inline bool startEditor(benchmark::State& state)
{
    static bool started = false;
    if (!started) {
        started = true;
        QFile ini(NewRejModule::app_App_Path() + Declaration_Module::INI_File_Name());
        if (ini.open(QIODevice::WriteOnly)) {
            for (int n = 0; n < 49; ++n)
                ini.write("\n");
            ini.write("37\n");
        }
        ini.close();
        App::Event_Open();
        for (const ProgramRef& program : Declaration_Module::ZUV_PROG[0])
            if (program)
                startPrograms().push_back(program->GetData());
        EditX& editor = EditX::instance();
        editor.EA->SetInitial(); // the window may have been made before the model was known
        editor.show();
        QCoreApplication::processEvents(); // exposed and painted once, as on screen
    }
    if (ModuleNew::ZUVOV_MODEL != ModuleNew::MODEL_DESKTOP || Declaration_Module::KnobFilmImage.isNull()
        || startPrograms().empty()) {
        state.SkipWithError("no Desktop start-up: is there a Resources folder beside bin/?");
        return false;
    }
    return true;
}

// The editor as the start-up leaves it: the Desktop at its designed size with
// the program panel in front, the sequencer panel not yet drawn, the zoom
// windows and both links off, the start-up's knob film and parameter table,
// the first factory program shown and painted, and no request of its own
// waiting in the MIDI output.
inline void restoreEditor()
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declaration_Module::WoodON = false;
    Declarations::GONOT = false;
    ModuleNew::SYNCosc = false;
    ModuleNew::SYNCenv = false;
    Declaration_Module::GetSkinColor();
    New_Fun_Module::Construct_MH();
    EditX& editor = EditX::instance();
    if (editor.Panel_Mode == PanelMode::Sequencer)
        editor.SwitchPanels();
    // The sequencer panel as before its first showing: it draws nothing
    // into a picture it has not made yet.
    editor.SQ->hide();
    editor.SQ->BUFF = QImage();
    editor.SQ->gWidth = 0;
    editor.SQ->gHeight = 0;
    if (FlashEA::exists())
        FlashEA::instance().hide();
    if (FlashSQ::exists())
        FlashSQ::instance().hide();
    ModuleNew::Win_FlashEA = false;
    ModuleNew::Win_FlashSQ = false;
    editor.EA->SetInitial();
    editor.show();
    const int menu = editor.menuWidget() ? editor.menuWidget()->sizeHint().height() : 0;
    editor.resize(PanelScaling::DESIGN_WIDTH, PanelScaling::DESIGN_HEIGHT + menu);
    QCoreApplication::processEvents();
    MH_Program& edit = *Declaration_Module::EVL_EDIT;
    edit.SetData(startPrograms().front());
    edit.Display(false);
    QCoreApplication::processEvents();
    editor.Timer1->stop();
}
