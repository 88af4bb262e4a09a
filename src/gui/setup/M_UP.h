#pragma once
// The transmit window "Raw sysex dumping utility.": shows what is loaded,
// sends it on "Start" and closes itself when the instrument has had its time.
// The transmission itself is OSUpdateSender's; from "Start" to the end the
// window cannot be closed.

#include "core/setup/OSUpdateSender.h"

#include <QDialog>

class QLabel;
class QPushButton;

class M_UP : public QDialog {
    Q_OBJECT
public:
    M_UP();

    static constexpr int WIDTH = 481;
    static constexpr int HEIGHT = 101;

    QPushButton* StartCom = nullptr;    // "Start"
    QPushButton* PushButton1 = nullptr; // "Cancel", later "Exit"
    QLabel* Stat = nullptr;
    OSUpdateSender Sender;

    // Opens the window modally over the source dialog; with nothing loaded it
    // says "Nothing loaded..." instead. Returns when the window has closed.
    void ShowModal();

    void StartCom_Action();
    void PushButton1_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void stateChanged(OSUpdateSender::State state);
};
