#pragma once
// What the three global settings windows (GlbDK, GlbKB, GlbX4) share: a fixed
// form of value controls addressed by global index, the window events, and the
// handlers that pass a changed value to the global settings of the core.
//
// The window holds no values of its own: every value lives in the core's
// global block. The core puts stored and received values into the controls
// (through the globals view, while the window is open) with GONOT set, and
// every change handler does nothing while GONOT is set, so a value shown by
// the program is never sent back.

#include "core/globals/GlobalTable.h"

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class GlobalsWindow : public QDialog {
    Q_OBJECT
public:
    ~GlobalsWindow() override;

    // The window between its open and its close event, or none.
    static GlobalsWindow* Current();

    // The control sets: VS (sliders), qSc (pop-ups) and qSk (check boxes) and
    // the value labels Qsp by global index, the caption labels SText by their
    // own number; none where the window has no such member.
    QSlider* VS(long long index) const;
    QComboBox* qSc(long long index) const;
    QCheckBox* qSk(long long index) const;
    QLabel* Qsp(long long index) const;
    QLabel* SText(long long number) const;
    // "OK" in every window; "Get" in the Keyboard and x4 windows only.
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;

    // Shows the window, brings it to the front and makes it the active window.
    void ShowMe();
    // Whether the window has been closed (its instance is being discarded).
    bool Closed() const { return closed_; }

    // Window events.
    // The stored values into the controls; runs once, right after creation.
    void Event_Open();
    // Each time the window becomes the active window: the keyboard focus to
    // the window itself, and a fresh global dump requested.
    void Event_Activate();
    void Event_Close();
    // A typed key: true when the computer-keyboard note player took it.
    bool Event_KeyDown(const QString& key);
    void PushButton1_Action();
    void PushButton2_Action();

    // Value handlers, one per control set; each reads the control of the index.
    void VS_ValueChanged(long long index);
    void qSc_Change(long long index);
    void qSk_Action(long long index);
    // Fills a pop-up's rows, once, when it is created.
    void qSc_Open(long long index);

protected:
    struct Place {
        int left, top, width, height;
    };
    enum class Shown { Visible, Hidden, HiddenDisabled };
    // One value control: its kind comes from the model's global table.
    struct ValueControl {
        int index;
        Place at;
        int atCreation;      // a slider's position when it is made
        QString caption;     // a check box's own text
        Shown shown;
    };
    static ValueControl Slider(int index, Place at, int atCreation, Shown shown = Shown::Visible)
    {
        return {index, at, atCreation, QString(), shown};
    }
    static ValueControl PopUp(int index, Place at, Shown shown = Shown::Visible)
    {
        return {index, at, 0, QString(), shown};
    }
    static ValueControl CheckBox(int index, Place at, const QString& caption, Shown shown = Shown::Visible)
    {
        return {index, at, 0, caption, shown};
    }
    struct Label {
        int number;          // SText: its own number; Qsp: its slider's index
        QString text;        // SText only: Qsp reads "0" at creation
        Place at;
        Shown shown;
    };
    static Label Caption(int number, const QString& text, Place at, Shown shown = Shown::Visible)
    {
        return {number, text, at, shown};
    }
    static Label ValueLabel(int index, Place at, Shown shown = Shown::Visible)
    {
        return {index, QString(), at, shown};
    }
    struct Form {
        int width, height;
        std::vector<ValueControl> controls;
        std::vector<Label> captions; // SText, left-aligned
        std::vector<Label> values;   // Qsp, centred, "0" at creation
        Place ok;
        bool hasGet;
        Place get;
        // Sliders whose value label the slider handler writes.
        std::vector<int> labelledSliders;
        // Unticking check box 10 or 11 asks first.
        bool asksBeforeUntick;
    };

    GlobalsWindow(const Form& form, const PGlobals_Module::GlobalTable& table);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void fitTexts();
    void applyShown(QWidget* w, Shown shown);
    void connectHandlers();
    // The Local Control question; true when the box is to stay on.
    bool keepsOn(const QString& caption);

    const Form& form_;
    const PGlobals_Module::GlobalTable& table_;
    std::array<QSlider*, PGlobals_Module::GLOBAL_COUNT> vs_{};
    std::array<QComboBox*, PGlobals_Module::GLOBAL_COUNT> qsc_{};
    std::array<QCheckBox*, PGlobals_Module::GLOBAL_COUNT> qsk_{};
    std::array<QLabel*, PGlobals_Module::GLOBAL_COUNT> qsp_{};
    std::vector<QLabel*> stext_;
    bool closed_ = false;
};
