/*
 * Links BankTransmission to a window that serves one transmission. Texts and progress come in
 * through the view, which looks up the current window instead of holding one; slider moves, Start
 * and closing go out through the handlers to BankTransmission. The shared pointer g_window decides
 * which window is current: it is dropped when that window closes, ahead of the deletion, and the
 * next call to instance() builds another.
 */
#include "banks/M_TRAN.h"

#include "controls/CenterWithSize.h"
#include "core/banks/BankTransmission.h"
#include "core/base/BankTransmissionView.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

M_TRAN* g_window = nullptr;

// BankTransmission's view: the window of the current transmission, created on
// first reference.
class TransmissionWindowView final : public BankTransmissionView {
public:
    // Each transmission's window is a new one, centred on the main screen.
    void ShowWindow() override { New_Fun_Module::CenterWithSize(&M_TRAN::instance()); }
    // The check comes first because instance() would build a window only to close it. Both
    // branches reach Event_Close, the first by way of closeEvent.
    void CloseWindow() override
    {
        // No window, nothing to close: the transmission ends all the same.
        if (M_TRAN::exists())
            M_TRAN::instance().close();
        else
            BankTransmission::instance().Event_Close();
    }
    int DelTime() const override { return M_TRAN::instance().DelTime->value(); }
    void ShowDelTime(const QString& text) override { M_TRAN::instance().DelTimeCap->setText(text); }
    void ShowCaption(const QString& text) override { M_TRAN::instance().SendCap->setText(text); }
    void ShowStatus(const QString& text) override { M_TRAN::instance().Stat->setText(text); }
    // The bar ignores a value outside its range: with the initial 0 to 128, a value of 200 changes
    // nothing until SetProgressMaximum has raised the limit.
    void SetProgress(long long value) override { M_TRAN::instance().PBar->setValue(int(value)); }
    void SetProgressMaximum(long long maximum) override { M_TRAN::instance().PBar->setMaximum(int(maximum)); }
};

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

BankTransmissionView& M_TRAN::View()
{
    static TransmissionWindowView view;
    return view;
}

M_TRAN::M_TRAN()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Transmit"));
    setFixedSize(425, 107);
    SendCap = new QLabel(QStringLiteral(":"), this);
    SendCap->setGeometry(15, 0, 395, 22);
    SendCap->setAlignment(Qt::AlignCenter);
    QFont heading = SendCap->font();
    heading.setPixelSize(12);
    heading.setBold(true);
    SendCap->setFont(heading);
    PBar = new QProgressBar(this);
    PBar->setGeometry(15, 32, 395, 20);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    Stat = new QLabel(QStringLiteral(":"), this);
    Stat->setGeometry(15, 52, 395, 17);
    QFont text(QStringLiteral("Helvetica"));
    text.setPixelSize(12);
    Stat->setFont(text);
    DelTime = new QSlider(Qt::Horizontal, this);
    DelTime->setGeometry(7, 81, 100, 16);
    DelTime->setRange(1, 200);
    DelTime->setValue(1);
    DelTime->setSingleStep(1);
    DelTime->setPageStep(5);
    DelTimeCap = new QLabel(QStringLiteral(":"), this);
    DelTimeCap->setGeometry(118, 81, 86, 13);
    DelTimeCap->setFont(text);
    DelTimeCap->setWordWrap(true);
    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setGeometry(215, 82, 86, 20);
    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(315, 82, 86, 20);
    StartCom->setDefault(true);

    // Connected last: setRange above already moves the slider from 0 to 1, and its handler would
    // then reach BankTransmission while g_window is still null, when a view call would build a
    // second window.
    connect(StartCom, &QPushButton::clicked, this, &M_TRAN::StartCom_Click);
    connect(PushButton1, &QPushButton::clicked, this, &M_TRAN::close);
    connect(DelTime, &QSlider::valueChanged, this, &M_TRAN::DelTime_ValueChanged);
}

M_TRAN::~M_TRAN()
{
    // Deletion comes later than the close, so g_window may already hold the next window; only a
    // pointer to this one is cleared.
    if (g_window == this)
        g_window = nullptr;
}

void M_TRAN::ShowMe(long long code)
{
    BankTransmission::instance().ShowMe(code);
}

void M_TRAN::DelTime_ValueChanged(int value)
{
    BankTransmission::instance().DelTime_ValueChanged(value);
}

void M_TRAN::StartCom_Click()
{
    BankTransmission::instance().StartCom_Click();
    // From here the user can't change the pause, though the view's DelTime() still reads the
    // hidden slider. Nothing in this class enables Start again: another transmission takes a new
    // window.
    DelTime->hide();
    DelTimeCap->hide();
    StartCom->setEnabled(false);
}

void M_TRAN::closeEvent(QCloseEvent* event)
{
    if (g_window == this)
        g_window = nullptr; // the next transmission gets a fresh window
    BankTransmission::instance().Event_Close();
    QWidget::closeEvent(event);
}
