#pragma once
// The step editor, "Sequencer Edit": the 16 steps of one sequencer track of
// the edit buffer, each with a scroll bar, a step button that selects it and
// its value below. A piano key, or a note received from the instrument's
// keyboard, enters a note into the selected step; arrows move the whole track
// by a semitone or an octave. Every accepted value goes out as the step's
// parameter change, so the sequencer panels, the edit buffer and the
// instrument follow. Closing destroys the window; the next opening makes a
// new one.
//
// A step value 2 x n stands for note n.

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

class StepEditorView;

class GrandPiano_Class;
class LittleArrows;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

// A plain drawn surface of the window: it paints and answers the mouse
// through the window's handlers, with its index in its set.
class SeqEditCanvas : public QWidget {
    Q_OBJECT
public:
    SeqEditCanvas(QWidget* parent, long long index);
    long long Index;
    std::function<void(QPainter&, SeqEditCanvas&)> onPaint;
    std::function<bool(long long x, long long y)> onMouseDown;
    std::function<void(long long x, long long y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressTaken_ = false;
};

class SeqEdit : public QWidget {
    Q_OBJECT
public:
    // The one window, made (and shown) when none exists.
    static SeqEdit& instance();
    static bool exists();
    // The core's step-editor view on this window; GuiViews::InstallAll installs it.
    static StepEditorView& View();

    static constexpr int STEPS = 16;
    // The left edges of the step buttons and value boxes, and of the scroll bars.
    static constexpr std::array<int, STEPS> STEP_LEFTS = {67,  112, 157, 202, 254, 299, 344, 389,
                                                          441, 486, 531, 576, 628, 673, 718, 763};
    static constexpr std::array<int, STEPS> SLIDER_LEFTS = {81,  122, 167, 212, 264, 309, 354, 399,
                                                            451, 496, 541, 586, 638, 683, 727, 772};

    long long SeqN = 0;      // track 0-3
    long long Cur_Pos = 0;   // selected step 0-15
    std::array<long long, STEPS> StepVal{};
    long long transp = 0;    // the piano's octave shift, 0-5
    long long KeyOffset = 0; // octaves added to received notes, -4 to +4
    bool GO_NOT = false;     // a step change is shown but not sent
    std::array<bool, 2> ButO_Down{};
    QImage BUFF;

    // Controls.
    GrandPiano_Class* GrandP = nullptr;
    std::array<SeqEditCanvas*, 2> ButO{};
    std::array<SeqEditCanvas*, STEPS> ButS{};
    SeqEditCanvas* KBar = nullptr;
    SeqEditCanvas* NBar = nullptr;
    std::array<SeqEditCanvas*, STEPS> ButN{};
    QPushButton* PushButton1 = nullptr;
    LittleArrows* TransS = nullptr;
    LittleArrows* TransO = nullptr;
    QComboBox* OfsKey = nullptr;
    QLabel* StaticText1 = nullptr;
    QCheckBox* AutoI = nullptr;
    std::array<QScrollBar*, STEPS> SlidS{};

    // Opens the window on track 0-3 of the edit buffer, nothing sent; step 1
    // is selected. The first argument is not used.
    void ShowMe(long long first, long long track);
    // A received note goes into the selected step; with "Auto Increment"
    // ticked the next step is selected.
    void ChangeByKey(long long note);
    void ChangeStepNo(long long step);
    // A value 0-127 for step 0-15: shown, marked on the piano and, unless
    // GO_NOT, sent once. Another value or step changes nothing.
    void ChangeStepVal(long long step, long long value);
    // Moves the piano's octave shift within 0-5.
    void ChangeTrans(long long delta);
    // Moves every step by d when the lowest and highest values allow it.
    void Transpose(long long d);

    // The step button's caption: the note a value stands for, "RST" and "OFF"
    // for the panel's markers.
    static QString StepCaption(long long value);
    // The piano key that marks a value under the octave shift, -1 for none.
    long long MarkKey(long long value) const;

    // Handlers.
    void GrandP_Key_ON(long long key);
    void SlidS_ValueChanged(long long step);
    void OfsKey_Change();
    void PaintBUFF();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SeqEdit();
    ~SeqEdit() override;
    void CreateControls();
    void ButS_Paint(QPainter& g, long long step, int w, int h);
    void remark();

    bool settingSlider_ = false;
};
