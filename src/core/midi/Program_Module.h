#pragma once
// Current bank and program, bank reception state and program selection.

#include "core/base/CurrentProgram.h"

#include <QByteArray>

namespace Program_Module {

// True while bulk reception runs.
extern bool Receive_ON;
// True while the step editor window is open.
extern bool SeqEdit_Win;

// Selects a program on the instrument and asks for its dump; -1 does nothing.
void SelectPrg(long long bank, long long program);
// One complete received program dump, F0 to F7.
void Sound_Dump(const QByteArray& message);
// One complete received edit-buffer dump, F0 to F7.
void Panel_Dump(const QByteArray& message);

// A program or edit-buffer dump too short to hold a program is shown in a
// box. The box is opened once the event loop has taken in what arrived
// together: one box tells the burst (the first dump, and how many more came
// with it), however the burst was split into packets.
// True while short dumps wait for their box.
bool ShortDumpsWaiting();

// The sequencer zoom window's panel takes the edit buffer's sequencer: its
// eight controls, the tracks' key modes and the 64 steps, nothing sent, and is
// repainted once. Desktop and Keyboard (also the x4's) byte indices.
void Display_FlashSQDK();
void Display_FlashSQKB();

} // namespace Program_Module
