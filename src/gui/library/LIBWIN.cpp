/*
 * Builds the librarian view and wires it: the constructor creates every control once, and user
 * actions then run through signal handlers to the bank modules, the library or the library list.
 * State comes back by reading, not by notification: boxes, help tags and lists fetch the current
 * bank, category and names at the moment they are drawn or refreshed. After a change DISPLAY_BANK
 * or DISPLAY_CATS has to run, or the view keeps its old picture. Layout has two parts: placeColumn
 * fixes the horizontal places once, ResizeMe fits the heights again and again. CatToChange and the
 * visibility of CatText together form the state of a name edit.
 */
#include "library/LIBWIN.h"

#include "controls/ArrowButton.h"
#include "controls/Kel_But.h"
#include "controls/LedCheckClassLb.h"
#include "controls/LscrollClass.h"
#include "library/BankProgramList.h"
#include "library/CatBox_Class.h"
#include "library/ListBox_ProgLib_Class.h"

#include "core/banks/Bank_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/base/Programs.h"
#include "core/library/LibraryOperations.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_Format.h"
#include "core/base/Model.h"
#include "core/base/SingleInstances.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/performance/Key_Play_Module.h"
#include "platform/Dialogs.h"
#include "platform/PopupMenus.h"
#include "performance/TypedNotes.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The pointer is borrowed and can be null, so callers fetch it anew each time and test it; keeping
// it in a member or a lambda could leave it dangling once PLIB holds another library.
Library_Class* library()
{
    return new_sup_module::PLIB.get();
}

// The form's places: the bank list and the arrows, which the view moves into
// a column beside the list.
constexpr int LIST_LEFT = 6;
constexpr int LIST_WIDTH = 352;
constexpr int ARROW_WIDTH = 34;
constexpr int GAP = 16;
constexpr int BAR_WIDTH = 16;
// Between the column of boxes and the library list.
constexpr int LIBRARY_GAP = 24;
// The last box adds only its own height, without the 2 pixels of gap after it: 22 * 31 + 20 = 702.
constexpr int COLUMN_HEIGHT = LIBWIN::BOX_STEP * (LIBWIN::CATEGORY_COUNT - 1) + LIBWIN::BOX_HEIGHT;

// The parent owns the button. Caption and button are captured by value because the handler runs
// after this function has returned, and the button is also the connection's context, so the
// handler goes when the button does.
Kel_But* button(QWidget* parent, int left, int width, const QString& caption, const QString& tip = QString())
{
    auto* b = new Kel_But(parent);
    b->setGeometry(left, 4, width, 18);
    b->setToolTip(tip);
    // The caption is set as the button opens, before it is first drawn.
    QObject::connect(b, &Kel_But::OpenMe, b, [b, caption] {
        b->SetMe(QString(), -1, 0);
        b->SetCaption(caption);
    });
    return b;
}

// As with button(), the caption and text size are set in the OpenMe handler, so a caller that
// reads Caption before the box has opened does not yet find it.
LedCheckClassLb* checkBox(QWidget* parent, QRect place, const QString& caption, const QString& tip)
{
    auto* c = new LedCheckClassLb(parent);
    c->setGeometry(place);
    c->GroupType = 1;
    c->setToolTip(tip);
    QObject::connect(c, &LedCheckClassLb::OpenMe, c, [caption](LedCheckClassLb* box) {
        box->Caption = caption;
        box->tSize = 10;
    });
    return c;
}

// Shows a dash until the first real text is set. The size is in pixels, so it does not follow the
// screen's font scaling.
QLabel* label(QWidget* parent, QRect place, int size, bool bold)
{
    auto* l = new QLabel(QStringLiteral("-"), parent);
    l->setGeometry(place);
    QFont font = l->font();
    font.setPixelSize(size);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

// The name cut to at most `bytes` bytes of UTF-8, at the end of a whole character.
QString cutUtf8(const QString& name, int bytes)
{
    // The limit counts bytes, not characters, so the test and the cut are made on the encoded
    // form.
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() <= bytes)
        return name;
    // Reading utf8[cut] is in range because the text is longer than the limit here. The loop steps
    // back while the first byte to be dropped continues a character. With a limit of 20, 19 plain
    // letters and a two-byte character make 21 bytes: byte 20 is a continuation, so cut becomes 19
    // and the whole character goes.
    int cut = bytes;
    while (cut > 0 && (uchar(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return QString::fromUtf8(utf8.left(cut));
}

} // namespace

LIBWIN::LIBWIN(QWidget* parent) : QWidget(parent)
{
    // The widget is still hidden, so Qt holds the resize event back until it is shown. ResizeMe
    // reaches PrgGrid, Stat and the column, which exist only after buildControls.
    resize(1010, 680);
    setFocusPolicy(Qt::ClickFocus);
    buildControls();
}

// The order matters in places: placeColumn at the end needs the bank list, arrows, column, bar,
// category label and library list, and the lambdas capture this and read members such as LibGrid
// when they are called, not when they are set.
void LIBWIN::buildControls()
{
    But_Trans = button(this, 207, 65, QStringLiteral("TRANSMIT"));
    But_Recv = button(this, 140, 65, QStringLiteral("RECEIVE"));
    AutoBLD = checkBox(this, QRect(154, 30, 130, 14), QStringLiteral("Use Loaded Data"),
                       QStringLiteral("If enabled, selected programs in the bank will be automatically sent to the "
                                      "edit buffer instead of changing programs in the bank."));
    But_Load = button(this, 6, 65, QStringLiteral("LOAD"), QStringLiteral("Load Zuvov Data"));
    But_Save = button(this, 73, 65, QStringLiteral("SAVE"), QStringLiteral("Save Zuvov Bank"));
    // The bank list comes from a hook that must be set before the first view is built. Without it
    // the program ends here, since the layout, the key handling and the displays all use PrgGrid
    // without a test.
    const auto& makeBankList = Hooks().MakeBankList;
    if (!makeBankList)
        qFatal("LIBWIN: no bank list set (GuiViews::InstallAll)");
    PrgGrid = makeBankList(this);
    PrgGrid->setGeometry(LIST_LEFT, 78, LIST_WIDTH, 544);
    // The filter on the bank list serves two ends in eventFilter: note keys are taken before the
    // list sees them, and the pointer entering it closes an open name field.
    PrgGrid->installEventFilter(this);
    but_ARROW_toLib = new ArrowButton(this);
    but_ARROW_toLib->Facing = 1;
    but_ARROW_toLib->installEventFilter(this);
    but_ARROW_toBank = new ArrowButton(this);
    but_ARROW_toBank->Facing = 0;
    but_ARROW_toBank->installEventFilter(this);
    NotifyT = label(this, QRect(444, 4, 172, 14), 10, false);
    NotifyT->installEventFilter(this);
    LibGrid = new ListBox_ProgLib_Class(this);
    AutoLAA = checkBox(this, QRect(870, 26, 130, 18), QStringLiteral("Auto Audition"),
                       QStringLiteral("If enabled, selected library programs will be sent to automatically to the "
                                      "edit buffer, "));
    but_Lib_AddCur = button(this, 659, 96, QStringLiteral("ADD CURRENT"), QStringLiteral("Add Current Preset to Library"));
    But_LibNew = button(this, 762, 60, QStringLiteral("NEW"));
    But_LibLoad = button(this, 824, 60, QStringLiteral("LOAD"));
    But_LibSave = button(this, 948, 60, QStringLiteral("SAVE"));
    CurCLab = label(this, QRect(674, 23, 170, 20), 16, true);
    CurCLab->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    But_LibImport = button(this, 886, 60, QStringLiteral("IMPORT"));
    for (QLabel* l : {NotifyT, CurCLab})
        l->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));

    // The column of category boxes: the strip moves inside the column when
    // the view is too short for all 32.
    column_ = new QWidget(this);
    // A child is clipped to its parent, so moving the tall strip inside the shorter column is all
    // that scrolling takes; the boxes keep their own coordinates on the strip.
    strip_ = new QWidget(column_);
    strip_->resize(CatBox_Class::WIDTH, COLUMN_HEIGHT);
    column_->installEventFilter(this);
    for (int i = 0; i < CATEGORY_COUNT; ++i) {
        auto* box = new CatBox_Class(i, strip_);
        box->move(0, BOX_STEP * i);
        // The answers look the library up at each call, so a box follows a newly loaded library
        // without being wired again, and without a library it draws category 0 and an empty name.
        box->getCurCat = [] { return library() ? library()->Current_Cat : 0; };
        box->getBackColor = [] { return BACK; };
        box->GetCaption = [i] { return library() ? library()->Cat_Label[size_t(i)] : QString(); };
        box->getNumOfItems = [this, i] { return LibGrid->fun_getCatSizeString(i); };
        // A name still being edited for another box is stored before the category changes. For the
        // same box this is left to MouseDown_NUM, which follows every primary press. While the
        // library list is disabled, neither press does anything.
        connect(box, &CatBox_Class::MouseDown_Name, this, [this, i] {
            if (!LibGrid->isEnabled())
                return;
            if (CatText->isVisible() && CatToChange != i)
                CatText_Hide();
            LibGrid->Select_CurCat(i);
        });
        // This also closes the field when the count area of the edited box itself is pressed, a
        // spot the field does not cover.
        connect(box, &CatBox_Class::MouseDown_NUM, this, [this] {
            if (LibGrid->isEnabled())
                CatText_Hide();
        });
        connect(box, &CatBox_Class::PopUp_Name, this, [this, i] { CatBox_PopUp_Name(i); });
        connect(box, &CatBox_Class::Notify, this, [this, i](CatBox_Class*, const QString& text) {
            NotifyT->setText(text + (library() ? library()->Cat_Label[size_t(i)] : QString()));
        });
        connect(box, &CatBox_Class::DropObject, this,
                [this, i](CatBox_Class*, const QString& text) { catBoxDrop(i, text); });
        catBoxes_[size_t(i)] = box;
    }
    // The bar starts hidden with no range; ResizeMe gives it its steps. One unit of its value is
    // one box, so a large change of 5 moves five boxes.
    CatScroll = new LscrollClass(this);
    CatScroll->Max = 0;
    CatScroll->LargeChange = 5;
    CatScroll->hide();
    connect(CatScroll, &LscrollClass::Changed, this, &LIBWIN::scrollColumn);

    for (int i = 0; i < 4; ++i) {
        auto* b = new Kel_But(this);
        b->setGeometry(6 + 81 * i, 55, 79, 18);
        connect(b, &Kel_But::OpenMe, b, [b, i] {
            b->SetMe(QString(), -1, 0);
            b->SetCaption(QStringLiteral("BANK ") + new_sup_module::FormatBank(i));
        });
        // Change_Current_Bank comes first because Update_BankButtons compares each button with
        // Program_Module::Cur_SBn.
        connect(b, &Kel_But::Changed, this, [this, i] {
            // The bank buttons, the bank list and every other bank list follow the new bank.
            Bank_Module::Change_Current_Bank(i);
            // This view's own buttons too, also where no bank manager hosts it.
            Update_BankButtons();
            Bank_Module::Display_Banks();
        });
        bankNo_[size_t(i)] = b;
    }

    // The name field lies over the name of the box it edits, above it, and
    // hides the name drawn there.
    CatText = new QLineEdit(strip_);
    CatText->setGeometry(482, -30, 80, 22);
    CatText->hide();
    CatText->setStyleSheet(QStringLiteral("QLineEdit { color: #FFFFFF; background: #000000; }"));
    CatText->installEventFilter(this);

    Stat = label(this, QRect(3, 640, 348, 15), 10, false);
    Stat->setStyleSheet(QStringLiteral("color: #B7B7FF; background: transparent;"));

    // The bank band.
    connect(But_Trans, &Kel_But::Changed, this, [] { ZOR_Format::Z08_TRANSMIT_BANK(Program_Module::Cur_SBn); });
    connect(But_Recv, &Kel_But::Changed, this, [] { new_sup_module::Z08_RECEIVE_BANK(Program_Module::Cur_SBn); });
    connect(But_Load, &Kel_But::Changed, this, [] { new_sup_module::Z08_LOAD_BANK(Program_Module::Cur_SBn); });
    connect(But_Save, &Kel_But::Changed, this, [] { new_sup_module::Z08_SAVE_BANK(Program_Module::Cur_SBn); });

    // The arrows.
    connect(but_ARROW_toLib, &ArrowButton::Action, this, [this] {
        if (!bankSelection().empty())
            Add_FromBankToLib();
    });
    connect(but_ARROW_toBank, &ArrowButton::Action, this, [this] { LibGrid->fun_WriteProgramsFromLib(); });

    // Both lists ask for their check box's state through a function, so a click on the box counts
    // from the next question on, with nothing to copy over.
    PrgGrid->isAUTO = [this] { return AutoBLD->Value; };

    // The library band.
    LibGrid->isAUTO = [this] { return AutoLAA->Value; };
    LibGrid->getParentHeight = [this] { return height(); };
    // Records written into the bank go from the program picked in the bank list on.
    LibGrid->getCurProgram = [this] { return PrgGrid->ListIndex(); };
    connect(LibGrid, &ListBox_ProgLib_Class::ChangeCategory, this, &LIBWIN::DISPLAY_CATS);
    // Drags out of the library list and drops on it go to the coordinator;
    // what a drop filed shows at once.
    connect(LibGrid, &ProgramList::ProgramsDropped, this, &LIBWIN::DISPLAY_CATS);
    // A new state redraws every row: the send arrows come or go.
    connect(AutoLAA, &LedCheckClassLb::Clicked, this, [this] { LibGrid->update(); });
    connect(but_Lib_AddCur, &Kel_But::Changed, this, [] { Transmit_Support::req_DUMP_toLIB(); });
    connect(But_LibNew, &Kel_But::Changed, this, [this] { LibGrid->fun_New_Library(); });
    connect(But_LibLoad, &Kel_But::Changed, this, [this] { LibGrid->Load_LibraryPrg_As(); });
    connect(But_LibImport, &Kel_But::Changed, this, [this] { LibGrid->Load_LibraryPrg_Import_As(); });
    connect(But_LibSave, &Kel_But::Changed, this, [] {
        if (library())
            library()->file_Save_Library_As(QString());
    });

    // This must precede the next line, which takes the list's left edge from the category label
    // that placeColumn has just moved to 658.
    placeColumn();
    LibGrid->setGeometry(CurCLab->x(), 46, 326, 18);
}

// Gives null outside 0 to 31, so callers that use the result directly must check the category
// first, as RenameCategory and CatText_Show do.
CatBox_Class* LIBWIN::CatBox(long long index) const
{
    return index >= 0 && index < CATEGORY_COUNT ? catBoxes_[size_t(index)] : nullptr;
}

Kel_But* LIBWIN::BankNo(long long index) const
{
    return index >= 0 && index < 4 ? bankNo_[size_t(index)] : nullptr;
}

// ---------------------------------------------------------------------------
// Layout

void LIBWIN::placeColumn()
{
    // Each place is derived from the one left of it: with the list at 6 and 352 wide, the arrows
    // stand at 374, the boxes at 424 and the library list at 658. A change of one width therefore
    // shifts everything to its right.
    const int arrows = PrgGrid->x() + PrgGrid->width() + GAP;
    but_ARROW_toLib->setGeometry(arrows, 83, ARROW_WIDTH, 140);
    but_ARROW_toBank->setGeometry(arrows, 235, ARROW_WIDTH, 140);
    const int boxes = arrows + but_ARROW_toLib->width() + GAP;
    column_->move(boxes, BOX_TOP);
    const int library = boxes + CatBox_Class::WIDTH + LIBRARY_GAP;
    CurCLab->move(library, CurCLab->y());
    LibGrid->move(library, LibGrid->y());
    CatScroll->resize(BAR_WIDTH, 0);
    placeBar();
}

void LIBWIN::placeBar()
{
    // The bar stands in the gap left of the boxes, seen also where the view
    // is narrower than the form. Where that gap lies beyond the left edge of
    // what holds the view (the phantom view shows the view's right part
    // beside it), it stands in the gap right of the boxes instead, whole.
    const int boxes = column_->x();
    // With the boxes at 424 the bar stands at 408. If the view itself lies at x -500, 408 is less
    // than 500 and would be out of sight, so the bar goes to 424 + 210 + 4 = 638 and ends at 654,
    // before the list at 658.
    int left = boxes - BAR_WIDTH;
    if (left < -x())
        left = boxes + CatBox_Class::WIDTH + (LIBRARY_GAP - BAR_WIDTH) / 2;
    if (CatScroll->pos() != QPoint(left, BOX_TOP))
        CatScroll->move(left, BOX_TOP);
}

// Runs from painting too, so it must change nothing when the sizes already fit; otherwise each
// paint would ask for another. Equal moves and resizes cost nothing in Qt, and the bar's updates
// are guarded by comparisons.
void LIBWIN::ResizeMe()
{
    // A row height of zero or less leaves the list's size alone and avoids the division. The rows
    // are rounded down so that no partial row shows.
    const long long rowHeight = PrgGrid->DefaultRowHeight();
    if (rowHeight > 0) {
        const long long rows = (height() - Stat->height() - PrgGrid->y()) / rowHeight;
        PrgGrid->resize(PrgGrid->width(), int(std::max<long long>(0, rows * rowHeight)));
    }
    Stat->move(Stat->x(), height() - Stat->height());

    // The column keeps its boxes' places; a view too short for it scrolls it
    // by whole boxes.
    const int room = std::max(0, height() - BOX_TOP);
    // The column is never taller than its boxes, which lets scrollColumn derive the hidden part
    // from the column's height alone.
    column_->resize(CatBox_Class::WIDTH, std::min(room, COLUMN_HEIGHT));
    const int excess = COLUMN_HEIGHT - room;
    // Rounded up, so that the last step reaches the bottom. At a view height of 680 the room is
    // 660, the excess 42 and the steps (42 + 21) / 22 = 2.
    const long long steps = excess > 0 ? (excess + BOX_STEP - 1) / BOX_STEP : 0;
    if (CatScroll->Max != steps || CatScroll->isVisible() != (steps > 0)) {
        CatScroll->Max = steps;
        CatScroll->resize(BAR_WIDTH, column_->height());
        CatScroll->setVisible(steps > 0);
        // A view that has grown can leave the value past the new end, for example at 2 when only 1
        // step remains, so it is pulled back; otherwise a redraw is enough to show the new range.
        if (CatScroll->Value > steps)
            CatScroll->SetPosition(steps, true);
        else
            CatScroll->reDraw(false);
    }
    // The column can change height while the number of steps stays the same, which the block above
    // does not notice.
    if (CatScroll->height() != column_->height())
        CatScroll->resize(BAR_WIDTH, column_->height());
    // Needed even when the bar's value did not change: going from height 680 to 678 keeps 2 steps,
    // but the offset at the last step grows from 42 to 44.
    scrollColumn();
}

void LIBWIN::scrollColumn()
{
    const int excess = std::max(0, COLUMN_HEIGHT - column_->height());
    // The last step is cut to what is really hidden: with 42 pixels of excess, value 2 gives 42
    // instead of 44, so the strip ends flush with the column.
    const int offset = std::min<long long>(CatScroll->Value * BOX_STEP, excess);
    if (strip_->y() != -offset)
        strip_->move(0, -offset);
}

void LIBWIN::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void LIBWIN::moveEvent(QMoveEvent* event)
{
    // A move changes no size, but the bar's side depends on the view's x in its holder.
    QWidget::moveEvent(event);
    placeBar();
}

void LIBWIN::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends this event at every showing; the first fill happens only once, and later showings
    // keep what the view displays.
    if (opened_)
        return;
    opened_ = true;
    // Only the x4 has a fourth bank.
    BankNo(3)->setVisible(ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4);
    DISPLAY_BANK();
    DISPLAY_CATS();
    ResizeMe();
}

void LIBWIN::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(BACK));
    g.setPen(QColor::fromRgb(0xF5F5F5));
    // Made at the first paint and kept (never destroyed, so that it does not
    // outlive the font database at exit), as the drawn controls keep theirs.
    static const QFont* const font = [&g] {
        auto* f = new QFont(g.font());
        f->setPixelSize(13);
        QFontMetricsF(*f).height();
        return f;
    }();
    g.setFont(*font);
    // The y value is the text's baseline: with the buttons at 55 it is 47, just above them.
    g.drawText(QPointF(10, BankNo(0)->y() - 8), QStringLiteral("Banks: "));
    // A new row height of the bank list takes effect here; nothing moves otherwise.
    ResizeMe();
}

// ---------------------------------------------------------------------------
// Displays

void LIBWIN::DISPLAY_BANK()
{
    const QString letter = new_sup_module::FormatBank(Program_Module::Cur_SBn);
    But_Recv->setToolTip(QStringLiteral("Receive ") + letter + QStringLiteral(" from ") + Prefex_Module::SYNTH_NAME());
    But_Trans->setToolTip(QStringLiteral("Transmit ") + letter + QStringLiteral(" to ") + Prefex_Module::SYNTH_NAME());
    Update_BankButtons();
    PrgGrid->Refresh();
}

void LIBWIN::DISPLAY_CATS()
{
    Library_Class* lib = library();
    if (!lib)
        return;
    // The list and the label follow at once; only the repainting of the boxes is put off.
    LibGrid->fun_DisplayCat(lib->Current_Cat);
    if (lib->Current_Cat >= 0 && lib->Current_Cat < CATEGORY_COUNT)
        CurCLab->setText(lib->Cat_Label[size_t(lib->Current_Cat)]);
    // The boxes read their counts as they paint: however many changes one
    // pass of the event loop brings, they are asked to repaint once.
    if (boxesPending_)
        return;
    boxesPending_ = true;
    // The view is the timer's context, so the call is dropped if the view is destroyed first. The
    // flag is cleared before the repaints, so a change made during them can queue another round.
    QTimer::singleShot(0, this, [this] {
        boxesPending_ = false;
        for (CatBox_Class* box : catBoxes_)
            box->refreshMe();
    });
}

void LIBWIN::Update_BankButtons()
{
    for (long long i = 0; i <= Program_Module::BankCount(); ++i)
        BankNo(i)->SetValue(i == Program_Module::Cur_SBn);
}

void LIBWIN::Event_Activate()
{
    // Enabling the view does not bring back children that were disabled by their own call, as
    // Event_Deactivate does with both lists, so each is enabled by name.
    setEnabled(true);
    PrgGrid->setEnabled(true);
    LibGrid->setEnabled(true);
    PrgGrid->set_ListIndex(Program_Module::Cur_SPr);
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

void LIBWIN::Event_Deactivate()
{
    setEnabled(false);
    PrgGrid->setEnabled(false);
    LibGrid->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Keys and the mouse

void LIBWIN::keyPressEvent(QKeyEvent* event)
{
    // Note keys are taken first; a key that plays nothing goes to the base class, which lets it
    // travel on to the parent.
    if (TypedNotes::Press(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void LIBWIN::keyReleaseEvent(QKeyEvent* event)
{
    // A release is passed on in either case, so a note can end and the parent still sees the key
    // come up.
    TypedNotes::Release(event);
    QWidget::keyReleaseEvent(event);
}

void LIBWIN::mousePressEvent(QMouseEvent* event)
{
    // A press on bare background counts as leaving the name field and stores its text.
    CatText_Hide();
    QWidget::mousePressEvent(event);
}

bool LIBWIN::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the event before the watched control sees it; a break lets it continue
    // there.
    switch (event->type()) {
    case QEvent::ToolTip:
        // The arrows say what a click would do with the selections of this moment.
        if (watched == but_ARROW_toLib)
            but_ARROW_toLib->setToolTip(toLibHelp());
        else if (watched == but_ARROW_toBank)
            but_ARROW_toBank->setToolTip(toBankHelp());
        // The event goes on after the text is set, so Qt shows the tag just written and not the
        // one from an earlier selection.
        break;
    case QEvent::Enter:
        if (watched == PrgGrid || watched == NotifyT)
            CatText_Hide();
        break;
    case QEvent::KeyPress:
        if (watched == PrgGrid) {
            // The note player's keys play; the others (the arrows) move the selection.
            if (TypedNotes::Press(static_cast<QKeyEvent*>(event)))
                return true;
        } else if (watched == CatText) {
            // Both Enter keys, on the main block and the number pad, store the name; other keys go
            // on to the field as typing.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                CatText_Hide();
                return true;
            }
        }
        break;
    case QEvent::KeyRelease:
        if (watched == PrgGrid)
            TypedNotes::Release(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::Wheel:
        // The wheel reaches the column when the boxes above it leave it unhandled. With everything
        // in sight the event passes on, so the view's holder can use it.
        if (watched == column_ && CatScroll->isVisible()) {
            CatScroll->Mouse_Wheel(0, static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Category names

void LIBWIN::RenameCategory(const QString& name, long long category)
{
    // The minimum is counted in bytes too: a single plain letter is refused, a single accented one
    // of two bytes is taken. A refused name leaves the old one in place without a message.
    Library_Class* lib = library();
    if (!lib || category < 0 || category >= CATEGORY_COUNT || name.toUtf8().size() < 2)
        return;
    lib->Cat_Label[size_t(category)] = cutUtf8(name, NAME_BYTES);
    CatBox(category)->refreshMe();
    DISPLAY_BANK();
    DISPLAY_CATS();
}

void LIBWIN::CatText_Show()
{
    Library_Class* lib = library();
    // Category 0 is refused, so its name is not edited in the field, though RenameCategory itself
    // accepts it for a reset.
    if (!lib || CatToChange < 1 || CatToChange >= CATEGORY_COUNT)
        return;
    CatBox_Class* box = CatBox(CatToChange);
    CatText->setText(lib->Cat_Label[size_t(CatToChange)]);
    // The field covers just the name area, 170 wide, and leaves the count visible; for category 3
    // it stands at y 66 on the strip.
    CatText->setGeometry(box->x(), box->y(), CatBox_Class::NAME_WIDTH, box->height());
    CatText->selectAll();
    CatText->show();
    CatText->raise();
    // A box scrolled out of the column comes into sight with its field.
    const int top = box->y() + strip_->y();
    // A box above the edge becomes the top one, a box below it the last whole one. For category 31
    // in a column 660 high, the box ends at 702, and the position is 31 - 640 / 22 = 31 - 29 = 2.
    if (CatScroll->isVisible() && (top < 0 || top + box->height() > column_->height()))
        CatScroll->SetPosition(top < 0 ? CatToChange : CatToChange - (column_->height() - BOX_HEIGHT) / BOX_STEP,
                               true);
    CatText->setFocus(Qt::OtherFocusReason);
}

void LIBWIN::CatText_Hide()
{
    // Makes the call harmless at any time, so handlers need not ask first. It is also false while
    // the whole view is hidden, when an open edit stays as it is.
    if (!CatText->isVisible())
        return;
    // There is no way to leave without storing: each closing comes through here, and only a text
    // that RenameCategory refuses keeps the old name.
    RenameCategory(CatText->text(), CatToChange);
    CatText->hide();
}

// ---------------------------------------------------------------------------
// The arrows

std::vector<long long> LIBWIN::bankSelection() const
{
    // The selection is asked for only when the list has rows and Assert agrees; otherwise the
    // result is empty, which the arrow and its help tag treat as nothing to copy.
    return PrgGrid->RowCount() > 0 && PrgGrid->Assert() ? PrgGrid->get_Selected() : std::vector<long long>{};
}

QString LIBWIN::toLibHelp() const
{
    Library_Class* lib = library();
    if (bankSelection().empty() || !lib)
        return QStringLiteral("Copy Presets from Bank to Library. No presets selected.");
    // Unsorted programs go to the first category, whichever is on view.
    return QStringLiteral("Copy selected Presets from Bank to ") + lib->Cat_Label[0].toUpper()
        + QStringLiteral(" category.");
}

QString LIBWIN::toBankHelp() const
{
    const QString start = QStringLiteral("Copy selected Library Presets to ")
        + new_sup_module::FormatBank(Program_Module::Cur_SBn);
    // The row count is tested first, so an empty list is not asked for its selection.
    if (LibGrid->RowCount() == 0 || LibGrid->SelectedRows().empty())
        return start + QStringLiteral(" - no Presets selected.");
    return start + QStringLiteral(" category.");
}

void LIBWIN::Add_FromBankToLib()
{
    const std::vector<long long> rows = bankSelection();
    LibraryOperations::Add_FromBankToLib(QList<long long>(rows.begin(), rows.end()));
}

// ---------------------------------------------------------------------------
// Category boxes

void LIBWIN::CatBox_PopUp_Name(long long category)
{
    Library_Class* lib = library();
    if (!lib || category < 0 || category >= CATEGORY_COUNT)
        return;
    const QString name = lib->Cat_Label[size_t(category)];
    const QString byDefault = Library_Class::Default_Category(category);
    // The tags start at 1, which keeps them apart from the -1 used below when the menu closes
    // without a choice.
    enum { Paste = 1, Clear = 2, Rename = 6, Reset = 7 };
    PopupMenus::Menu menu;
    if (lib->COPY_COUNT > 0)
        menu.addItem(QStringLiteral("Paste: ") + lib->Copy_RangeString(true), Paste);
    if (lib->getCatSize(category) > 0)
        menu.addItem(QStringLiteral("Clear ") + name + QStringLiteral(" Category"), Clear);
    menu.addItem(QStringLiteral("Rename -") + name + QStringLiteral("- Category"), Rename);
    // Letter case is ignored, so a name that differs from the default only in case gets no reset
    // entry.
    if (name.compare(byDefault, Qt::CaseInsensitive) != 0)
        menu.addItem(QStringLiteral("Reset Category Name to -") + byDefault + QStringLiteral("-"), Reset);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QCursor::pos());
    switch (chosen ? chosen->tag : -1) {
    case Paste:
        LibraryOperations::PasteToCategory(category);
        break;
    case Clear:
        LibraryOperations::ClearCategory(category);
        break;
    case Rename:
        // The category must be set before the call, because CatText_Show takes the box and the
        // text from it.
        CatToChange = category;
        CatText_Show();
        break;
    case Reset:
        // The default name takes the same path as a typed one, so the 20-byte limit and the
        // redraws apply to it too.
        RenameCategory(byDefault, category);
        break;
    default:
        break;
    }
}

void LIBWIN::catBoxDrop(long long category, const QString& dragText)
{
    // A drag that began in the library list moves programs out of the current category into this
    // one. Another drag is handed to the coordinator with the category as its target, and is
    // ignored if there is no coordinator.
    if (DragSourceOf(dragText) == DragSource::Library)
        LibGrid->fun_MoveFromCurCatToOtherCat(category);
    else if (Additions_Module::DRAG_P) {
        Additions_Module::DRAG_P->drop_toLibList(dragText, category, dragText);
        DISPLAY_CATS();
    }
}

LIBWIN::Installed& LIBWIN::Hooks()
{
    // Created at the first call, so it is ready however early the setup code asks for it. All
    // views share this one object, and the returned reference is what the setup writes to.
    static Installed installed;
    return installed;
}
