#pragma once
// The drawn status label: one line of text rendered into an off-screen picture
// on the model's colour, once for the last text set before the label is
// painted; a repaint otherwise only copies the picture. A click on it changes
// nothing.

#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>

class KelLabel : public QWidget {
    Q_OBJECT
public:
    explicit KelLabel(QWidget* parent = nullptr);

    QString xCaption;        // the text shown
    QString TextFont;        // kept only: the text is always drawn in "System"
    long long FontSize = 0;  // also the baseline's distance below OffsetTop
    QRgb ForeColor = 0x000000;
    bool Bold = false;
    long long Justif = 0;    // kept only: the text is always drawn from the left
    long long OffsetTop = 0;
    long long CommandFlag = 0;
    QRgb BackColor = 0x000000; // kept only: the model chooses the background
    QImage PPP;              // the off-screen picture, made by InitializeMe; holds the
                             // last text once the label has been painted since, and
                             // once opaque all over takes the screen's pixel layout
    // The label's index in its set of controls (-1: not in a set).
    long long Index = -1;

    // Makes the picture at the label's present size, keeps the values and
    // shows the caption.
    void InitializeMe(const QString& caption, const QString& font, long long fontSize, QRgb foreColor,
                      bool bold, long long justif, QRgb backColor);
    // Shows the text: keeps it and asks for a repaint, which renders it into
    // the picture first. Before InitializeMe the text is only kept.
    void Caption(const QString& text);
    // The text shown.
    QString Caption() const { return xCaption; }
    // Moves and sizes the label; the picture keeps its size.
    void setBounds(long long left, long long top, long long width, long long height);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Renders the last text into the picture, within the label's size when
    // it was set.
    void renderCaption();
    // A label whose picture covers it with opaque pixels paints every pixel
    // itself: what lies under it is not painted first.
    void paintsItsWholeArea();

    // The picture's drawing colour, which the next fill uses unless the model
    // chooses one.
    QRgb drawingColour_ = 0x000000;
    bool renderPending_ = false;
    int renderWidth_ = 0;
    int renderHeight_ = 0;
    // How far from its top left corner the picture is known to be filled
    // with the opaque ground.
    QSize filled_;
    // What the picture shows: a text drawn over another in the same face
    // draws only the columns where the two differ.
    struct Rendered {
        QString text;
        QRgb ground = 0;
        QRgb fore = 0;
        long long fontSize = 0;
        long long offsetTop = 0;
        bool bold = false;
        int width = 0;
        int height = 0;
        double textWidth = 0;
        qint64 picture = 0; // PPP's cache key once drawn; 0: nothing known
        bool sameFace(const Rendered& o) const
        {
            return ground == o.ground && fore == o.fore && fontSize == o.fontSize && offsetTop == o.offsetTop
                && bold == o.bold && width == o.width && height == o.height;
        }
    };
    Rendered rendered_;
};
