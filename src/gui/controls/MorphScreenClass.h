#pragma once
// The morph display of the morpher pane: shows an off-screen picture (PPP)
// that its host draws into and then asks to be repainted.

#include <QImage>
#include <QWidget>

class GeneratParClass;

class MorphScreenClass : public QWidget {
    Q_OBJECT
public:
    explicit MorphScreenClass(QWidget* parent = nullptr);

    // The picture the host draws into; made by setBounds, as large as the canvas.
    QImage PPP;

    // Places the canvas and gives it a new, blank picture of its size in place
    // of the old one (whatever was drawn into that is lost).
    void setBounds(long long left, long long top, long long width, long long height);

    // Draws the generator model's morph graph for that step into the picture
    // and repaints; the picture keeps its last graph when there is nothing to draw.
    void ShowGraph(GeneratParClass& generator, long long position);

protected:
    void paintEvent(QPaintEvent* event) override;
};
