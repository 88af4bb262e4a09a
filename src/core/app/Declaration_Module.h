#pragma once
// File names per model, the panel colour and the knob film, and the settings files.

#include "core/app/ReadWrite.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace Declaration_Module {

QString INI_File_Name();  // "zizadeze.ini"
QString Data_File_Name(); // the application data file of the model
QString MIDI_File_Name(); // the MIDI settings file of the model
QString PREF_File_Name(); // "zuvprf.ini"

// Background of the editor panels, the parameter controls and the LEDs.
extern QColor PanelColor;
// The knob film: 61 frames of 48 x 48 pixels in one row, frame n at x = 49 n.
extern QImage KnobFilmImage;

// Two free lines of the general settings file, carried from one run to the next.
extern QByteArray CubasePatchFileName;
extern QByteArray CakePatchFileName;
// The editor shows its wooden side panels (every model but the Desktop).
extern bool WoodON;
// A snapshot sent as the edit buffer is also shown in the editor.
extern bool LIVEEDIT;
// The width of one wooden side panel at the editor's factor 1.
constexpr long long Wood_Width = 33;
// The sequencer panel's pen mode chosen last: 0 "Sliders", 1 "Pen".
extern long long GrMode;
// 1 while the sequencer functions window is open (from its activation to its close).
extern long long SeqFun_Win;

// Sets the knob film from the picture pack and the panel colour.
void GetSkinColor();

// Reads or rewrites the general settings file.
void ReadWriteIni(ReadWrite mode);
// Rewrites the general settings file with the model that the next start is to
// use; this run keeps the model it started with, and every later rewrite in
// this run (the one at quit) stores the chosen one.
void StoreNextModel(long long model);
// Reads or rewrites the MIDI settings file of the model.
void ReadWriteMIDI(ReadWrite mode);
// Puts back what this module keeps for the rest of the run as a new process
// has it; the test programs call it between tests, the program never does.
void ResetIniForTest();
void ResetMIDIForTest();

} // namespace Declaration_Module
