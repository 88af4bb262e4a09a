#pragma once
// The about window: the model's splash picture and version on a dark blue
// ground, the support line, the support page's address as a link, and OK.

#include <QDialog>

class QLabel;
class ButtonClass;

class About : public QDialog {
    Q_OBJECT
public:
    // The single about window, created on first reference; closing it ends it,
    // and the next reference creates a fresh one.
    static About* instance();
    static bool exists();

    // The maker's support web page, shown by the link and opened by a press on it.
    static QString SupportAddress();

    QLabel* StaticText1() const { return StaticText1_; }
    QLabel* URLCAP() const { return URLCAP_; }
    ButtonClass* ButtonClass1() const { return ButtonClass1_; }

public slots:
    void reject() override; // no key closes it: only OK does

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    About();
    void URLCAP_MouseDown();
    void ButtonClass1_Click();

    QLabel* StaticText1_;
    QLabel* URLCAP_;
    ButtonClass* ButtonClass1_;
};
