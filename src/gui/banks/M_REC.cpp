#include "banks/M_REC.h"

#include "controls/CenterWithSize.h"
#include "core/banks/BankReception.h"
#include "core/base/BankReceptionView.h"
#include "core/midi/MIDI_OSX_Module.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

M_REC* g_window = nullptr;
// Whether the window was placed on the screen once.
bool g_placed = false;

// BankReception's view: the window, created on first reference.
class ReceptionWindowView final : public BankReceptionView {
public:
    void ShowWindow() override
    {
        M_REC& window = M_REC::instance();
        // Opened for a new reception: nothing of an earlier run is shown.
        if (!window.isVisible())
            window.ShowDesigned();
        // Centred on the main screen the first time; later where the user left it.
        if (!g_placed) {
            g_placed = true;
            New_Fun_Module::CenterWithSize(&window);
        } else {
            window.show();
        }
    }
    void CloseWindow() override { M_REC::instance().close(); }
    void ShowType(const QString& text) override { M_REC::instance().SType->setText(text); }
    void ShowStatus(const QString& text) override { M_REC::instance().Stat->setText(text); }
    void ShowInterval(const QString& text) override { M_REC::instance().SSPanel1->setText(text); }
    void SetInterval(int value) override { M_REC::instance().HScroll1->setValue(value); }
    void ShowStalled() override { M_REC::instance().ShowBeforeStart(); }
    void SetProgress(long long value) override { M_REC::instance().PBar->setValue(int(value)); }
    void SetProgressMaximum(long long maximum) override { M_REC::instance().PBar->setMaximum(int(maximum)); }
};

} // namespace

M_REC& M_REC::instance()
{
    if (!g_window)
        g_window = new M_REC;
    return *g_window;
}

M_REC::~M_REC()
{
    if (g_window == this) {
        g_window = nullptr;
        g_placed = false;
    }
}

BankReceptionView& M_REC::View()
{
    static ReceptionWindowView view;
    return view;
}

M_REC::M_REC()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Receive"));
    setFixedSize(423, 106);
    SType = new QLabel(this);
    SType->setGeometry(8, 2, 405, 20);
    SType->setAlignment(Qt::AlignCenter);
    QFont heading = SType->font();
    heading.setPixelSize(12);
    heading.setBold(true);
    SType->setFont(heading);
    PBar = new QProgressBar(this);
    PBar->setGeometry(13, 28, 395, 20);
    Stat = new QLabel(this);
    Stat->setGeometry(16, 46, 390, 20);
    QFont text(QStringLiteral("Helvetica"));
    text.setPixelSize(12);
    Stat->setFont(text);
    HScroll1 = new QSlider(Qt::Horizontal, this);
    HScroll1->setGeometry(6, 81, 100, 16);
    HScroll1->setRange(1, 100);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    SSPanel1 = new QLabel(QStringLiteral(":"), this);
    SSPanel1->setGeometry(111, 81, 86, 13);
    SSPanel1->setFont(text);
    SSPanel1->setWordWrap(true);
    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setGeometry(217, 78, 86, 20);
    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(315, 78, 86, 20);
    StartCom->setDefault(true);

    ShowDesigned();

    connect(StartCom, &QPushButton::clicked, this, &M_REC::StartCom_Action);
    connect(PushButton1, &QPushButton::clicked, this, &M_REC::close);
    connect(HScroll1, &QSlider::valueChanged, this, &M_REC::HScroll1_ValueChanged);
}

void M_REC::ShowDesigned()
{
    SType->setText(QStringLiteral(":"));
    PBar->setRange(0, 128);
    PBar->setValue(0);
    Stat->setText(QStringLiteral(":"));
    requesting_.clear();
}

void M_REC::showEvent(QShowEvent* event)
{
    Event_Activate();
    QWidget::showEvent(event);
}

void M_REC::Event_Activate()
{
    BankReception::instance().Event_Activate();
}

void M_REC::HScroll1_ValueChanged(int value)
{
    BankReception::instance().HScroll1_ValueChanged(value);
}

void M_REC::StartCom_Action()
{
    // A start whose request reached no instrument has been told in a box of
    // its own; the window then reads what it read before the start, not a
    // request that is not under way. A start again while the request of the
    // one before is still unanswered reads as before that one.
    if (Stat->text() != requesting_)
        before_ = Stat->text();
    const unsigned long long lost = MIDI_OSX_Module::OutputLost();
    const unsigned long long start = ++starts_;
    BankReception::instance().StartCom_Action();
    requesting_ = Stat->text();
    const auto failed = [this, start, lost] {
        return start == starts_ && MIDI_OSX_Module::OutputLost() != lost && ShowBeforeStart();
    };
    if (!failed())
        MIDI_OSX_Module::WhenOutputIdle([window = QPointer<M_REC>(this), failed] {
            if (window)
                failed();
        });
}

bool M_REC::ShowBeforeStart()
{
    // Only while nothing came in since the start: a received program's line
    // is what the reception reached.
    if (requesting_.isEmpty() || Stat->text() != requesting_)
        return false;
    Stat->setText(before_);
    return true;
}

void M_REC::closeEvent(QCloseEvent* event)
{
    ++starts_;
    BankReception::instance().Event_Close();
    QWidget::closeEvent(event);
}
