/*
 * Shows the program write queue's progress and hands the user's decisions back to it. The queue
 * drives the window through WriteWindowView, which looks up the current window at each call, while
 * buttons, slider, Escape and mouse presses call the queue's actions. Cancelling does not close
 * the window by itself: the queue decides and comes back through CloseWindow. When the window does
 * close, done reports it to the queue once.
 */
#include "banks/WinPrgSend.h"

#include "controls/ListBox.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/base/ProgramWriteView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

namespace {

WinPrgSend* g_window = nullptr;

ProgramWriteQueue& queue()
{
    return ProgramWriteQueue::instance();
}

QLabel* centredLabel(QWidget* parent, const QString& text, const QRect& place, bool multiLine)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(multiLine);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    return label;
}

// A fontSize of 0 keeps the button's default font. Auto-default is off so that a focused button
// does not take Return away from the one set as default.
QPushButton* button(QWidget* parent, const QString& caption, const QRect& place, int fontSize = 0)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(place);
    b->setAutoDefault(false);
    if (fontSize > 0) {
        QFont font = b->font();
        font.setPixelSize(fontSize);
        b->setFont(font);
    }
    return b;
}

class WriteWindowView final : public ProgramWriteView {
public:
    void ShowModal(const QString& upper, const QString& lower, const QString& pause) override
    {
        // The window lives on the stack for the length of exec. Its constructor registers it as
        // current(), so the other view calls reach it while exec runs, and its destructor ends
        // that.
        WinPrgSend window(upper, lower, pause);
        window.exec();
    }
    // Without a window there is no done() to report the closing, so the queue is told directly and
    // gets its Event_Close either way.
    void CloseWindow() override
    {
        if (WinPrgSend* w = WinPrgSend::current())
            w->CloseNow();
        else
            queue().Event_Close();
    }
    void ShowLabels(const QString& upper, const QString& lower) override
    {
        if (WinPrgSend* w = WinPrgSend::current()) {
            w->Label_A->setText(upper);
            w->Label_B->setText(lower);
        }
    }
    void ClearRows() override
    {
        if (WinPrgSend* w = WinPrgSend::current())
            w->LB->DeleteAllRows();
    }
    void AddRow(const QString& text) override
    {
        if (WinPrgSend* w = WinPrgSend::current()) {
            w->LB->AddRow(text);
            // Uses the count after the new row was added, so the list follows the latest message.
            w->LB->SetScrollPosition(w->LB->RowCount());
        }
    }
    void ShowPause(const QString& text) override
    {
        if (WinPrgSend* w = WinPrgSend::current())
            w->ButTM->setText(text);
    }
    void ShowDone(bool visible) override
    {
        if (WinPrgSend* w = WinPrgSend::current())
            w->ButDone->setVisible(visible);
    }
    void ShowMore(bool show) override
    {
        if (WinPrgSend* w = WinPrgSend::current())
            w->a_More(show);
    }
};

} // namespace

ProgramWriteView& WinPrgSend::View()
{
    // One view object serves all runs; it holds no window pointer, so it stays valid between them.
    static WriteWindowView view;
    return view;
}

WinPrgSend* WinPrgSend::current()
{
    return g_window;
}

WinPrgSend::WinPrgSend(const QString& upper, const QString& lower, const QString& pause)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    g_window = this;
    setWindowTitle(QStringLiteral("Send"));
    setModal(true);
    setFixedSize(449, 90);
    Label_A = centredLabel(this, upper, QRect(0, 5, 436, 17), true);
    Label_B = centredLabel(this, lower, QRect(0, 32, 436, 18), true);
    PushMORE = button(this, QStringLiteral("&More"), QRect(13, 62, 75, 20), 11);
    PushCAN = button(this, QStringLiteral("&Cancel"), QRect(274, 62, 75, 20), 11);
    PushOK = button(this, QStringLiteral("&OK"), QRect(361, 62, 75, 20), 11);
    PushOK->setDefault(true);
    intTM = centredLabel(this, QStringLiteral("Interval "), QRect(36, 116, 74, 18), false);
    TM = new QSlider(Qt::Horizontal, this);
    TM->setGeometry(122, 121, 100, 16);
    TM->setRange(ProgramWriteQueue::PAUSE_MIN, ProgramWriteQueue::PAUSE_MAX);
    TM->setSingleStep(1);
    TM->setPageStep(20);
    // Set before valueChanged is connected below, so showing the stored period does not report it
    // back to the queue as a change by the user.
    TM->setValue(queue().TimerSpoolPeriod);
    ButTM = button(this, pause, QRect(234, 115, 80, 22));
    LB = new ListBox(this);
    LB->setGeometry(20, 149, 409, 189);
    LB->setBackgroundRole(QPalette::Base);
    LB->setAutoFillBackground(true);
    ButDone = button(this, QStringLiteral("DONE"), QRect(178, 350, 80, 22));
    // DONE stores what was queued: it shows only once a run has sent it all.
    ButDone->hide();
    a_More(false);
    connect(PushOK, &QPushButton::clicked, this, [] { queue().PushOK_Action(); });
    connect(PushCAN, &QPushButton::clicked, this, [] { queue().PushCAN_Action(); });
    connect(PushMORE, &QPushButton::clicked, this, [] { queue().PushMORE_Action(); });
    connect(ButDone, &QPushButton::clicked, this, [] { queue().ButDone_Action(); });
    connect(TM, &QSlider::valueChanged, this, [](int value) { queue().TM_ValueChanged(value); });
}

WinPrgSend::~WinPrgSend()
{
    // Tested before clearing, so that a window does not wipe out the entry of another one
    // registered after it.
    if (g_window == this)
        g_window = nullptr;
}

// The interval label and DONE are not switched here: they sit at 116 and 350 pixels, below the
// edge of the 90-pixel window, and so drop out of sight when it is folded.
void WinPrgSend::a_More(bool show)
{
    TM->setVisible(show);
    ButTM->setVisible(show);
    LB->setVisible(show);
    setFixedSize(449, show ? 400 : 90);
}

// Goes to done directly; reject would turn the queue's own closing into a Cancel.
void WinPrgSend::CloseNow()
{
    done(QDialog::Accepted);
}

// QDialog::reject is not called, so the window stays open until the queue closes it.
void WinPrgSend::reject()
{
    queue().PushCAN_Action();
}

// A press that reaches the dialog itself, such as one on its bare surface, counts as Cancel.
void WinPrgSend::mousePressEvent(QMouseEvent* event)
{
    queue().PushCAN_Action();
    event->accept();
}

void WinPrgSend::done(int result)
{
    // closed_ is set before the base call, so a second done, even one raised from within it, does
    // not send Event_Close again. The queue hears of the closing after the dialog has finished.
    const bool first = !closed_;
    closed_ = true;
    QDialog::done(result);
    if (first)
        queue().Event_Close();
}
