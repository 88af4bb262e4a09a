#pragma once
// The on-line lamp: "ON-LINE" while the instrument answers, "OFF-LINE"
// otherwise; a click opens the MIDI setup window.

#include <QWidget>

class OnLineClass : public QWidget {
    Q_OBJECT
public:
    explicit OnLineClass(QWidget* parent = nullptr);

    // The text the lamp paints for the current on-line state.
    static QString Text();
    // Repaints the lamp from the on-line state.
    void Status();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
