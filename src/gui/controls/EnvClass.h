#pragma once
// The envelope graph editor: one envelope (attack, decay, sustain, release)
// drawn as a line graph with three handles the user drags. Point 1 ends the
// attack, point 2 the decay (its level is the sustain), point 3 the sustain
// stretch and point 4 the release. Each point's horizontal value is its
// distance from the previous point, so positions add up from the left. A drag
// sends each new value through the outgoing parameter change, which stores it,
// redraws every graph that shows it (this one too) and sends the NRPN.

#include <QImage>
#include <QWidget>
#include <array>

class EnvClass : public QWidget {
    Q_OBJECT
public:
    // The open event: a 200 x 58 graph picture at (10, 10), with background
    // and grid, painted once.
    explicit EnvClass(QWidget* parent = nullptr);

    static constexpr int POINTS = 13;
    static constexpr int BOXES = 11;

    std::array<long long, POINTS> ValueX{}; // horizontal value of each point
    std::array<long long, POINTS> ValueY{}; // level of each point, less offset
    std::array<long long, POINTS> XX{};     // pixel position in the graph picture
    std::array<long long, POINTS> YY{};
    std::array<bool, BOXES> Box{};          // the point has a handle
    std::array<bool, POINTS> SkipY{};       // the point's level cannot be dragged
    long long NumberOfLines = 3;            // segments i to i + 1 for i = 0..NumberOfLines
    float Scale = 0;                        // pixels per value unit, both ways
    long long MaxX = 127;
    long long MinY = 0;
    long long MaxY = 127;
    long long offset = 0;
    long long Eleft = 0;                    // the graph picture inside the control, unscaled
    long long ETop = 0;
    long long EWidth = 0;
    long long EHeight = 0;
    float ScaleWN = 1.0f;                   // zoom factor
    bool HasBk = false;
    bool HasGrid = false;
    bool HasMidGrid = false;
    QImage SLF;                             // the graph picture
    QImage SLFbk;                           // its background
    bool Down = false;                      // a handle is held
    bool DragOn = false;
    long long DownIndex = 0;
    long long CurrentX = 0, CurrentY = 0;   // pointer at the press
    long long DValX = 0, DvalY = 0;         // the held point's values at the press
    long long xxx = 0, yyy = 0;             // pointer of the last handled drag
    long long TypeX = 0;                    // which envelope, for the host
    long long Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;     // attack, decay, sustain, release
    long long NRPN1 = 0, NRPN2 = 0, NRPN3 = 0, NRPN4 = 0;

    // Sets the graph up: picture place and size, background and grid; always
    // three segments (lines is not used).
    void Initialize(long long left, long long top, long long width, long long height, long long lines,
                    bool background, bool grid);
    void InitializePar(long long attack, long long decay, long long sustain, long long release);
    void InitializeNR(long long attack, long long decay, long long sustain, long long release);
    void ScaleMe(float factor);
    void setBounds(long long left, long long top, long long width, long long height);

    // Point 0 stays put; any value is taken.
    void SetValueX(long long point, long long value);
    // A level outside MinY..MaxY is ignored. The sustain stretch follows point 2.
    void SetValueY(long long point, long long value);
    // Send a dragged value: points 1, 2 and 4 horizontally, point 2 vertically.
    void ValueChangedX(long long point, long long value);
    void ValueChangedY(long long point, long long value);
    // Type 0 attack, 1 decay, 2 sustain, 3 release; any other type stores
    // nothing. Always repaints.
    void SetValue(long long type, long long value);
    void SetValueS(long long attack, long long decay, long long sustain, long long release);

    // The four values the graph shows.
    long long attack() const { return ValueX[1]; }
    long long decay() const { return ValueX[2]; }
    long long sustain() const { return ValueY[2] + offset; }
    long long release() const { return ValueX[4]; }

    // Paint SLF over the background picture, or on a plain ground with grid
    // and frame (for a graph without background). Over the background, a
    // picture that already shows the graph as it stands is not painted again.
    void PaintMeP();
    void PaintMe();
    // Whether SLF shows the graph as it stands (PaintMeP has painted it since
    // anything it shows last changed).
    bool PictureCurrent() const;
    void Resized();
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lines, handles and, while a handle is held, its values.
    void paintCurve(QPainter& p);
    // PaintMeP's drawing: the background, the area under the envelope, the curve.
    void paintOverBackground();

    // What PaintMeP paints SLF from.
    struct Painted {
        std::array<long long, POINTS> xx{};
        std::array<long long, POINTS> yy{};
        std::array<bool, BOXES> box{};
        long long lines = 0;
        bool down = false;
        long long held = -1; // the held point whose values are written, -1 for none
        long long heldX = 0;
        long long heldY = 0;
        qint64 background = 0;
        qint64 picture = 0;  // SLF's cache key once painted; 0: nothing known
        bool operator==(const Painted&) const = default;
    };
    Painted painting() const;
    Painted painted_;
};
