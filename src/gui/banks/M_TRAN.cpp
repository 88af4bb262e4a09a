#include "banks/M_TRAN.h"

#include "banks/Bank_Module.h"
#include "library/new_sup_module.h"
#include "midi/Program_Module.h"
#include "program/Declaration_Module.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {
M_TRAN* g_window = nullptr;
} // namespace

M_TRAN& M_TRAN::instance()
{
    if (!g_window)
        g_window = new M_TRAN;
    return *g_window;
}

bool M_TRAN::exists()
{
    return g_window != nullptr;
}

M_TRAN::M_TRAN() : QWidget(nullptr, Qt::Dialog)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Transmit"));
    setFixedSize(425, 107);
    SendCap = new QLabel(QStringLiteral(":"), this);
    SendCap->setGeometry(15, 0, 395, 22);
    SendCap->setAlignment(Qt::AlignCenter);
    PBar = new QProgressBar(this);
    PBar->setGeometry(15, 32, 395, 20);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    Stat = new QLabel(QStringLiteral(":"), this);
    Stat->setGeometry(15, 52, 395, 17);
    DelTime = new QSlider(Qt::Horizontal, this);
    DelTime->setGeometry(7, 81, 100, 16);
    DelTime->setRange(1, 200);
    DelTime->setValue(1);
    DelTime->setPageStep(5);
    DelTimeCap = new QLabel(QStringLiteral(":"), this);
    DelTimeCap->setGeometry(118, 81, 86, 13);
    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setGeometry(215, 82, 86, 20);
    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(315, 82, 86, 20);
    StartCom->setDefault(true);
    TimerSend = new QTimer(this);
    TimerSend->setInterval(10);

    connect(StartCom, &QPushButton::clicked, this, &M_TRAN::StartCom_Click);
    connect(PushButton1, &QPushButton::clicked, this, &M_TRAN::close);
    connect(DelTime, &QSlider::valueChanged, this, &M_TRAN::DelTime_ValueChanged);
    connect(TimerSend, &QTimer::timeout, this, &M_TRAN::TimerSend_Action);
}

M_TRAN::~M_TRAN()
{
    if (g_window == this)
        g_window = nullptr;
}

void M_TRAN::ShowMe(long long code)
{
    DelTimeCap->setText(QString::number(DelTime->value()) + QStringLiteral(" mS"));
    TimerSend->setInterval(DelTime->value());
    PBar->setMaximum(128);
    PBar->setValue(0);
    count_PRG = 0;
    const long long banks = Program_Module::BankCount();
    if (code > banks) {
        SendCap->setText(QStringLiteral("Send All Banks"));
        BANKtoSEND = banks + 1;
        count_BNK = 0;
    } else {
        SendCap->setText(QStringLiteral("Send Bank ") + new_sup_module::FormatBank(code));
        BANKtoSEND = 0;
        count_BNK = code;
    }
    show();
}

void M_TRAN::DelTime_ValueChanged(int value)
{
    DelTimeCap->setText(QString::number(value) + QStringLiteral(" mS"));
    TimerSend->setInterval(value);
}

void M_TRAN::StartCom_Click()
{
    TimerSend->start();
    DelTime->hide();
    DelTimeCap->hide();
    StartCom->setEnabled(false);
}

void M_TRAN::sendCurrent()
{
    QString text;
    if (count_BNK >= 0 && count_BNK < Declaration_Module::BANK_SLOTS) {
        // Hold the program: sending replaces the object in its slot.
        const ProgramRef program = Declaration_Module::ZUV_PROG[count_BNK][count_PRG];
        if (program)
            text = program->Transmit(count_BNK, count_PRG);
    }
    Stat->setText(QStringLiteral("Transmiting Program: ") + text);
    ++count_PRG;
    PBar->setValue(int(count_PRG));
}

void M_TRAN::TimerSend_Action()
{
    if (count_PRG <= 127) {
        sendCurrent();
        return;
    }
    const long long banks = Program_Module::BankCount();
    if (BANKtoSEND == banks + 1 && count_BNK < banks) {
        ++count_BNK;
        count_PRG = 0;
        sendCurrent();
        return;
    }
    TimerSend->stop();
    close();
}

void M_TRAN::closeEvent(QCloseEvent* event)
{
    TimerSend->stop();
    if (g_window == this)
        g_window = nullptr; // the next transmission gets a fresh window
    Bank_Module::Display_Banks();
    QWidget::closeEvent(event);
}
