#pragma once
// The preferences window: which way the mouse wheel moves values and how
// dragging turns a knob. A selection takes effect at once; the preference file
// is written when the window closes.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class PrefWin : public QWidget {
    Q_OBJECT
public:
    // The single window, created on first reference; closing it ends it.
    static PrefWin* instance();
    static bool exists();

    QTabWidget* TabPanel1() const { return TabPanel1_; }
    // index 4 or 5
    QLabel* ST(int index) const;
    // index 0 (wheel) or 1 (knob drag mode): the Pref_Control element it edits
    QComboBox* ECcom(int index) const;
    QPushButton* PushButton1() const { return PushButton1_; }

    void Event_Activate();
    void ECcom_Change(int index);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PrefWin();
    void placeOnTab();

    QTabWidget* TabPanel1_;
    QWidget* page_;
    QLabel* ST4_;
    QLabel* ST5_;
    QComboBox* ECcom0_;
    QComboBox* ECcom1_;
    QPushButton* PushButton1_;
};
