#pragma once
// One sequencer track of 16 steps, owned by a sequencer panel. It keeps the
// step values, draws each step into a picture of its own and records where
// that picture belongs on the panel; the panel composes the pictures.
//
// Step values 0-125 are notes or levels; 126 ("RST") and, on track 1 only,
// 127 ("OFF") are markers. In key mode the values are shown as note names.

#include <QImage>
#include <QString>
#include <array>

class SeqClass {
public:
    static constexpr int STEPS = 16;

    float ScaleWN = 1.0f;
    bool Quantized = false;      // values are made even when set
    long long DrawMode = 0;
    long long SeqIndex = 0;      // track 0-3
    long long CurrentCnt = 0;    // the step the last press hit, -1 for none
    long long StepWidth = 28;
    std::array<long long, STEPS> xValue{};
    std::array<bool, STEPS> Selected{};
    bool KeyMode = false;        // values shown as note names; the note picker is offered
    long long Left = 0;
    long long Top = 0;
    long long Height = 0;
    long long Width = 0;
    std::array<QImage, STEPS + 1> SliderP;
    std::array<long long, STEPS> SliderLeft{};
    long long SliderTop = 0;

    void InitializeMe();
    void ScaleMe(float scale);
    void setBounds(long long left, long long top, long long width, long long height);
    // Clamps the value to the track's range (0-127 on track 1, 0-126 on the
    // others), makes it even when quantised, stores and redraws the step; with
    // send the stored value goes out as the step's parameter change.
    void SetValue(long long step, long long value, bool send);
    void SetValueS(const std::array<long long, STEPS>& values, bool send);
    static long long QuantizeMe(long long value);
    // With key mode on, opens the note picker for the current step.
    void PopPianoKey();

    // The text a step value is shown with: a note name in key mode, else the number.
    static QString StepText(long long value, bool keyMode);

    void PaintME(long long step);
    void RePaint();
};
