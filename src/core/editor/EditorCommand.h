#pragma once
// The command codes of the editor's drawn buttons and LEDs: each control
// carries one in its CommandFlag and hands it to ModuleNew::SendCommandMessage.
// The codes of the sequencer panel's per-track buttons are the base plus the
// track 0-3. A code that no control carries does nothing.

enum class EditorCommand : long long {
    Send = 70,            // toolbar "SEND"
    Receive = 71,         // toolbar "RECEIVE"
    DrawMode = 74,        // toolbar "Draw Mode"
    ShowProgram = 97,     // "SEQUENCER" button while it reads "VOICE"
    ShowSequencer = 98,   // "SEQUENCER" button from the first panel switch on
    Write = 104,          // toolbar "WRITE"
    Globals = 106,        // toolbar "GLOBALS"
    Functions = 300,      // + track: the sequencer panel's "Functions"
    Reset = 400,          // + track: "Reset"
    Edit = 500,           // + track: "Edit"
    Genetics = 504,       // toolbar "GENETICS": a code of its own, clear of track 4's "Edit"
    Morpher = 505,        // toolbar "MORPHER"
    LinkOscillators = 600, // LED "Adj Osc 1+2"
    LinkEnvelopes = 601,  // LED "Adj  All Env"
    SequenceTemplates = 700, // toolbar "Seq Template"
    XYPad = 741,          // toolbar "X-Y PAD"
    Snapshot = 800,       // toolbar "SNAP"
};

constexpr long long code(EditorCommand command)
{
    return static_cast<long long>(command);
}

namespace ModuleNew {

// The editor's command dispatcher: the drawn buttons and LEDs send their
// command codes here (EditorCommand). index and x are not read; value is the
// LED's new state, read by the link commands 600 and 601 only (on while not
// 0). A code without a command does nothing.
void SendCommandMessage(long long index, long long command, long long x, long long value);
// The panel switch behind EditX.SwitchPanels: 97 shows the program panel, 98
// the sequencer panel with the program panel as a miniature over it, each laid
// out anew at the editor's factor; any other mode does nothing.
void SwitchPrgSeq(long long mode);

} // namespace ModuleNew
