#pragma once
// One library category as a drawn box: its name on the left, its program
// count on the right. The box keeps no library data: at every paint it asks
// its owner for the name, the count text, the colour of the count area and
// the owner's current category, which it draws in blue. Presses, contextual
// presses, the pointer and drags are reported to the owner; a drop of one of
// our program drags reaches it as DropObject with the drag's text.

#include "controls/DrawnControl.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <functional>

class CatBox_Class : public DrawnControl {
    Q_OBJECT
public:
    explicit CatBox_Class(long long index, QWidget* parent = nullptr);

    static constexpr int WIDTH = 210;
    // The name area runs from x 0 to 169; a press left of this hits it.
    static constexpr int NAME_WIDTH = 170;
    static constexpr QRgb CURRENT = 0xFF0078D7;
    static constexpr QRgb CURRENT_FRAME = 0xFF000000;
    static constexpr QRgb PLAIN = 0xFF000000;
    static constexpr QRgb PLAIN_FRAME = 0xFF2C2C2C;
    static constexpr QRgb TEXT = 0xFFFFFFFF;
    static constexpr QRgb TEXT_HOVER = 0xFFFFE9D2;

    // The category the box shows.
    long long Index() const { return index_; }
    // The name's colour: white, or warm white while the pointer is over the box.
    QRgb textcolor = TEXT;
    // The off-screen picture every paint draws into, made at open.
    QImage BackG;

    // The owner's answers, asked at every paint; unset gives 0, an empty text
    // or black.
    std::function<long long()> getCurCat;
    std::function<QRgb()> getBackColor;
    std::function<QString()> GetCaption;
    std::function<QString()> getNumOfItems;

    // Repaints the whole box, asking the owner again.
    void refreshMe();
    // Draws the box into BackG.
    void DrawLab();

signals:
    void MouseEnterCnt(CatBox_Class* box);
    // A primary press on the name area; then MouseDown_NUM for every primary press.
    void MouseDown_Name(CatBox_Class* box);
    void MouseDown_NUM(CatBox_Class* box);
    // A contextual press on the name area; then PopUp_Num for every one.
    void PopUp_Name(CatBox_Class* box, int x, int y);
    void PopUp_Num(CatBox_Class* box, int x, int y);
    // "Drag to " when a drag enters; the empty text when it ends there or leaves, or the pointer leaves.
    void Notify(CatBox_Class* box, const QString& text);
    void DropObject(CatBox_Class* box, const QString& dragText);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setTextColor(QRgb colour);
    long long index_;
};
