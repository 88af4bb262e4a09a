#include "banks/M_REC.h"

#include "midi/MIDI_Module.h"
#include "midi/Program_Module.h"
#include "midi/ZOR_MIDI_Module.h"
#include "midi/ZZZZZ.h"
#include "program/Declaration_Module.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace Declaration_Module {
long long TimeIntRP = 0;
} // namespace Declaration_Module

M_REC& M_REC::instance()
{
    static M_REC* window = new M_REC;
    return *window;
}

M_REC::M_REC() : QWidget(nullptr, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Receive"));
    setFixedSize(423, 106);
    SType = new QLabel(QStringLiteral(":"), this);
    SType->setGeometry(8, 2, 405, 20);
    SType->setAlignment(Qt::AlignCenter);
    PBar = new QProgressBar(this);
    PBar->setGeometry(13, 28, 395, 20);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    Stat = new QLabel(QStringLiteral(":"), this);
    Stat->setGeometry(16, 46, 390, 20);
    HScroll1 = new QSlider(Qt::Horizontal, this);
    HScroll1->setGeometry(6, 81, 100, 16);
    HScroll1->setRange(1, 100);
    SSPanel1 = new QLabel(QStringLiteral(":"), this);
    SSPanel1->setGeometry(111, 81, 86, 13);
    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setGeometry(217, 78, 86, 20);
    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(315, 78, 86, 20);
    StartCom->setDefault(true);

    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    Timer1->setSingleShot(true);
    TimerREC = new QTimer(this);
    TimerREC->setInterval(1200);
    TimerREC->setSingleShot(true);

    connect(StartCom, &QPushButton::clicked, this, &M_REC::StartCom_Action);
    connect(PushButton1, &QPushButton::clicked, this, &M_REC::close);
    connect(HScroll1, &QSlider::valueChanged, this, &M_REC::HScroll1_ValueChanged);
    connect(Timer1, &QTimer::timeout, this, &M_REC::Timer1_Action);
    connect(TimerREC, &QTimer::timeout, this, &M_REC::TimerREC_Action);
}

bool M_REC::receiving() const
{
    const long long type = MIDI_Module::Receive_TYPE;
    return type == 7 || (type >= 1 && type <= 4);
}

void M_REC::showEvent(QShowEvent* event)
{
    Event_Activate();
    QWidget::showEvent(event);
}

void M_REC::Event_Activate()
{
    if (Declaration_Module::TimeIntRP < 1)
        Declaration_Module::TimeIntRP = 1;
    const long long type = MIDI_Module::Receive_TYPE;
    if (type >= 1 && type <= 4)
        SType->setText(QStringLiteral("Receive Program Bank ") + QChar(char16_t(64 + type)));
    else if (type == 7)
        SType->setText(QStringLiteral("Receive Program Banks"));
    else
        return;
    HScroll1->setValue(int(Declaration_Module::TimeIntRP));
    // A slider already at the stored value raises no change: apply it anyway.
    HScroll1_ValueChanged(HScroll1->value());
}

void M_REC::HScroll1_ValueChanged(int value)
{
    if (!receiving())
        return;
    Declaration_Module::TimeIntRP = value;
    SSPanel1->setText(QString::number(10 * value) + QStringLiteral(" mS"));
    Timer1->setInterval(10 * value + 1);
}

void M_REC::StartCom_Action()
{
    Stat->setText(QStringLiteral("Check MIDI Communication"));
    Program_Module::Receive_ON = true;
    const long long type = MIDI_Module::Receive_TYPE;
    if (type >= 1 && type <= 4) {
        PBar->setMaximum(128);
        Stat->setText(QStringLiteral("Requesting Program Bank U") + QString::number(type - 1));
        ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, type - 1, 0);
    } else if (type == 7) {
        PBar->setMaximum(128);
        Stat->setText(QStringLiteral("Requesting All Program Banks "));
        ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, 0, 0);
    }
}

void M_REC::Fire_Req(long long type, long long bank, long long program)
{
    FireReq = type;
    FireHH = bank;
    FireLL = program;
    Timer1->start();
    TimerREC->stop();
}

void M_REC::Timer1_Action()
{
    TimerREC->start();
    ZOR_MIDI_Module::Dump_Request(FireReq, FireHH, FireLL);
}

void M_REC::TimerREC_Action()
{
    TimerREC->stop();
    ZZZZZ::MOKBox(QStringLiteral("Data not received or received incomplete - request again?"));
    if (Declaration_Module::OKSelect == 1) {
        ZOR_MIDI_Module::Dump_Request(FireReq, FireHH, FireLL);
        TimerREC->start();
    }
}

void M_REC::closeEvent(QCloseEvent* event)
{
    Program_Module::Receive_ON = false;
    MIDI_Module::Receive_TYPE = 0;
    Timer1->stop();
    TimerREC->stop();
    QWidget::closeEvent(event);
}
