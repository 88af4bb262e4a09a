/*
 * Keeps the exclusions in the generator model and two views of them, the check list and the group
 * LEDs, in step. Construction creates the controls first and then opens the panel, which creates
 * the model, places the LEDs beside the list and fills the list from the model. After that a
 * user's click writes to the model and the views, while LoadPref carries the state from the model
 * to the views. The LEDs live in a map keyed by group number, with the name's LED under NAME_LED,
 * so loops over the map reach that one too.
 */
#include "generators/GenFilters_cont.h"

#include "controls/KelBut.h"
#include "controls/LedCheckClass.h"
#include "controls/LscrollClass.h"
#include "core/base/Model.h"
#include "core/midi/Transmit_Support.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "generators/CheckListBox.h"
#include "library/AddToWin.h"

#include <QPainter>

namespace {

constexpr int LED_PITCH = 20;
constexpr int LED_WIDTH = 136;
constexpr int LED_HEIGHT = 13;
constexpr int NAME_X_OFFSET = 23; // the group's name beside its LED
// The colours carry no alpha byte; QColor::fromRgb ignores alpha and makes them opaque, so they
// have to go through it.
constexpr QRgb TEXT_COLOUR = 0xF7F7F7;
constexpr QRgb CELL_BACKGROUND = 0x21333D;

QFont panelFont(bool bold)
{
    QFont f(QStringLiteral("Helvetical"));
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

// Event_Open and paintEvent both ask this, so that the last group's LED and its caption are left
// out together.
bool desktop()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP;
}

} // namespace

GenFilters_cont::GenFilters_cont(QWidget* parent)
    : QWidget(parent)
{
    // Transparent: the host pane shows wherever the panel draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    resize(397, 585);
    CreateControls();
    Event_Open();
}

GenFilters_cont::~GenFilters_cont() = default;

LedCheckClass* GenFilters_cont::EXCLF(long long index) const
{
    // Looked up with find because operator[] would insert a null LED for an unknown number, and
    // the loops over leds_ use every pointer unchecked.
    const auto it = leds_.find(index);
    return it == leds_.end() ? nullptr : it->second;
}

void GenFilters_cont::CreateControls()
{
    PPGrid = new CheckListBox(this);
    PPGrid->setGeometry(LIST_LEFT, LIST_TOP, 194, 288);
    PPGrid->SetColumnCount(3);
    PPGrid->SetColumnWidths(QStringLiteral("30,18,170"));
    PPGrid->SetDefaultRowHeight(18);
    PPGrid->TextFont = QStringLiteral("System");
    PPGrid->TextSize = 12;
    PPGrid->GridLinesVertical = 1;
    PPGrid->SetScrollBarVertical(false);
    PPGrid->CellBackgroundPaint = [](ListBox::Cell& g, long long, long long) {
        g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(CELL_BACKGROUND));
        return false;
    };
    // Sets just the pen and returns false, so the text itself is still to be drawn: black on the
    // selected row, white on the others.
    PPGrid->CellTextPaint = [this](ListBox::Cell& g, long long row, long long, long long, long long) {
        g.g.setPen(QColor::fromRgb(row == PPGrid->ListIndex() ? 0x000000 : 0xFFFFFF));
        return false;
    };
    PPGrid->CellClick = [this](long long row, long long column, long long x, long long y) {
        return PPGrid_CellClick(row, column, x, y);
    };
    connect(PPGrid, &CheckListBox::CellAction, this, &GenFilters_cont::PPGrid_CellAction);

    LS = new LscrollClass(this);
    LS->setGeometry(342, LIST_TOP, 16, 288);
    LS->Orient = 0;
    LS->LargeChange = 10;
    // The drawn bar shows where the list stands once it has moved.
    connect(PPGrid, &ListBox::ScrollChanged, LS, [this](long long top) { LS->SetPosition(top, true); });

    // Makes one of the panel's buttons. Both handlers are connected before Event_Open runs, so
    // whatever the button raises while opening already reaches them.
    auto button = [this](const QString& caption, int left, int top, int width, void (GenFilters_cont::*changed)()) {
        auto* b = new KelBut(this);
        b->setBounds(left, top, width, 18);
        b->CommandFlag = 0;
        connect(b, &KelBut::OpenMe, b, [b, caption] {
            b->SetNewGen(caption, 0, 0);
            b->Style = KelBut::SILVER_18;
        });
        connect(b, &KelBut::Changed, this, changed);
        b->Event_Open();
        return b;
    };
    BUT_ADD = button(QStringLiteral("Add to Lib"), 146, 4, 92, &GenFilters_cont::BUT_ADD_Changed);
    BUT_WRITE = button(QStringLiteral("Write"), 248, 4, 92, &GenFilters_cont::BUT_WRITE_Changed);
    ResetBut = button(QStringLiteral("Reset All"), 25, 576, 80, &GenFilters_cont::ResetBut_Changed);

    // Only the keys are entered here; the loop below then creates an LED for each, the name's
    // included.
    for (long long g = 0; g <= GeneratParClass::LAST_GROUP; ++g)
        leds_[g] = nullptr;
    leds_[NAME_LED] = nullptr;
    for (auto& [index, led] : leds_) {
        led = new LedCheckClass(this);
        led->setGeometry(LED_LEFT, 0, LED_WIDTH, LED_HEIGHT);
        connect(led, &LedCheckClass::Clicked, this, &GenFilters_cont::EXCLF_Clicked);
    }
}

void GenFilters_cont::Event_Open()
{
    GEN_OBJ = std::make_unique<GeneratParClass>();
    NoOfFilters = GeneratParClass::LAST_GROUP;
    // The LEDs start level with the list and the rest is stacked under them. With the list at 106
    // and groups 0 to 21, the last group's LED lands at 106 + 21 * 20 = 526, the name's LED at 546
    // + 4 = 550 and the reset button at 550 + 26 = 576.
    int t = PPGrid->y();
    for (long long i = 0; i <= NoOfFilters; ++i) {
        EXCLF(i)->move(LED_LEFT, t);
        t += LED_PITCH;
    }
    t += 4;
    EXCLF(NAME_LED)->move(LED_LEFT, t);
    t += 26;
    ResetBut->move(ResetBut->x(), t);
    // GroupType is what a click later passes on to pick the rows and what paintEvent uses to find
    // the caption.
    for (auto& [index, led] : leds_)
        led->GroupType = index;
    // The Desktop has no unison rows.
    EXCLF(GeneratParClass::LAST_GROUP)->setVisible(!desktop());
    PPGrid->DeleteAllRows();
    PPGrid->SetCheckColumn(1);
    SetParGrid();
    emit OpenMe(this);
    LS->LSB = PPGrid;
    LS->SetMax(true);
}

void GenFilters_cont::SetParGrid()
{
    // GenPar_Count is the last row's index, hence the <=; the second test stops the loop when
    // there are fewer descriptions. Row 7 is shown as "007", and the middle text stays empty
    // because the check box is drawn there.
    for (long long r = 0; r <= GEN_OBJ->GenPar_Count && r < (long long)GEN_OBJ->GenPar_Desc.size(); ++r)
        PPGrid->AddRow(QStringList{QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')), QString(),
                                   GEN_OBJ->GenPar_Desc[size_t(r)]});
    GEN_OBJ->set_LayerFilter(0, true);
    GEN_OBJ->set_LayerFilter(1, true);
}

void GenFilters_cont::setRow(long long row, bool excluded)
{
    // SetCellCheck emits nothing, so this pair of calls never comes back through
    // PPGrid_CellAction.
    GEN_OBJ->set_ParFilter(row, excluded);
    PPGrid->SetCellCheck(row, excluded);
}

bool GenFilters_cont::PPGrid_CellClick(long long row, long long column, long long, long long)
{
    // Column 1 is left to CheckListBox, which toggles the box itself and reports it; toggling here
    // as well would turn it back. In the other columns the row's present "takes part" becomes its
    // new "excluded", which flips it.
    if (row < 0 || column == 1)
        return false;
    // A click on the number or the name toggles the row; the host is not told.
    setRow(row, GEN_OBJ->RowTakesPart(row));
    return false;
}

void GenFilters_cont::PPGrid_CellAction(long long row, long long column)
{
    if (row < 0 || gonot || column != 1)
        return;
    // The box has already been toggled when this runs, so only the model still has to follow.
    GEN_OBJ->set_ParFilter(row, PPGrid->CellCheck(row));
    emit Changed(this);
}

void GenFilters_cont::EXCLF_Clicked(LedCheckClass* led)
{
    // The signal brings only the LED, so its key is searched for in the map. The key picks the
    // flag in the model, while GroupType picks the rows.
    long long index = -1;
    for (const auto& [i, l] : leds_)
        if (l == led)
            index = i;
    if (index < 0)
        return;
    ExcludeParameters(index, led->GroupType, led->Value);
    emit Changed(this);
}

// Rows the user set one by one are overwritten: if two rows of a group are excluded and its LED
// goes on and off again, all of the group's rows end up included. A group without rows changes
// only its flag.
void GenFilters_cont::ExcludeParameters(long long index, long long group, bool state)
{
    GEN_OBJ->set_ButFilter(index, state);
    for (long long r = 0; r <= GEN_OBJ->GenPar_Count && r < (long long)GEN_OBJ->GenPar_Group.size(); ++r)
        if (GEN_OBJ->GenPar_Group[size_t(r)] == group)
            setRow(r, state);
}

void GenFilters_cont::ResetBut_Changed()
{
    for (long long r = 0; r < PPGrid->RowCount(); ++r)
        setRow(r, false);
    // Held while the LEDs are cleared and released before Changed, so the host's slot runs with
    // the check-box handler active again. The single Changed after both loops makes the morpher
    // blend once instead of once per row.
    gonot = true;
    for (auto& [index, led] : leds_) {
        led->SetValue(false);
        GEN_OBJ->set_ButFilter(index, false);
    }
    gonot = false;
    emit Changed(this);
}

void GenFilters_cont::BUT_ADD_Changed()
{
    // AddToLib is handed a reference, so without an edit program the click does nothing.
    if (Declaration_Module::EVL_EDIT)
        AddToWin::instance().AddToLib(*Declaration_Module::EVL_EDIT);
}

void GenFilters_cont::BUT_WRITE_Changed()
{
    Transmit_Support::req_DUMP_toWRITE();
}

void GenFilters_cont::LoadPref()
{
    // A box means "excluded", the opposite of RowTakesPart, hence the negation.
    for (long long r = 0; r <= GEN_OBJ->GenPar_Count && r < PPGrid->RowCount(); ++r)
        PPGrid->SetCellCheck(r, !GEN_OBJ->RowTakesPart(r));
    for (auto& [index, led] : leds_) {
        // An LED whose index lies beyond the end of GF_BUTSET shows as off; the name's LED needs
        // at least 101 entries to light.
        led->Value = index < GEN_OBJ->GF_BUTSET.size() && GEN_OBJ->GF_BUTSET.at(int(index)) != 0;
        led->update();
    }
}

void GenFilters_cont::ResizeMe(long long newHeight)
{
    if (newHeight < 10)
        return;
    resize(width(), int(newHeight));
    // With the list at 106, a height of 620 leaves 620 - 106 - 10 = 504 for it. At 125 only 9
    // would be left, so the panel shrinks but the list keeps its size.
    const int g = height() - PPGrid->y() - 10;
    if (g < 10)
        return;
    PPGrid->resize(PPGrid->width(), g);
    LS->SetMax(true);
}

void GenFilters_cont::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QColor::fromRgb(TEXT_COLOUR));
    g.setFont(panelFont(true));
    // All text is placed from the widgets' own positions, so captions follow when the list or the
    // LEDs move.
    const int listTop = PPGrid->y(), listLeft = PPGrid->x();
    g.drawText(QPoint(6, listTop - 22), QStringLiteral("Exclude Program Parameters:"));
    g.setFont(panelFont(false));
    g.drawText(QPoint(listLeft + 8, listTop - 5), QStringLiteral("No."));
    g.drawText(QPoint(listLeft + 40, listTop - 5), QStringLiteral("E"));
    g.drawText(QPoint(listLeft + 70, listTop - 5), QStringLiteral("Parameters"));
    const int x = EXCLF(1)->x() + NAME_X_OFFSET;
    // On the Desktop the loop stops one group early, because Event_Open hid that group's LED.
    const long long last = desktop() ? NoOfFilters - 1 : NoOfFilters;
    for (long long j = 0; j <= last; ++j) {
        const LedCheckClass* led = EXCLF(j);
        const long long group = led->GroupType;
        // A group number outside GrpName gets an empty caption instead of an access past the end.
        const QString name = group >= 0 && group < (long long)New_Fun_Module::GrpName.size()
                                 ? New_Fun_Module::GrpName[size_t(group)]
                                 : QString();
        g.drawText(QPoint(x, led->y() + 12), name);
    }
    g.drawText(QPoint(x, EXCLF(NAME_LED)->y() + 12), QStringLiteral("PROGRAM NAME"));
}
