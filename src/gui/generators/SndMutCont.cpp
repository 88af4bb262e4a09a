/*
 * Builds the genetics pane and ties its controls to the shared generator data. A generation runs
 * from the selected rows of the two parent grids through the filter panel's model into MW_Kid,
 * which the Kids list mirrors row for row; offspring worth keeping go on to TopKids, mirrored by
 * TopList. Choosing a program in a grid or a list also sends it to the edit buffer while Auto
 * Audition is ticked. The constructor creates and connects the controls, and ConstructMe has to
 * follow before the first ResizeMe, because it fills the grids and links the scroll bars to their
 * lists.
 */
#include "generators/SndMutCont.h"

#include "controls/ArrowButton.h"
#include "controls/ControlSupport.h"
#include "controls/KelBut.h"
#include "controls/KelGridCont.h"
#include "controls/LscrollClass.h"
#include "core/generators/OffspringRows.h"
#include "core/generators/ParentSources.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/performance/Key_Play_Module.h"
#include "generators/ParentGrid.h"
#include "generators/PaneSupport.h"
#include "performance/PadControl.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int LIST_TOP = 270;
constexpr int FILTER_TOP = 0;

// Numbers count from 1 and are padded with zeros to at least two digits: row 0 gives "01", row 9
// gives "10" and row 127 gives "128".
QString kidsNumber(long long row)
{
    return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
}

// As kidsNumber, but padded to three digits, so row 0 gives "001".
QString topNumber(long long row)
{
    return QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
}

// The list's own vertical bar is switched off because a separately drawn bar from listBar stands
// beside it. The height is a starting value that ResizeMe replaces.
oList_BoxClass* offspringList(QWidget* parent, int left)
{
    auto* list = new oList_BoxClass(parent);
    list->setGeometry(left, LIST_TOP, 188, 272);
    list->SetColumnCount(2);
    list->SetMultipleSelection(true);
    list->SetScrollBarVertical(false);
    return list;
}

// The range is a starting value: SetMax is called on the bar after its list changes height or
// rows.
LscrollClass* listBar(QWidget* parent, int left)
{
    auto* bar = new LscrollClass(parent);
    bar->setGeometry(left, LIST_TOP, 16, 131);
    bar->Max = 100;
    bar->LargeChange = 10;
    bar->hide();
    return bar;
}

} // namespace

SndMutCont::SndMutCont(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SndMut"));
    resize(1191, 600);
    // Lets the pane itself take the keyboard focus, so that keyPressEvent can play notes when no
    // child control has it.
    setFocusPolicy(Qt::StrongFocus);

    // The position in this array is also the button's index and the function number handed to
    // Generate, so the captions must stay in the order of those numbers.
    static const char* const functions[] = {"Mix", "Morph", "Mutate", "Random"};
    const int genLefts[] = {6, 111, 216, 322};
    for (int i = 0; i < 4; ++i) {
        auto* button = new KelBut(this);
        button->Index = i;
        button->setGeometry(genLefts[i], 4, 102, 18);
        connect(button, &KelBut::OpenMe, button, [button, i] {
            button->SetNewGen(QString(), -1, 0);
            button->Caption = QString::fromLatin1(functions[i]);
            button->Style = KelBut::SILVER_18;
        });
        connect(button, &KelBut::Changed, this, [this, i] { Generate(i); });
        ButGen[i] = button;
    }

    AutoA = new QCheckBox(this);
    AutoA->setGeometry(432, 5, 15, 15);
    AutoA->setChecked(true);
    AutoA->setToolTip(QStringLiteral("Sends selected program to Zuvov edit buffer for auditioning"));
    AutoA->setFont(ControlSupport::SystemFont(11));

    PrGM = PaneSupport::NewParentGrid(this, QRect(5, 89, 208, 154));
    PrGD = PaneSupport::NewParentGrid(this, QRect(291, 89, 208, 154));
    struct Place {
        long long index;
        int left, top, width;
    };
    // Builds one parent's set of source buttons. The offset moves the whole set sideways: the
    // first button stands at 5 for Mommy and at 5 + 286 = 291 for Daddy, which is the left edge of
    // each one's grid.
    const auto sources = [this](std::map<long long, KelBut*>& set, int offset, bool first) {
        // The first number of a row is the source index that FillParent receives. Index 3 must
        // stay in the table although its button is hidden, since the button is looked up in the
        // map afterwards.
        const Place places[] = {{0, 5, 28, 50}, {1, 57, 28, 50}, {2, 109, 28, 50}, {3, 161, 28, 52},
                                {10, 5, 49, 43}, {11, 50, 49, 81}, {12, 133, 49, 80}};
        for (const Place& p : places) {
            KelBut* button = ParentGrid::SourceButton(this, p.index, p.left + offset, p.top, p.width);
            // The index is captured by value because the table it comes from is gone by the time
            // the button is pressed.
            connect(button, &KelBut::Changed, this, [this, first, index = p.index] { FillParent(first, index); });
            set[p.index] = button;
        }
        // The fourth user bank is never offered.
        set[ParentGrid::Bank4]->hide();
    };
    sources(BUT_M, 0, true);
    sources(BUT_D, 286, false);

    connect(PrGM, &KelGridCont::ValueChanged, this, [this](long long row) { parentChosen(PrGM, row); });
    connect(PrGD, &KelGridCont::ValueChanged, this, [this](long long row) { parentChosen(PrGD, row); });

    BUT_CT = new KelBut(this);
    BUT_CT->setGeometry(419, 250, 49, 16);
    BUT_CT->Style = KelBut::SILVER;
    BUT_CT->setToolTip(QStringLiteral("Clear Top Offspring"));
    connect(BUT_CT, &KelBut::OpenMe, BUT_CT, [this] { BUT_CT->SetNewGen(QStringLiteral("Clear"), -1, 0); });
    connect(BUT_CT, &KelBut::Changed, this, &SndMutCont::ClearTop);

    // The lists' rows are the offspring, whose drags go to the coordinator;
    // Top Offspring takes drops of other lists' programs.
    Kids = offspringList(this, 5);
    Kids->SetRows(std::make_unique<OffspringRows>(OffspringRows::Which::Kids));
    Kids->TakeDrags();
    KidsLS = listBar(this, 197);
    TopList = offspringList(this, 291);
    TopList->SetRows(std::make_unique<OffspringRows>(OffspringRows::Which::Top));
    TopList->TakeDrags();
    TopListLS = listBar(this, 483);
    connect(Kids, &ListBox::Change, this, [this] { listChanged(Kids, true); });
    connect(TopList, &ListBox::Change, this, [this] { listChanged(TopList, false); });
    // The drawn bars follow their lists wherever the lists scroll.
    connect(Kids, &ListBox::ScrollChanged, KidsLS, [this](long long top) { KidsLS->SetPosition(top, true); });
    connect(TopList, &ListBox::ScrollChanged, TopListLS,
            [this](long long top) { TopListLS->SetPosition(top, true); });
    // Hidden until the first successful Generate, as there are no offspring to keep before that.
    AButton = new ArrowButton(this);
    AButton->setGeometry(246, LIST_TOP, 28, 84);
    AButton->Facing = 1;
    AButton->hide();
    connect(AButton, &ArrowButton::Action, this, &SndMutCont::AButton_Action);

    // Model() reaches the generator model through this panel, so it can be used only once the
    // panel exists.
    GFT = new GenFilters_cont(this);
    GFT->setGeometry(534, FILTER_TOP, 364, 556);
    PadC = new PadControl(this);
    PadC->setGeometry(904, 79, 184, 364);
}

SndMutCont::~SndMutCont() = default;

// SndGen calls this while Loaded is false. A second run would refill both grids from bank 0 and
// drop the chosen parents.
void SndMutCont::ConstructMe()
{
    Loaded = true;
    ParentGrid::Fill(*PrGM, Module_GenSupport::BankRows(0));
    ParentGrid::Fill(*PrGD, Module_GenSupport::BankRows(0));
    TopList->SetColumnWidths(QStringLiteral("45,170"));
    Kids->SetColumnWidths(QStringLiteral("45,170"));
    TopListLS->LSB = TopList;
    KidsLS->LSB = Kids;
}

void SndMutCont::ResizeMe(long long width, long long height)
{
    if (height < 10)
        return;
    setGeometry(0, 0, int(width), int(height));
    // The lists reach down to 20 pixels above the bottom: with a height of 640 and a top of 270
    // they get 350. Below 10 the lists, the bars and the filter panel all keep their former
    // height.
    const long long listHeight = this->height() - Kids->y() - 20;
    if (listHeight < 10)
        return;
    for (QWidget* w : {static_cast<QWidget*>(Kids), static_cast<QWidget*>(KidsLS), static_cast<QWidget*>(TopList),
                       static_cast<QWidget*>(TopListLS)})
        w->resize(w->width(), int(listHeight));
    // The bars' range depends on how many rows fit, so it is set after the lists have their new
    // height.
    TopListLS->SetMax(true);
    KidsLS->SetMax(true);
    const long long panelHeight = height - GFT->y() - 20;
    if (panelHeight < 10)
        return;
    GFT->ResizeMe(panelHeight);
}

void SndMutCont::HideMe()
{
    PaneSupport::HideMe(*this);
}

// Each parent passes its own bank for the copied offspring, so that taking From Kids for one need
// not disturb the programs the other grid lists.
void SndMutCont::FillParent(bool first, long long source)
{
    ParentGrid::FillFromSource(first ? *PrGM : *PrGD, source,
                               first ? Module_GenSupport::KIDS_BANK_FIRST : Module_GenSupport::KIDS_BANK_SECOND);
}

void SndMutCont::parentChosen(KelGridCont* grid, long long row)
{
    // A negative row means that nothing is selected. The choice itself stays in the grid, where
    // Generate reads it, so leaving early costs just the audition.
    if (row < 0 || !AutoA->isChecked())
        return;
    if (const ProgramRef program = ParentGrid::ProgramAt(*grid, row))
        audition(*program);
}

void SndMutCont::audition(const MH_Program& program)
{
    // Must be a named local, so that GONOT stays set until the send has returned and listChanged
    // can drop a change raised meanwhile.
    PaneSupport::Flag sending(GONOT);
    ZZZZZ::Send_Edit_Program(program, true);
}

void SndMutCont::Generate(long long function)
{
    long long bankM = 0, programM = 0, bankD = 0, programD = 0;
    // The grid rows are turned into bank and program here, so the two parents may come from
    // different sources. The test fails as long as either grid has no valid row selected.
    if (!ParentGrid::PlaceAt(*PrGM, PrGM->Row, bankM, programM)
        || !ParentGrid::PlaceAt(*PrGD, PrGD->Row, bankD, programD)) {
        Dialogs::MsgBox(QStringLiteral("Please select Parent 1 and 2!"));
        return;
    }
    if (!Model().Generate_p8(function, bankM, programM, bankD, programD))
        return;
    // The old rows go only after the breeding has succeeded; a failed run leaves the list as it
    // was.
    Kids->DeleteAllRows();
    // An empty slot still gets a row, with a blank name. Row numbers therefore equal indexes into
    // MW_Kid, which listChanged and AButton_Action rely on.
    for (long long i = 0; i < (long long)Module_GenSupport::MW_Kid.size(); ++i) {
        const ProgramRef& kid = Module_GenSupport::MW_Kid[size_t(i)];
        Kids->AddRow(QStringList{kidsNumber(i), kid ? QString::fromLatin1(kid->Name()) : QString()});
    }
    Kids->show();
    Kids->setFocus();
    AButton->show();
    KidsLS->SetMax(true);
}

bool SndMutCont::AddToTopOf(const MH_Program& program)
{
    if (!Module_GenSupport::AddTopKid(program))
        return false;
    // Read before the row is added, so it is the new row's own index. The name comes from the
    // entry just stored: for the first one the count is 1, the entry is 0 and the number reads
    // "001".
    const long long row = TopList->RowCount();
    const ProgramRef& kept = Module_GenSupport::TopKids[Module_GenSupport::TopKidsCount - 1];
    TopList->AddRow(QStringList{topNumber(row), QString::fromLatin1(kept->Name())});
    TopListLS->SetMax(true);
    return false;
}

void SndMutCont::ClearTop()
{
    // Data and rows are cleared together, because a row of TopList is used as an index into
    // TopKids.
    Module_GenSupport::ClearTopKids();
    TopList->DeleteAllRows();
    TopListLS->SetMax(true);
}

void SndMutCont::AButton_Action()
{
    // kdrow starts at 0, so the arrow takes the first offspring when no row has been selected yet.
    // The bounds test covers the time before any generation, and the test below skips an empty
    // slot.
    if (kdrow < 0 || kdrow >= (long long)Module_GenSupport::MW_Kid.size())
        return;
    const ProgramRef& kid = Module_GenSupport::MW_Kid[size_t(kdrow)];
    if (kid && kid->OK())
        AddToTopOf(*kid);
}

void SndMutCont::listChanged(oList_BoxClass* list, bool kids)
{
    // A change that arrives during a send would otherwise start another send inside it. Clearing
    // the flag here means that one change is dropped per send.
    if (GONOT) {
        GONOT = false;
        return;
    }
    // The row is remembered before Auto Audition is looked at, so the arrow works on the selected
    // offspring with auditioning off too.
    const long long row = list->ListIndex();
    if (row < 0 || list->RowCount() == 0)
        return;
    (kids ? kdrow : torow) = row;
    // Stays empty when the row lies beyond the data. For Top Offspring the count is the limit as
    // well as the container's size: with three kept, rows 0 to 2 qualify.
    ProgramRef program;
    if (kids && row < (long long)Module_GenSupport::MW_Kid.size())
        program = Module_GenSupport::MW_Kid[size_t(row)];
    else if (!kids && row < Module_GenSupport::TopKidsCount && row < Module_GenSupport::TopKids.size())
        program = Module_GenSupport::TopKids[row];
    if (!program || !program->OK() || !AutoA->isChecked())
        return;
    audition(*program);
}

void SndMutCont::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaneSupport::PaintBackground(g, *this);
    // Labels are painted at an offset from their control and so follow it. "Mommy", with its grid
    // at 5, 89, is drawn from x 13 on a baseline at y 84, just above the grid.
    const auto label = [&g](QWidget* control, int dx, int dy, const char* text) {
        g.drawText(control->x() + dx, control->y() + dy, QString::fromLatin1(text));
    };
    label(PrGM, 8, -5, "Mommy");
    label(PrGD, 8, -5, "Daddy");
    label(Kids, 8, -5, "The Kids");
    label(TopList, 8, -5, "Top Offspring");
    label(AutoA, 23, 12, "Auto Audition");
}

void SndMutCont::keyPressEvent(QKeyEvent* event)
{
    // A key that plays a note stops here; other keys go to the base class, which lets them travel
    // on to the parent.
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
