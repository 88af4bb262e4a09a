#pragma once
// The program's own question box: Cancel, OK (default) and NO; the pressed
// button's index lands in Declaration_Module::OKSelect. Only the buttons answer
// it: it has no close box and Escape does nothing.

#include <QDialog>
#include <array>

class QuestionBoxView;

class QLabel;
class QPushButton;

class MesQ : public QDialog {
    Q_OBJECT
public:
    // The one box, created on first reference.
    static MesQ& instance();
    // The core's question box (ZZZZZ::MOKBox) on this box; GuiViews::InstallAll
    // installs it.
    static QuestionBoxView& View();

    QLabel* Label = nullptr;
    // 0 "&Cancel", 1 "&OK", 2 "&NO".
    std::array<QPushButton*, 3> cmdOK{};

    void cmdOK_Action(int index);
    void reject() override;

private:
    MesQ();
};
