#pragma once
// The on-line lamp: "ON-LINE" or "OFF-LINE" in small bold text, read from the
// on-line state whenever the lamp paints (the editor's on-line timer asks for
// that 500 ms after each edit-buffer or global request). Nothing else is
// drawn: the host shows around the text. A press opens the MIDI setup window.

#include <QWidget>

class OnLineClass : public QWidget {
    Q_OBJECT
public:
    // 46 x 14, the size both hosts give it.
    explicit OnLineClass(QWidget* parent = nullptr);

    // The text the lamp paints for the current on-line state.
    static QString Text();
    // Repaints the lamp from the on-line state.
    void Status();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
