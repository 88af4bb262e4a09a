#pragma once
// The menu button of the bank manager's panels and the program search window:
// a silver face with a caption, an on state and a pressed look, rendered into
// an off-screen picture only when its caption, value or pressed state changes.
// A release over it raises Changed. Once menu items have been added, a press
// opens its own pop-up menu instead and raises PopMenu with the chosen item.

#include "controls/PushControl.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <vector>

class Kel_But : public PushControl {
    Q_OBJECT
public:
    explicit Kel_But(QWidget* parent = nullptr);

    long long CommandFlag = 0;   // kept only
    QImage BackG;                // kept only
    QRgb UpFrame = 0x000000;     // SetMe's colours are kept only
    QRgb DnFrame = 0x000000;
    QRgb BackColor = 0x000000;
    QRgb BackColorDn = 0x000000;
    QRgb BackColorOn = 0x000000;
    QRgb ForeColor = 0x000000;   // caption while the value is off
    QRgb ForeColorOn = 0x000000; // kept only: the on caption is always FBFBFB
    long long Style = 0;         // kept only
    long long FontSize = 0;
    long long leftOffset = 0;    // kept only
    long long topOffset = 0;     // the caption's baseline lies at topOffset + FontSize
    long long Justific = 0;      // 0: caption at the left edge; else centred
    bool Value = false;
    QString Caption;
    bool Down = false;           // while the mouse button is held on it
    // Menu texts and check marks, from index 1 on (index 0 is an empty slot).
    QStringList Menu_Item{QString()};
    std::vector<bool> Menu_Check{false};
    long long MenuItemsCount = 0; // above 0: the button opens its menu
    long long tag = 0;
    QImage BUFF;                  // the off-screen picture, the size the button had when it was made

    // The open event: Value and Down false, OpenMe, then a new BUFF at the
    // present size, rendered. Runs once: here when the host calls it, else at
    // the first show.
    void Event_Open() override;

    // Caption, command flag and style, centred 11-point caption, the fixed colours.
    void SetMe(const QString& caption, long long commandFlag, long long style);
    void SetJustific(long long justification, long long fontSize, long long leftOffset, long long topOffset);
    void SetCaption(const QString& caption);
    // A new value renders and repaints; the same value changes nothing.
    void SetValue(bool value);
    // Moves and sizes the button; BUFF keeps its size.
    void setBounds(long long left, long long top, long long width, long long height);
    void Clicked();
    // Appends a menu item with its check mark; the last argument is not used.
    void AddMenuItem(const QString& text, bool checked, bool);
    // Shows the menu at the button's bottom-left corner; (x, y) is the press
    // inside the button.
    void PopUp_Menu(long long x, long long y);
    // Renders the button into BUFF; with refresh, repaints.
    void PaintBUFF(bool refresh);

signals:
    void OpenMe();
    void Changed();
    void PopMenu(long long item); // the chosen item, counted from 0
    void MenuStatus();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A left press on a menu button opens the menu; any other press goes to
    // the held press.
    void mousePressEvent(QMouseEvent* event) override;
    // Stores Down and renders BUFF (the held press then repaints).
    void SetHeld(bool held) override;
    // Repaints; a release over the button clicks it.
    void Released(const QPointF& position) override;

private:
    // The bold setting the last rendering left on BUFF's drawing context; the
    // next caption width is measured with it.
    bool bghBold_ = false;
};
