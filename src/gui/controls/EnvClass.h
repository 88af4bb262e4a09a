#pragma once
// The envelope graph: one envelope (attack, decay, sustain, release) drawn as
// a line through five points into an off-screen picture. Point 1 ends the
// attack, point 2 the decay (its level is the sustain), point 3 the sustain
// stretch and point 4 the release. Each point's horizontal value is its
// distance from the previous point, so positions add up from the left.

#include <QImage>
#include <QWidget>
#include <array>

class EnvClass : public QWidget {
    Q_OBJECT
public:
    explicit EnvClass(QWidget* parent = nullptr);

    static constexpr int POINTS = 13;

    std::array<long long, POINTS> ValueX{}; // horizontal value of each point
    std::array<long long, POINTS> ValueY{}; // level of each point, less offset
    std::array<long long, POINTS> XX{};     // pixel position in the graph picture
    std::array<long long, POINTS> YY{};
    long long NumberOfLines = 3;
    float Scale = 0;                         // pixels per value unit
    long long MaxX = 127;
    long long MinY = 0;
    long long MaxY = 127;
    long long offset = 0;
    long long Eleft = 0;                     // the graph picture inside the control, unscaled
    long long ETop = 0;
    long long EWidth = 0;
    long long EHeight = 0;
    float ScaleWN = 1.0f;
    long long TypeX = 0;                     // which envelope, for the host
    long long Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;     // attack, decay, sustain, release
    long long NRPN1 = 0, NRPN2 = 0, NRPN3 = 0, NRPN4 = 0;
    QImage SLF;                              // the graph picture

    void Initialize(long long left, long long top, long long width, long long height);
    void InitializePar(long long attack, long long decay, long long sustain, long long release);
    void InitializeNR(long long attack, long long decay, long long sustain, long long release);
    void ScaleMe(float factor);
    void setBounds(long long left, long long top, long long width, long long height);

    void SetValueX(long long point, long long value);
    void SetValueY(long long point, long long value);
    // Type 0 attack, 1 decay, 2 sustain (taken only within MinY..MaxY),
    // 3 release; any other type stores nothing. Always repaints.
    void SetValue(long long type, long long value);
    void SetValueS(long long attack, long long decay, long long sustain, long long release);

    // The four values the graph shows.
    long long attack() const { return ValueX[1]; }
    long long decay() const { return ValueX[2]; }
    long long sustain() const { return ValueY[2] + offset; }
    long long release() const { return ValueX[4]; }

    void PaintMeP();
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
};
