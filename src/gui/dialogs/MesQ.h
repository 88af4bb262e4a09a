#pragma once
// The program's own question box: Cancel, OK (default) and NO; the pressed
// button's index lands in Declaration_Module::OKSelect. Only the buttons answer
// it: it has no close box and Escape does nothing.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class MesQ : public QDialog {
    Q_OBJECT
public:
    // The one box, created on first reference.
    static MesQ& instance();
    // Installs the box as the core's question box (ZZZZZ::MOKBox).
    static void InstallView();

    QLabel* Label = nullptr;
    // 0 "&Cancel", 1 "&OK", 2 "&NO".
    std::array<QPushButton*, 3> cmdOK{};

    void cmdOK_Action(int index);
    void reject() override;

private:
    MesQ();
};
