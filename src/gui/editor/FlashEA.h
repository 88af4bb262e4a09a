#pragma once
// The floating section window: a program panel of its own, showing one
// section of it enlarged beside the editor.

#include <QWidget>

class EditACon;

class FlashEA : public QWidget {
    Q_OBJECT
public:
    // The one window, created hidden on first reference.
    static FlashEA& instance();

    EditACon* EA = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    FlashEA();
};
