#pragma once
// One sequencer track of 16 steps, owned by a sequencer panel. It keeps the
// step values, takes the presses, drags and wheel turns the panel forwards in
// the track's own coordinates, draws each step into a picture of its own and
// records where that picture belongs on the panel; the panel composes the
// pictures and shows them.
//
// Step values 0-125 are notes or levels; 126 ("RST") and, on track 1 only,
// 127 ("OFF") are markers. In key mode the values are shown as note names.
// Geometry is in design units (the track's pixels at scale 1) times ScaleWN.

#include <QImage>
#include <QString>
#include <array>

class SeqClass {
public:
    static constexpr int STEPS = 16;
    // Design sizes: the track, a step's slot and the button band at its top.
    static constexpr long long DESIGN_WIDTH = 458;
    static constexpr long long DESIGN_HEIGHT = 158;
    static constexpr long long STEP_WIDTH = 28;
    static constexpr long long BUTTON_BAND = 15;
    // Forgets the step artwork and pictures drawn so far, as a new process
    // starts; the test programs call it between tests, the program never does.
    static void ResetForTest();

    float ScaleWN = 1.0f;
    bool Quantized = false;      // values are made even when set; nothing sets it
    long long DrawMode = 0;      // drags: 0 slider mode, 1 pen mode
    long long SeqIndex = 0;      // track 0-3
    long long CurrentCnt = 0;    // the step the last press, pen drag or wheel turn hit; -1 for none
    std::array<QString, STEPS> Caption;
    long long StepWidth = STEP_WIDTH;
    bool ButDown = false;        // the last press was on a step's button
    bool LabDown = false;
    bool SlidDown = false;       // the last press was in a step's slider zone: drags act
    std::array<long long, STEPS> bValue{}; // the value a button click put aside for the marker
    std::array<long long, STEPS> xValue{}; // the values as shown and as last sent
    std::array<bool, STEPS> Selected{};
    bool KeyMode = false;        // values shown as note names; the note picker is offered
    long long Left = 0;          // the track's rectangle in panel pixels
    long long Top = 0;
    long long Height = 0;
    long long Width = 0;
    std::array<QImage, STEPS + 1> SliderP; // each step's picture
    std::array<long long, STEPS> SliderLeft{};
    long long SliderTop = 0;

    void InitializeMe();
    // Stores the scale and the scaled size; draws nothing.
    void ScaleMe(float scale);
    void ChangeDrawMode(long long mode);
    // Places the track and draws all its steps.
    void setBounds(long long left, long long top, long long width, long long height);
    // Places the track without drawing anything.
    void Place(long long left, long long top, long long width, long long height);
    // Clamps the value to the track's range (0-127 on track 1, 0-126 on the
    // others), makes it even when quantised, stores and draws the step; with
    // send the stored value goes out as the step's parameter change (also when
    // it did not change). A step outside 0-15 changes nothing.
    void SetValue(long long step, long long value, bool send);
    // SetValue for steps 0 to 15 in order.
    void SetValueS(const std::array<long long, STEPS>& values, bool send);
    // The step whose slot holds x (borders excluded), or -1.
    long long FindIndex(long long x) const;
    static long long QuantizeMe(long long value);
    // Steps first to last (within 0-15) become the selection, or none when on is false.
    void SelectSliders(long long first, long long last, bool on);

    // Pointer input in track coordinates. A press on a step's button cycles it
    // through "RST" (and "OFF" on track 1) and back; a press below starts a
    // slider drag. Only a press that hit a step is taken.
    bool MouseDown(long long x, long long y);
    void MouseDrag(long long x, long long y);
    void MouseUp(long long x, long long y);
    // One wheel step on the step under x; always false.
    bool MouseWheel(long long x, long long y, long long delta);
    // With key mode on, opens the note picker for the current step.
    void PopPianoKey();

    // The value a pointer height gives: 143 - y / scale, limited to 0-125.
    long long HeightValue(long long y) const;
    // The text a step value is shown with: a note name in key mode, else the number.
    static QString StepText(long long value, bool keyMode);

    // Draw one step, or all, into their pictures and set their places.
    void PaintME(long long step);
    void RePaint();

private:
    static bool isStep(long long step) { return step >= 0 && step < STEPS; }
};
