#pragma once
// The step sequencer panel: four tracks of 16 steps, three drawn buttons per
// track ("Functions", "Reset", "Edit") and eight parameter controls of its
// own (the four track destinations, tempo, clock divide, sequencer trigger
// and the sequencer switch). It composes the background, the title areas,
// the controls' pictures and the tracks' step pictures into one off-screen
// picture, BUFF, and the paint event only copies that to the screen; presses,
// drags, releases and wheel turns over a track or control are forwarded to it.
//
// The panel exists twice: on the sound editor window (scaled with it) and on
// the sequencer zoom window. Geometry is given in design units (the panel is
// 1150 by 670 of them) times ScaleWN.

#include "core/base/EditorView.h"
#include "core/params/KelVirCont.h"
#include "sequencer/SeqClass.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "controls/ControlSupport.h"

class KelBut;

// The elements of ParS are those of SequencerPanelView: 0-3 the track
// destinations, then TEMPO, CLOCK_DIVIDE, TRIGGER and SEQUENCER.
class SeqAE : public QWidget, public SequencerPanelView {
    Q_OBJECT
public:
    static constexpr long long DESIGN_WIDTH = 1150;
    static constexpr long long DESIGN_HEIGHT = 670;
    // Design tops of the four tracks; each row of the panel is 165 high.
    static constexpr std::array<long long, 4> TRACK_TOPS = {2, 167, 332, 497};
    // Hit codes of FindControl besides the controls 0-7.
    static constexpr long long HIT_TRACK = 1000;
    static constexpr long long HIT_STRIP = 1010;

    explicit SeqAE(QWidget* parent = nullptr);
    // Forgets the decoded background, as a new process starts; the test
    // programs call it between tests, the program never does.
    static void ResetForTest();
    ~SeqAE() override;

    // What the sequencer's windows reach in the editor, which holds the panel
    // and stands above it, set in GuiViews::InstallAll.
    struct Installed {
        // The editor window's panel (the window is made on first reference),
        // whose steps the functions window selects and over whose window it
        // opens.
        std::function<SeqAE&()> EditorPanel;
        // The sequencer zoom window cut to track 1-4 and shown.
        std::function<void(long long track)> ShowZoom;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("EditorPanel", EditorPanel);
            f("ShowZoom", ShowZoom);
        }
    };
    static Installed& Hooks();

    float ScaleWN = 1.0f;
    std::array<std::unique_ptr<KelVirCont>, 8> ParS;
    // The hit code of the last press that hit a track or control.
    long long CurControl = -1;
    std::unique_ptr<SeqClass> SeqC0;
    std::unique_ptr<SeqClass> SeqC1;
    std::unique_ptr<SeqClass> SeqC2;
    std::unique_ptr<SeqClass> SeqC3;
    QImage BUFF; // null until the panel first paints
    // The panel size the paint event last made BUFF for; 0 until the first paint.
    long long gWidth = 0;
    long long gHeight = 0;
    // The pointer position of the last move with no button down: the wheel acts there.
    long long msX = 0;
    long long msY = 0;
    // The per-track buttons; index = track 0-3.
    std::array<KelBut*, 4> FunBut{};
    std::array<KelBut*, 4> ResetBut{};
    std::array<KelBut*, 4> EditBut{};

    // Track 0-3, else null.
    SeqClass* track(long long t) const;

    // Makes the eight controls for the selected model: the parameter indices,
    // captions and destination menus of its program layout, the ranges of its
    // parameter table.
    void SetInitial();
    void SetParametersDK();
    void SetParametersKB();

    void setBounds(long long left, long long top, long long width, long long height);
    // The editor left its sequencer view: the editor's panel shows no
    // selection, and the functions window is hidden while it is open.
    void CloseMe();
    // The pop-up "Sliders" / "Pen" at the screen point; the choice sets the
    // drawing mode of the four tracks.
    void SelectPenMode(long long x, long long y);
    // Lays the controls, tracks and buttons out for a new scale and asks for
    // one repaint; the same scale again does nothing.
    void ScaleMe(float scale);

    // The first control 0-7 whose rectangle strictly holds the point, else
    // 1000 + track for a track's step area, 1010 + track for the strip 6
    // design units high below a track, else -1.
    long long FindControl(long long x, long long y) const;
    // The track row 1-4 of a contextual click, else -1.
    long long FindFlash(long long x, long long y) const;
    // Fills the zoom window's panel from the edit buffer and shows it on track 1-4.
    void FlashMe(long long track);

    // Sets control element 0-7 through KelVirCont::setValue, draws it into
    // BUFF and, with redraw, asks for its rectangle to be repainted. Another
    // element changes nothing.
    void Par_SetValue(long long element, long long value, bool send, bool redraw) override;
    // Step 0-63 (16 per track): the track stores the value (sending it with
    // send), the step is drawn into BUFF and, with redraw, its rectangle is
    // repainted. Another step changes nothing.
    void Seq_SetValue(long long step, long long value, bool send, bool redraw) override;
    bool KeyMode(long long track) const override;
    void SetKeyMode(long long track, bool on) override;
    std::array<long long, STEPS> Steps(long long track) const override;
    void SetSteps(long long track, const std::array<long long, STEPS>& values, bool send) override;
    // Draws the 16 step pictures of track 0-3 into BUFF as they are and asks
    // for the track to be repainted.
    void RefreshSeq(long long track) override;
    // Track 0-3, or all four for -1: steps first to last become its selection
    // (none with on false), drawn brighter; the panel is repainted.
    void SelectSteps(long long track, long long first, long long last, bool on);

    // Draws the whole of BUFF: background, title areas, titles, controls, steps.
    void PaintBUFF();
    // Repaint requests; neither draws anything itself.
    void reDraw(bool erase) override;
    void reDrawRect(long long x, long long y, long long width, long long height, bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Lays out the eight controls for the Desktop, the Keyboard or the x4.
    void setParameters(long long model);
    KelVirCont* control(long long element) const;
    void drawStep(const SeqClass& t, long long s);
    void drawControl(const KelVirCont& c);
    void showStep(const SeqClass& t, long long s);
    void showControl(const KelVirCont& c);
    void placeButtons();
    // The background at the panel's scale, made once per scale.
    const QImage& background();

    bool pressTaken_ = false;
    ControlSupport::WheelNotches wheel_;
    QImage scaledBackground_;
    float backgroundScale_ = 0.0f;
};
