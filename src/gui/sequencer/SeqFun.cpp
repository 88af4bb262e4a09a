/*
 * Turns clicks, slider moves and typed keys into edits of one sequencer track through Seq_Module,
 * which holds the chosen track and range, so both outlast the window. The constructor only builds
 * and wires the controls; the stored range reaches sliders and labels in Event_Activate. List
 * clicks and arrows run ApplyChord or ApplyFunction, while the move slider opens a gesture with
 * beginMove and rewrites the range from the msVal snapshot at each value. Any other write makes
 * that snapshot stale, so those paths call endMove first.
 */
#include "sequencer/SeqFun.h"

#include "controls/ControlSupport.h"
#include "controls/LittleArrows.h"
#include "core/app/Declaration_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "sequencer/SeqAE.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace {

// The live window or null. Qt deletes the window after closing, so this pointer owns nothing and
// is cleared in both closeEvent and the destructor.
SeqFun* g_window = nullptr;

constexpr int WINDOW_WIDTH = 674;
constexpr int WINDOW_HEIGHT = 142;

// The row index goes unchanged to Seq_Module::ApplyChord, so reordering the rows changes what a
// click does.
const char* const kChordRows[] = {"Basic",   "Major",   "Minor",       "Major(2)",   "Minor(2)",
                                  "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)"};
// Row indices are the function numbers given to Seq_Module::ApplyFunction: "Reverse" is sent as 2.
const char* const kFunctionRows[] = {"Copy",        "Paste",   "Reverse", "Invert", "Randomize",
                                     "Randomize Q", "Step Up", "Step Q",  " "};

constexpr QRgb kCell = 0x3D3D3D;
constexpr QRgb kGrid = 0x5A5A5A;

// Function numbers well above the list's rows 0 to 8, so the arrows can share ApplyFunction with
// the list.
constexpr long long UP_ARROW = 101;
constexpr long long DOWN_ARROW = 102;

// A text wider than its box in the platform's font is drawn narrower, not cut.
QFont fitted(QFont font, const QString& text, int width)
{
    // Measures first, then narrows by 5: a text that fits at 90 is measured at 100 and 95 and left
    // at 90. The loop ends at 50 without measuring again, so a very long text may still be too
    // wide.
    for (int stretch = 100; stretch > 50 && ControlSupport::TextWidth(font, text) > width; stretch -= 5)
        font.setStretch(stretch - 5);
    return font;
}

QLabel* label(QWidget* parent, const char* text, int x, int y, int w, int h, int size, bool bold,
              Qt::Alignment align)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, h);
    l->setFont(fitted(ControlSupport::SystemFont(size, bold), l->text(), w));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QPushButton* button(QWidget* parent, const char* text, int x, int y)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setGeometry(x, y, 69, 20);
    b->setFont(ControlSupport::SystemFont(11));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QSlider* slider(QWidget* parent, int x, int y, int min, int max, int value)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 100, 16);
    // The range comes before the value because QSlider clamps a value to the range it has at that
    // moment.
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(1);
    // With tracking on, valueChanged arrives during a drag, so the range and the move are followed
    // live.
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

} // namespace

// ---- The lists ------------------------------------------------------------------

SeqFunList::SeqFunList(QWidget* parent)
    : SeqListBox(parent, {kCell, kGrid, 0xFFFFFF, false})
{
    SetDefaultRowHeight(14);
    // Nine rows of 14 pixels take 126 of the list's 127 pixels, so no scrolling is needed.
    SetScrollBarVertical(false);
    GridLinesHorizontal = 1;
    TextSize = 11;
    setFocusPolicy(Qt::ClickFocus);
}

void SeqFunList::mousePressEvent(QMouseEvent* event)
{
    // Runs for a row that is already selected too, so the same function can be applied several
    // times in a row.
    if (onClick)
        onClick(RowAt(event->position().y()));
    ListBox::mousePressEvent(event);
}

// ---- The window -----------------------------------------------------------------

SeqFun& SeqFun::instance()
{
    // Any reference makes and shows the window; code that only wants to know whether it is open
    // must ask exists().
    if (!g_window) {
        g_window = new SeqFun;
        // Placed over the editor, and visible as soon as it exists.
        if (const auto& panel = SeqAE::Hooks().EditorPanel) {
            const QRect editor = panel().window()->frameGeometry();
            g_window->move(editor.center() - QPoint(WINDOW_WIDTH / 2, WINDOW_HEIGHT / 2));
        }
        g_window->show();
    }
    return *g_window;
}

bool SeqFun::exists()
{
    return g_window != nullptr;
}

SeqFun::SeqFun()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sequencer Functions"));
    setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    // Typed keys reach the window itself once it has the focus.
    setFocusPolicy(Qt::StrongFocus);
    CreateControls();
}

SeqFun::~SeqFun()
{
    // Deletion comes some time after the close, and a new window may exist by then. The comparison
    // keeps the old one from clearing the new one's pointer.
    if (g_window == this)
        g_window = nullptr;
}

void SeqFun::CreateControls()
{
    for (int i = 0; i < 4; ++i) {
        SeqNu[i] = button(this, "", 16, 12 + 32 * i);
        SeqNu[i]->setText(QStringLiteral("Seq %1").arg(i + 1));
        connect(SeqNu[i], &QPushButton::clicked, this, [this, i] { SeqNu_Click(i); });
    }
    auto makeList = [this](int left, const char* const* rows, int count) {
        auto* list = new SeqFunList(this);
        list->setGeometry(left, 13, 100, 127);
        for (int r = 0; r < count; ++r)
            list->AddRow(QString::fromLatin1(rows[r]));
        return list;
    };
    List1 = makeList(332, kChordRows, int(std::size(kChordRows)));
    List1->onClick = [this](long long row) { List1_CellClick(row); };
    List2 = makeList(444, kFunctionRows, int(std::size(kFunctionRows)));
    List2->onClick = [this](long long row) { List2_CellClick(row); };

    const Qt::Alignment left = Qt::AlignLeft;
    Chords = label(this, "Chords", 332, -4, 100, 20, 12, false, left);
    StaticText1 = label(this, "Functions", 444, -4, 100, 20, 12, false, left);
    StaticText2 = label(this, "From Step:", 97, 40, 60, 20, 12, false, left);
    StaticText3 = label(this, "To Step:", 97, 68, 60, 20, 12, false, left);
    // The ranges 0-14 and 1-15 leave room for "To" to stay at least one step above "From". Values
    // count from 0; the labels show them from 1.
    qSv[0] = slider(this, 160, 45, 0, 14, 0);
    qSv[1] = slider(this, 160, 73, 1, 15, 1);
    // Connected only after the starting values are set, so building a window does not overwrite
    // the range kept in Seq_Module.
    for (int i = 0; i < 2; ++i)
        connect(qSv[i], &QSlider::valueChanged, this, [this, i] { qSv_ValueChanged(i); });
    Qsp[3] = label(this, "-", 446, 260, 38, 20, 12, false, Qt::AlignHCenter);
    Qsp[0] = label(this, "-", 266, 40, 30, 20, 12, false, Qt::AlignHCenter);
    Qsp[1] = label(this, "-", 266, 68, 30, 20, 12, false, Qt::AlignHCenter);
    // A scroll bar below the window's visible height that nothing shows.
    HSUD = new QScrollBar(Qt::Vertical, this);
    HSUD->setGeometry(457, 279, 16, 127);
    HSUD->setRange(0, 50);
    HSUD->setPageStep(2);
    HSUD->hide();
    StaticText4 = label(this, "Sequencer Functions", 118, 13, 186, 20, 14, true, left);
    LittleArrows1 = new LittleArrows(this);
    LittleArrows1->setGeometry(556, 16, 13, 23);
    connect(LittleArrows1, &LittleArrows::Up, this, &SeqFun::LittleArrows1_Up);
    connect(LittleArrows1, &LittleArrows::Down, this, &SeqFun::LittleArrows1_Down);
    StaticText5 = label(this, "Control Adjust", 543, -4, 93, 20, 12, false, left);
    StaticText6 = label(this, "Move <>", 97, 102, 60, 20, 12, false, left);
    qSM = slider(this, 160, 107, 0, 15, 0);
    connect(qSM, &QSlider::valueChanged, this, [this] { qSM_ValueChanged(); });
    // A drag gets a gesture and undo entry of its own, even right after steps made by key.
    connect(qSM, &QSlider::sliderPressed, this, [this] {
        endMove();
        beginMove(qSM->value());
    });
    connect(qSM, &QSlider::sliderReleased, this, [this] { endMove(); });
    qSM->installEventFilter(this);
    ButU = button(this, "Undo", 570, 89);
    connect(ButU, &QPushButton::clicked, this, &SeqFun::ButU_Action);
    ButD = button(this, "Done", 570, 114);
    connect(ButD, &QPushButton::clicked, this, &SeqFun::ButD_Action);
}

// Does nothing while no editor panel is hooked in. The callers pass track -1 with steps 0 to 15
// and off to clear the marks before setting new ones.
void SeqFun::selectSteps(long long track, long long first, long long last, bool on)
{
    if (const auto& panel = SeqAE::Hooks().EditorPanel)
        panel().SelectSteps(track, first, last, on);
}

// Also called with the unchanged track, by showRange and Event_Activate, just to redraw the marks.
void SeqFun::SeqNu_Click(long long track)
{
    // The move snapshot belongs to the old track and must not be written into the new one.
    if (track != Seq_Module::SeqFunSeq)
        endMove();
    Seq_Module::SeqFunSeq = track;
    selectSteps(-1, 0, 15, false);
    selectSteps(Seq_Module::SeqFunSeq, Seq_Module::SeqFunFrom, Seq_Module::SeqFunTo, true);
}

void SeqFun::List1_CellClick(long long row)
{
    // Clears the other list's selection, so only the list last used shows one. A click below the
    // rows still does this but applies nothing.
    List2->SetListIndex(-1);
    if (row >= 0)
        ApplyChord(row);
}

void SeqFun::List2_CellClick(long long row)
{
    List1->SetListIndex(-1);
    if (row >= 0)
        ApplyFunction(row);
}

// Moving one slider past the other pushes it along. With steps 0 to 1, setting "From" to 5 stores
// 5, finds 1 <= 5 and sets "To" to 6; the nested call stores 6, finds 6 above 5 and pushes no
// further.
void SeqFun::qSv_ValueChanged(int index)
{
    if (index == 0) {
        Seq_Module::SeqFunFrom = qSv[0]->value();
        if (Seq_Module::SeqFunTo <= qSv[0]->value())
            qSv[1]->setValue(qSv[0]->value() + 1);
    } else {
        Seq_Module::SeqFunTo = qSv[1]->value();
        if (qSv[1]->value() <= Seq_Module::SeqFunFrom)
            qSv[0]->setValue(qSv[1]->value() - 1);
    }
    showRange();
}

void SeqFun::showRange()
{
    endMove();
    // Changing the maximum or value can emit valueChanged; GN makes qSM_ValueChanged ignore it,
    // otherwise a new range would shift its own steps.
    GN = true;
    // The reach is the number of steps in the range: 4 to 7 gives 4.
    qSM->setMaximum(int(Seq_Module::SeqFunTo - Seq_Module::SeqFunFrom + 1));
    qSM->setValue(0);
    lastMoveValue_ = 0;
    GN = false;
    Qsp[0]->setText(QString::number(Seq_Module::SeqFunFrom + 1));
    Qsp[1]->setText(QString::number(Seq_Module::SeqFunTo + 1));
    SeqNu_Click(Seq_Module::SeqFunSeq);
}

// Takes one snapshot and one undo entry for the whole gesture, so a single "Undo" takes back a
// drag through many values.
void SeqFun::beginMove(int startValue)
{
    msVal = Seq_Module::TrackValues(Seq_Module::SeqFunSeq);
    moveStart_ = startValue;
    moving_ = true;
    Seq_Module::PushUndo(Seq_Module::SeqFunSeq);
    ButU->setEnabled(true);
}

// Leaves msVal as it is; the next slider change finds moving_ false and takes a fresh snapshot.
void SeqFun::endMove()
{
    moving_ = false;
}

void SeqFun::qSM_ValueChanged()
{
    if (GN)
        return;
    const int v = qSM->value();
    // A step by key or a click beside the handle starts a gesture of its own.
    if (!moving_)
        beginMove(lastMoveValue_);
    // The shift is always counted from the snapshot, not from the last move: pressed at 3 and
    // dragged to 5 gives 2, and back at 3 gives 0.
    Seq_Module::MoveRange(msVal, v - moveStart_);
    // Kept because the slider has already moved when valueChanged arrives. A key step from 3 to 4
    // thus starts its gesture at 3 and shifts by 1.
    lastMoveValue_ = v;
}

bool SeqFun::eventFilter(QObject* watched, QEvent* event)
{
    // Steps made by key have no release signal, so losing the focus ends their gesture. While the
    // handle is held, sliderReleased does it.
    if (watched == qSM && event->type() == QEvent::FocusOut && !qSM->isSliderDown())
        endMove();
    return QWidget::eventFilter(watched, event);
}

void SeqFun::ApplyFunction(long long n)
{
    endMove();
    // CopyST goes along with every function, so what one call copies is there for a later paste.
    Seq_Module::ApplyFunction(n, CopyST);
    ButU->setEnabled(true);
}

void SeqFun::ApplyChord(long long n)
{
    endMove();
    Seq_Module::ApplyChord(n);
    ButU->setEnabled(true);
}

void SeqFun::LittleArrows1_Up()
{
    ApplyFunction(UP_ARROW);
}

void SeqFun::LittleArrows1_Down()
{
    ApplyFunction(DOWN_ARROW);
}

void SeqFun::ButU_Action()
{
    endMove();
    // The button is disabled by the undo that uses up the last entry.
    if (Seq_Module::Undo() && !Seq_Module::CanUndo())
        ButU->setEnabled(false);
}

void SeqFun::ButD_Action()
{
    close();
}

void SeqFun::Event_Activate()
{
    // The "To" slider cannot go below 1, so a stored 0 counts as not yet set and opens the range
    // to the last step.
    if (Seq_Module::SeqFunTo == 0)
        Seq_Module::SeqFunTo = 15;
    // The handler compares with the stored "To", not the other slider, so restoring 5 to 9 does
    // not push "To" down to 6.
    qSv[0]->setValue(int(Seq_Module::SeqFunFrom));
    qSv[1]->setValue(int(Seq_Module::SeqFunTo));
    // A new window shows its range even when the sliders already stood there.
    if (!opened_) {
        opened_ = true;
        showRange();
    }
    // Deactivation removed the marks, and unchanged sliders emit nothing, so they are drawn again
    // here.
    SeqNu_Click(Seq_Module::SeqFunSeq);
    setFocus(Qt::ActiveWindowFocusReason);
    Declaration_Module::SeqFun_Win = 1;
}

void SeqFun::Event_Deactivate()
{
    // Only the gesture and the marks end here; the range stays for the next activation.
    endMove();
    selectSteps(-1, 0, 15, false);
}

void SeqFun::Event_Close()
{
    selectSteps(-1, 0, 15, false);
    // Undo does not reach back past a closing of the window.
    Seq_Module::SeqFunUndo.reset();
    Declaration_Module::SeqFun_Win = 0;
}

bool SeqFun::Event_KeyDown(const QString& key)
{
    return Key_Play_Module::PlayNoteON(key);
}

void SeqFun::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends the same event for gaining and losing activation; isActiveWindow tells them apart.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

void SeqFun::closeEvent(QCloseEvent* event)
{
    Event_Close();
    // The next reference makes a new window.
    if (g_window == this)
        g_window = nullptr;
    QWidget::closeEvent(event);
}

void SeqFun::keyPressEvent(QKeyEvent* event)
{
    // Keys the note player does not take go on to the usual Qt handling.
    if (Event_KeyDown(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void SeqFun::keyReleaseEvent(QKeyEvent* event)
{
    // The note player hears of the key's release here.
    if (!event->isAutoRepeat()) {
        // A held key can also send repeated releases; without the check above they would cut its
        // note short. A negative code means there is no note to stop.
        const long long code = Key_Play_Module::KeyCode(event->text());
        if (code >= 0)
            Key_Play_Module::PlayNoteOff(code);
    }
    QWidget::keyReleaseEvent(event);
}
