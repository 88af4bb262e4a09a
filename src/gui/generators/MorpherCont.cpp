/*
 * Blends two chosen programs and sends the step the slider stands on. A selection in either grid,
 * a filter change and a preset all end in SetPrograms, which copies the pair into the model, runs
 * Morph_Function and puts the slider in place. The slider's Changed signal leads to SCR_Changed,
 * which sends the step through qSv_Change and then redraws the morph screen. SlidTag remembers the
 * last step sent, so the same step is not sent twice unless SetPrograms has cleared it for a new
 * blend.
 */
#include "generators/MorpherCont.h"

#include "controls/ControlSupport.h"
#include "controls/KelBut.h"
#include "controls/KelGridCont.h"
#include "controls/LedCheckClass.h"
#include "controls/LscrollClass.h"
#include "controls/MorphScreenClass.h"
#include "core/base/Formats.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/performance/Key_Play_Module.h"
#include "generators/PaneSupport.h"
#include "generators/ParentGrid.h"
#include "performance/PadControl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Given both to the screen widget and to the model in ConstructMe, so the two work with the same
// measures. The frame in PaintBUFF has its own numbers and must be moved along with it.
constexpr QRect SCREEN(34, 10, 607, 130);

QLabel* pairLabel(QWidget* parent, int top)
{
    auto* label = new QLabel(QStringLiteral("Morph"), parent);
    label->setGeometry(248, top, 163, 16);
    label->setFont(ControlSupport::SystemFont(12, true));
    label->setStyleSheet(QStringLiteral("color: #F7F7F7; background: transparent;"));
    return label;
}

LedCheckClass* resetLed(QWidget* parent, int left, const char* tip)
{
    auto* led = new LedCheckClass(parent);
    led->setGeometry(left, 220, 70, 13);
    led->setToolTip(QString::fromLatin1(tip));
    return led;
}

// "A: 051  Name" for a grid's selected row.
QString placeAndName(const KelGridCont& grid)
{
    long long bank = 0;
    long long number = 0;
    if (!ParentGrid::PlaceAt(grid, grid.Row, bank, number))
        return QString();
    const ProgramRef program = ParentGrid::ProgramAt(grid, grid.Row);
    return Module_GenSupport::FormatPrg(bank, number) + QStringLiteral("  ")
           + (program ? QString::fromLatin1(program->trimName()) : QString());
}

} // namespace

MorpherCont::MorpherCont(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MorpherC"));
    setFocusPolicy(Qt::StrongFocus);

    // The panel creates the generator model in its constructor, so Model() can be used only from
    // here on.
    GFT = new GenFilters_cont(this);
    GFT->setGeometry(679, 0, 390, 620);
    connect(GFT, &GenFilters_cont::Changed, this, &MorpherCont::GFT_Changed);
    SCR = new LscrollClass(this);
    SCR->setGeometry(182, 150, 280, 16);
    SCR->Orient = 1;
    SCR->Max = 100;
    SCR->LargeChange = 10;
    SCR->GetCaption = [this] { return QString::number(SCR->Value) + QStringLiteral(" %"); };
    connect(SCR, &LscrollClass::Changed, this, &MorpherCont::SCR_Changed);

    struct Place {
        long long index;
        int left, top, width;
    };
    // Creates one side's source buttons from a single table; the offset shifts the whole set, so
    // the first button is at 11 for A and at 11 + 427 = 438 for B. Each handler copies its index,
    // since the loop's p is gone by the time of a click.
    const auto sources = [this](std::map<long long, KelBut*>& set, int offset, bool a) {
        const Place places[] = {{0, 11, 174, 51}, {1, 64, 174, 51}, {2, 117, 174, 51}, {3, 170, 174, 51},
                                {10, 11, 216, 40}, {11, 53, 216, 84}};
        for (const Place& p : places) {
            KelBut* button = ParentGrid::SourceButton(this, p.index, p.left + offset, p.top, p.width);
            connect(button, &KelBut::Changed, this, [this, a, index = p.index] { FillList(a, index); });
            set[p.index] = button;
        }
        // Bank4 has to be one of the indexes in the table above; otherwise operator[] would insert
        // a null pointer and hide would be called on it.
        set[ParentGrid::Bank4]->hide();
    };
    sources(BUT_A, 0, true);
    sources(BUT_B, 427, false);

    PrGA = PaneSupport::NewParentGrid(this, QRect(10, 245, 210, 222));
    PrGB = PaneSupport::NewParentGrid(this, QRect(437, 245, 210, 222));
    connect(PrGA, &KelGridCont::ValueChanged, this, [this] { Chosen(true); });
    connect(PrGB, &KelGridCont::ValueChanged, this, [this] { Chosen(false); });

    PadC = new PadControl(this);
    PadC->setGeometry(236, 245, 184, 354);
    ResetMBut = resetLed(this, 151, "If enabled, selecting preset will reset to 0%");
    ResetDBut = resetLed(this, 576, "If enabled, selecting preset will reset to 100%");
    mLabelT = pairLabel(this, 178);
    mLabelM = pairLabel(this, 198);
    mLabelB = pairLabel(this, 218);
    Morph_Screen = new MorphScreenClass(this);
    Morph_Screen->setBounds(SCREEN.x(), SCREEN.y(), SCREEN.width(), SCREEN.height());
}

MorpherCont::~MorpherCont() = default;

void MorpherCont::ConstructMe()
{
    Loaded = true;
    ResetMBut->Value = true;
    ResetDBut->Value = true;
    // Comes before SetMorphPreset, whose blend and drawing already use the model.
    Model().mh_InitializeMe(SCREEN.x(), SCREEN.y(), SCREEN.width(), SCREEN.height());
    ParentGrid::Fill(*PrGA, Module_GenSupport::BankRows(0));
    ParentGrid::Fill(*PrGB, Module_GenSupport::BankRows(0));
    // Rows count from 0: A is the 51st program of bank 0 and B the 94th, with the slider at 41
    // percent and pad preset 1.
    SetMorphPreset(0, 50, 0, 93, 41, 1);
}

void MorpherCont::ResizeMe(long long width, long long height)
{
    if (height < 10)
        return;
    move(0, 0);
    resize(int(width), int(height));
    // With the grids at 245, a height of 620 gives lists of 365. Below 265 the pane itself is
    // resized, but the lists and the filter panel stay as they were.
    const long long listHeight = height - PrGA->y() - 10;
    if (listHeight < 10)
        return;
    PrGA->resize(PrGA->width(), int(listHeight));
    PrGB->resize(PrGB->width(), int(listHeight));
    GFT->ResizeMe(height);
}

void MorpherCont::HideMe()
{
    PaneSupport::HideMe(*this);
}

void MorpherCont::FillList(bool a, long long source)
{
    // The pair, its steps and the instrument stay until a program is chosen.
    if (source != ParentGrid::FromKids)
        ParentGrid::FillFromSource(a ? *PrGA : *PrGB, source, -1);
}

// With its LED lit, a new A is heard from the 0 end and a new B from the 100 end. With the LED off
// the slider stays, so at 41 the new program is heard in the same mix.
void MorpherCont::Chosen(bool a)
{
    if (a)
        SetPrograms(ResetMBut->Value ? 0 : SCR->Value);
    else
        SetPrograms(ResetDBut->Value ? 100 : SCR->Value);
}

void MorpherCont::GFT_Changed()
{
    SetPrograms(SCR->Value);
}

void MorpherCont::SetPrograms(long long position)
{
    // Position has to be passed by value: GFT_Changed hands in SCR->Value, which is overwritten
    // with -1 further down.
    const ProgramRef a = ParentGrid::ProgramAt(*PrGA, PrGA->Row);
    const ProgramRef b = ParentGrid::ProgramAt(*PrGB, PrGB->Row);
    if (!a || !b)
        return;
    mLabelT->setText(placeAndName(*PrGA));
    mLabelM->setText(QStringLiteral(" to -> ") + placeAndName(*PrGB));
    mLabelB->setText(placeAndName(*PrGB));
    GeneratParClass& model = Model();
    // The model gets new objects filled by CopyFrom, not the references held in the bank.
    model.MOM_Z12 = std::make_shared<MH_Program>();
    model.MOM_Z12->CopyFrom(*a);
    model.DAD_Z12 = std::make_shared<MH_Program>();
    model.DAD_Z12->CopyFrom(*b);
    // When the blend fails, the slider and SlidTag keep their values and no step is sent.
    if (!model.Morph_Function())
        return;
    // The step at the position goes out even when the slider stood there.
    SlidTag = -1;
    // No real position is -1, so SetPosition always finds a different value to move from.
    SCR->Value = -1;
    SCR->SetPosition(position, true);
    // If the slider's own signal has already sent the step, SlidTag equals Value and nothing is
    // repeated; otherwise this call sends and draws it.
    if (SCR->Value != SlidTag)
        SCR_Changed();
}

void MorpherCont::SetMorphPreset(long long bankA, long long rowA, long long bankB, long long rowB, long long percent,
                                 long long padPreset)
{
    ParentGrid::Fill(*PrGA, Module_GenSupport::BankRows(bankA));
    ParentGrid::Fill(*PrGB, Module_GenSupport::BankRows(bankB));
    // Set after Fill, which replaces the rows but leaves the selection alone.
    PrGA->Row = rowA;
    PrGB->Row = rowB;
    // The blend must exist before the slider moves, as the steps are taken from it. For a preset
    // at 41, step 0 goes out here and step 41 with the move below.
    SetPrograms(0);
    // Moving the slider sends the step, as a drag would.
    SCR->SetPosition(percent, true);
    PadC->Set_Preset(padPreset);
}

// A step outside Morphers or an empty entry is skipped without touching SlidTag. The tag is set
// after the send, so a step whose send throws does not count as sent.
void MorpherCont::qSv_Change()
{
    if (SCR->Value == SlidTag)
        return;
    const long long step = SCR->Value;
    if (step < 0 || step >= (long long)Module_GenSupport::Morphers.size())
        return;
    const ProgramRef& program = Module_GenSupport::Morphers[size_t(step)];
    if (!program)
        return;
    ZZZZZ::Send_Edit_Program(*program, true);
    SlidTag = step;
}

void MorpherCont::SCR_Changed()
{
    qSv_Change();
    // Drawn even when qSv_Change had nothing to send, so the screen follows the slider in any
    // case.
    Morph_Screen->ShowGraph(Model(), SCR->Value);
}

void MorpherCont::PaintBUFF()
{
    if (BUFF.size() != size())
        BUFF = ControlSupport::NewPicture(width(), height());
    // A null picture cannot be painted on.
    if (BUFF.isNull())
        return;
    QPainter g(&BUFF);
    PaneSupport::PaintBackground(g, *this);
    // A double frame around the morph screen.
    g.setPen(QColor(0x606060));
    // The two frames lie 4 and 2 pixels outside SCREEN's left and top edges: 34 - 4 = 30 and 10 -
    // 4 = 6, then 32 and 8.
    g.drawRect(30, 6, 614, 137);
    g.drawRect(32, 8, 610, 133);
    // Needed again because the frame changed the pen that PaintBackground had left for the labels.
    PaneSupport::LabelStyle(g);
    g.drawText(ResetMBut->x() + 26, ResetMBut->y() + 10, QStringLiteral("Reset"));
    g.drawText(ResetDBut->x() + 26, ResetDBut->y() + 10, QStringLiteral("Reset"));
}

void MorpherCont::paintEvent(QPaintEvent*)
{
    PaintBUFF();
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
}

void MorpherCont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    BUFF = ControlSupport::NewPicture(width(), height());
}

void MorpherCont::keyPressEvent(QKeyEvent* event)
{
    // A key the note player does not take goes on to QWidget, so it can still reach the parent.
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
