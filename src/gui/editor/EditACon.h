#pragma once
// The program panel: the drawn front panel of the instrument with every sound
// parameter of the edit buffer. It keeps one off-screen picture of the whole
// panel (background, section boxes and captions, the model's logos and LCD,
// and the picture of each parameter control 0-110), copies it to the screen,
// hit-tests the controls and forwards presses, drags, releases and wheel steps
// to the one under the pointer. Over the picture stand its own child
// controls: the three envelope graphs, the two link LEDs and the head labels.
//
// The editor's panel draws the shared parameter controls of
// Module_GenSupport::ParV, which the editor's scaling sizes. The section zoom
// window's panel keeps copies of its own at factor 1, so that it never draws
// or hit-tests a control at the editor's geometry: every value reaches both
// through Par_SetValue, and a change made on either takes the one outgoing road.

#include "core/base/EditorView.h"
#include "core/program/ProgramLayout.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <array>
#include <memory>

class EnvClass;
class KelLed;
class KelVirCont;
class PanelLabel;

class EditACon : public QWidget, public ProgramPanelView {
    Q_OBJECT
public:
    // The panel shows the parameter indices 0 to this one, on every model.
    static constexpr long long LAST_CONTROL = ProgramLayout::HIGHEST_PANEL_CONTROL;

    enum class Controls {
        Shared, // the editor's panel: the descriptors of Module_GenSupport::ParV
        Own,    // a zoom window's panel: copies of its own, at factor 1
    };

    explicit EditACon(QWidget* parent = nullptr, Controls controls = Controls::Shared);
    ~EditACon() override;

    // Decodes the panel's background and the model's pictures ahead of the
    // first panel, while nothing waits for them (the splash is on screen).
    static void PrefetchBackground();
    // Forgets the decoded background, as a new process starts; the test
    // programs call it between tests, the program never does.
    static void ResetForTest();

    // The factor the panel's elements are laid out and drawn for.
    float ScaleWN = 1.0f;
    // The off-screen picture of the whole panel, and the size it was made for.
    // Premultiplied 32-bit; once opaque and painted, in the layout without
    // alpha where that is what the screen holds.
    QImage BUFF;
    long long gWidth = 0;
    long long gHeight = 0;
    // The control the last press went to, and the last pointer position.
    long long CurControl = -1;
    long long msX = 0;
    long long msY = 0;

    // Child controls, in their creation (stacking) order.
    PanelLabel* CurSndT = nullptr; // program name
    EnvClass* Env0 = nullptr;      // filter envelope
    EnvClass* Env2 = nullptr;      // envelope 3
    EnvClass* Env1 = nullptr;      // amplifier envelope
    PanelLabel* CurSndC = nullptr; // category
    PanelLabel* CurSndN = nullptr; // bank and program number
    KelLed* ParSyncE = nullptr;    // envelope link
    KelLed* ParSyncO = nullptr;    // oscillator link

    // The open handling: factor 1, set-up, child places, size 1150 x 670, and
    // the first whole drawing.
    void Open_Mac();
    // The link LEDs (off) and the graphs' parameters and NRPNs for the model.
    void SetInitial();
    // Moves and sizes the panel; only the bounds that change are written.
    void setBounds(long long left, long long top, long long width, long long height);
    // Rescales every element for the factor; nothing when it is the panel's.
    void ScaleMe(float factor);
    void ScaleMe_Mac(float factor);

    // The parameter control this panel draws for index 0-110, else null.
    KelVirCont* Control(long long index) const;
    // The first control 0-110 whose rectangle strictly holds the point, else -1.
    long long FindControl(long long x, long long y) const;
    // The section 1-10 under the panel point (at the panel's factor), else -1.
    long long FindFlash(long long x, long long y) const;
    // Fills the section zoom window from the edit buffer and shows it on the
    // section (1-10; any other does nothing).
    void FlashMe(long long section);

    // Draws the whole panel into BUFF at the panel's factor.
    void PaintBUFF();
    // Repaint requests, without drawing anything.
    void reDraw(bool erase) override;
    void reDrawRect(long long left, long long top, long long width, long long height, bool erase);
    // Repaints what was drawn into BUFF without a repaint of its own since the
    // last repaint request (the controls of a whole program shown), and only that.
    void ShowDrawn();

    // ProgramPanelView: a parameter value shown (index 0-199; any other does
    // nothing), the graphs, the head labels.
    void Par_SetValue(long long index, long long value, bool send, bool refresh) override;
    void SetEnvelopeStage(int graph, long long type, long long value) override;
    void ShowEnvelope(int graph, long long attack, long long decay, long long sustain,
                      long long release) override;
    void SetHead(const QString& name, const QString& category, const QString& number) override;

    // Releases on the head labels: the program name opens the rename dialog
    // on the edit buffer, the category the category menu for it.
    void CurSndT_MouseUp();
    void CurSndC_MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    EnvClass* graph(int index) const;
    // Copies one control's picture into BUFF and, with refresh, repaints it.
    void showControl(long long index, bool refresh);
    // The head labels' places and faces at the panel's factor.
    void placeLabels();
    // A panel with its own controls copies the shared descriptors anew when
    // the table was made again since (another model).
    void takeOwnControls() const;

    // What BUFF shows of each control: the picture's cache key and where it
    // lies, so that a picture already there is not drawn again. BUFF shows
    // each one as a whole drawing of the panel does, later indices over
    // earlier ones where they overlap.
    struct Drawn {
        qint64 picture = 0;
        QRect place;
        bool operator==(const Drawn&) const = default;
    };
    static Drawn drawnOf(const KelVirCont& c);
    // Draws a control's picture into BUFF, and again the later controls
    // whose pictures it covers in part.
    void drawIntoBuff(long long index, const KelVirCont& c, const Drawn& drawn);
    std::array<Drawn, LAST_CONTROL + 1> inBuff_{};
    // Drawn into BUFF since the last repaint request, not yet repainted.
    QRegion drawnSince_;
    // BUFF is opaque all over: its ground covered it whole.
    bool buffOpaque_ = false;

    Controls controls_;
    mutable std::array<std::unique_ptr<KelVirCont>, LAST_CONTROL + 1> own_;
    mutable unsigned long long ownVersion_ = ~0ull;
    bool pressTaken_ = false;            // the control took the press: drags and release follow
    Qt::MouseButton pressButton_ = Qt::NoButton;
};
