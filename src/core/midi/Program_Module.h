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
// box. While a received packet is taken apart, the boxes of its short dumps
// are held: once it is taken apart, one box tells the burst (the first dump,
// and how many more came with it). Holds nest; the outermost release shows.
void HoldShortDumps();
void TellShortDumps();

// The sequencer zoom window's panel takes the edit buffer's sequencer: its
// eight controls, the tracks' key modes and the 64 steps, nothing sent, and is
// repainted once. Desktop and Keyboard (also the x4's) byte indices.
void Display_FlashSQDK();
void Display_FlashSQKB();

} // namespace Program_Module
