#include "sequencer/SeqAE.h"

#include "controls/DrawnText.h"
#include "controls/KelBut.h"
#include "core/app/Declaration_Module.h"
#include "core/app/appMode_Module.h"
#include "core/base/ForSelectedModel.h"
#include "core/midi/Program_Module.h"
#include "core/params/ModuleNew.h"
#include "core/params/ParameterRow.h"
#include "core/program/ProgramLayout.h"
#include "platform/PopupMenus.h"
#include "sequencer/SeqFun.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

static_assert(SequencerPanelView::STEPS == SeqClass::STEPS);

// One of the panel's eight controls as the panel lays it out, in the order of
// KelVirCont::InitializeMe's arguments (the top is 16 below the control's top
// edge). The parameter a control edits and the destinations' menus come from
// the model's program layout, the range from its parameter table; a
// destination's menu is therefore 0 here.
struct ControlRow {
    const char* caption;
    long long left, top, width, height, kind, menu, labWidth, group;
};

constexpr ControlRow kControls[8] = {
    {"Destination", 16, 56, 115, 32, 0, 0, 110, 15},
    {"Destination", 16, 224, 115, 32, 0, 0, 110, 15},
    {"Destination", 16, 390, 115, 32, 0, 0, 110, 15},
    {"Destination", 16, 550, 115, 32, 0, 0, 110, 15},
    {"Tempo", 734, 33, 65, 64, 3, 91, 0, 20},
    {"Clock Divide", 614, 132, 110, 32, 0, 92, 100, 20},
    {"Sequencer Trigger", 614, 92, 110, 32, 0, 94, 110, 15},
    {"Sequencer", 614, 70, 110, 16, 1, 102, 110, 15},
};

// The Desktop's first destination has always carried this caption; what the
// panel shows for it is kept as users know it.
constexpr const char* DESKTOP_FIRST_CAPTION = "Dextination";

// The parameter of control element e in a layout.
long long parameterOf(const ProgramLayout::Layout& layout, int e)
{
    switch (e) {
    case SequencerPanelView::TEMPO:
        return layout.tempo;
    case SequencerPanelView::CLOCK_DIVIDE:
        return layout.clockDivide;
    case SequencerPanelView::TRIGGER:
        return layout.trigger;
    case SequencerPanelView::SEQUENCER:
        return layout.sequencer;
    default:
        return layout.destination(e);
    }
}

// The NRPN number of each control's parameter, alike on every model.
constexpr long long kNrpn[8] = {77, 78, 79, 80, 91, 92, 94, 101};

// The per-track buttons: caption, first command, and top below the track's row.
struct ButtonRow {
    const char* caption;
    long long command;
    long long offset;
};
constexpr ButtonRow kFunctions{"Functions", 300, 80};
constexpr ButtonRow kReset{"Reset", 400, 100};
constexpr ButtonRow kEdit{"Edit", 500, 120};
constexpr long long BUTTON_LEFT = 45;
constexpr long long BUTTON_WIDTH = 60;
constexpr long long BUTTON_HEIGHT = 15;

constexpr long long TRACK_LEFT = 137;
// The background is 700 design units high; the panel shows its top 670.
constexpr long long BACKGROUND_HEIGHT = 700;

// The title areas: left of each track the title and destination, right of it
// the ground of track 1's clock and sequencer controls and a margin.
constexpr QRectF kTitleAreas[8] = {
    {9, 3, 128, 153},   {9, 168, 128, 153},  {9, 333, 128, 154},  {9, 498, 128, 153},
    {597, 3, 210, 153}, {597, 168, 20, 153}, {597, 333, 20, 154}, {597, 498, 20, 153},
};
constexpr double TITLE_LEFT = 21;
constexpr double TITLE_BASELINES[4] = {18, 183, 348, 513};

// The contextual-click zones of the four rows, in design units (strict bounds).
struct Zone {
    long long left, right, top, bottom;
};
constexpr Zone kFlashZones[4] = {
    {7, 809, 1, 155}, {7, 619, 166, 321}, {7, 619, 331, 486}, {7, 619, 496, 651},
};

long long scaled(double design, float scale)
{
    return ControlSupport::Trunc(design * double(scale));
}

// The panel's background picture, decoded once from the picture pack; while
// the pack cannot be read it is tried again at the next full redraw.
QImage g_background;

const QImage& packBackground()
{
    if (g_background.isNull())
        g_background = appMode_Module::get_ZubackSeq();
    return g_background;
}

} // namespace

void SeqAE::ResetForTest()
{
    g_background = QImage();
}

SeqAE::SeqAE(QWidget* parent)
    : QWidget(parent)
{
    // The wheel acts where the last move without a button left the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ScaleWN = 1.0f;
    SeqC0 = std::make_unique<SeqClass>();
    SeqC1 = std::make_unique<SeqClass>();
    SeqC2 = std::make_unique<SeqClass>();
    SeqC3 = std::make_unique<SeqClass>();
    for (long long t = 0; t < 4; ++t)
        track(t)->InitializeMe();

    // Made in the order Functions, Reset, Edit (the keyboard's order); set up
    // in the order Functions, Edit, Reset.
    auto make = [this](std::array<KelBut*, 4>& buttons) {
        for (long long i = 0; i < 4; ++i) {
            buttons[i] = new KelBut(this);
            buttons[i]->Index = i;
        }
    };
    make(FunBut);
    make(ResetBut);
    make(EditBut);
    auto setUp = [](std::array<KelBut*, 4>& buttons, const ButtonRow& row) {
        for (long long i = 0; i < 4; ++i) {
            KelBut& b = *buttons[i];
            b.SetMe(QString::fromLatin1(row.caption), row.command + i, 0x293047, 0x202020, 0xFFFFFF,
                    0x2D8CBA, 0x000000, KelBut::FLAT);
            b.SetJustific(1, 10, 0, 1);
            b.setBounds(BUTTON_LEFT, TRACK_TOPS[i] + row.offset, BUTTON_WIDTH, BUTTON_HEIGHT);
        }
    };
    setUp(FunBut, kFunctions);
    setUp(EditBut, kEdit);
    setUp(ResetBut, kReset);

    SetInitial();
    // Nothing is drawn yet: the steps are drawn as their values are set, and
    // the panel's picture at its first paint, which may never come for a
    // panel left hidden.
    for (long long t = 0; t < 4; ++t) {
        track(t)->SeqIndex = t;
        track(t)->Place(TRACK_LEFT, TRACK_TOPS[t], SeqClass::DESIGN_WIDTH, SeqClass::DESIGN_HEIGHT);
    }
    resize(int(DESIGN_WIDTH), int(DESIGN_HEIGHT));
}

SeqAE::~SeqAE() = default;

SeqClass* SeqAE::track(long long t) const
{
    switch (t) {
    case 0:
        return SeqC0.get();
    case 1:
        return SeqC1.get();
    case 2:
        return SeqC2.get();
    case 3:
        return SeqC3.get();
    default:
        return nullptr;
    }
}

KelVirCont* SeqAE::control(long long element) const
{
    if (element < 0 || element >= static_cast<long long>(ParS.size()))
        return nullptr;
    return ParS[element].get();
}

// ---- Set-up -----------------------------------------------------------------

void SeqAE::SetInitial()
{
    for (auto& c : ParS)
        c = std::make_unique<KelVirCont>();
    ModuleNew::ForSelectedModel([this] { SetParametersDK(); }, [this] { SetParametersKB(); });
    // New controls on a panel already scaled take its scale.
    if (ScaleWN != 1.0f)
        for (auto& c : ParS)
            c->ScaleMe(ScaleWN);
}

void SeqAE::SetParametersDK()
{
    setParameters(ModuleNew::MODEL_DESKTOP);
}

void SeqAE::SetParametersKB()
{
    // The x4 shares the Keyboard's layout but narrows some ranges.
    setParameters(ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4 ? ModuleNew::MODEL_X4
                                                                  : ModuleNew::MODEL_KEYBOARD);
}

void SeqAE::setParameters(long long model)
{
    const ProgramLayout::Layout& layout = *ProgramLayout::ForModel(model);
    for (int e = 0; e < 8; ++e) {
        const ControlRow& r = kControls[e];
        const long long index = parameterOf(layout, e);
        const char* caption = e == 0 && model == ModuleNew::MODEL_DESKTOP ? DESKTOP_FIRST_CAPTION : r.caption;
        const long long menu = e < ProgramLayout::TRACKS ? layout.destinationMenus[e] : r.menu;
        const New_Fun_Module::ParameterRange range = *New_Fun_Module::RangeOf(model, index);
        ParS[e]->InitializeMe(index, QString::fromLatin1(caption), r.left, r.top, r.width, r.height,
                              range.Min, range.Max, r.kind, menu, r.labWidth, r.group);
        ParS[e]->NRPN = kNrpn[e];
    }
}

void SeqAE::setBounds(long long left, long long top, long long width, long long height)
{
    setGeometry(int(left), int(top), int(width), int(height));
}

void SeqAE::SelectPenMode(long long x, long long y)
{
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("Sliders"), 0);
    menu.addItem(QStringLiteral("Pen"), 1);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QPoint(int(x), int(y)));
    if (!chosen)
        return;
    Declaration_Module::GrMode = chosen->tag;
    if (Declaration_Module::GrMode == 0 || Declaration_Module::GrMode == 1)
        for (long long t = 0; t < 4; ++t)
            track(t)->DrawMode = Declaration_Module::GrMode;
}

void SeqAE::CloseMe()
{
    if (const auto& panel = Hooks().EditorPanel)
        panel().SelectSteps(-1, 0, 15, false);
    if (Declaration_Module::SeqFun_Win > 0 && SeqFun::exists())
        SeqFun::instance().hide();
}

void SeqAE::placeButtons()
{
    const float s = ScaleWN;
    const long long fontSize = scaled(10, s);
    auto place = [&](KelBut& b, long long designTop) {
        b.SetJustific(1, fontSize, 0, 1);
        b.setBounds(scaled(BUTTON_LEFT, s), scaled(double(designTop), s), scaled(BUTTON_WIDTH, s),
                    scaled(BUTTON_HEIGHT, s));
    };
    for (long long t = 0; t < 4; ++t) {
        place(*FunBut[t], TRACK_TOPS[t] + kFunctions.offset);
        place(*EditBut[t], TRACK_TOPS[t] + kEdit.offset);
    }
    for (long long t = 0; t < 4; ++t)
        place(*ResetBut[t], TRACK_TOPS[t] + kReset.offset);
}

void SeqAE::ScaleMe(float scale)
{
    if (scale == ScaleWN)
        return;
    ScaleWN = scale;
    for (auto& c : ParS)
        c->ScaleMe(scale);
    for (long long t = 0; t < 4; ++t)
        track(t)->ScaleMe(scale);
    for (long long t = 0; t < 4; ++t)
        track(t)->setBounds(scaled(TRACK_LEFT, scale), scaled(double(TRACK_TOPS[t]), scale),
                            scaled(SeqClass::DESIGN_WIDTH, scale), scaled(SeqClass::DESIGN_HEIGHT, scale));
    placeButtons();
    // The picture is made anew at the next paint, also when the host kept the
    // panel's size: one at the old scale must not be shown.
    gWidth = 0;
    gHeight = 0;
    reDraw(false);
}

// ---- Hit tests ----------------------------------------------------------------

long long SeqAE::FindControl(long long x, long long y) const
{
    for (long long e = 0; e < 8; ++e) {
        const KelVirCont* c = control(e);
        if (c && c->Left < x && x < c->Left + c->Width && c->Top < y && y < c->Top + c->Height)
            return e;
    }
    for (long long t = 0; t < 4; ++t) {
        const SeqClass* s = track(t);
        if (s->Left < x && x < s->Left + s->Width && s->Top < y && y < s->Top + s->Height)
            return HIT_TRACK + t;
    }
    for (long long t = 0; t < 4; ++t) {
        const SeqClass* s = track(t);
        const long long bottom = s->Top + s->Height;
        if (s->Left < x && x < s->Left + s->Width && bottom < y
            && double(y) < double(bottom) + 6.0 * double(ScaleWN))
            return HIT_STRIP + t;
    }
    return -1;
}

long long SeqAE::FindFlash(long long x, long long y) const
{
    const double scale = ScaleWN > 0.0f ? double(ScaleWN) : 1.0;
    const long long xs = ControlSupport::Trunc(double(x) / scale);
    const long long ys = ControlSupport::Trunc(double(y) / scale);
    for (long long t = 0; t < 4; ++t) {
        const Zone& z = kFlashZones[t];
        if (z.left < xs && xs < z.right && z.top < ys && ys < z.bottom)
            return t + 1;
    }
    return -1;
}

void SeqAE::FlashMe(long long t)
{
    ModuleNew::ForSelectedModel(Program_Module::Display_FlashSQDK, Program_Module::Display_FlashSQKB);
    if (const auto& zoom = Hooks().ShowZoom)
        zoom(t);
}

// ---- Value entry points -----------------------------------------------------------

void SeqAE::drawControl(const KelVirCont& c)
{
    if (BUFF.isNull() || c.ImageX.isNull())
        return;
    QPainter p(&BUFF);
    p.drawImage(QPoint(int(c.Left), int(c.Top)), c.ImageX);
}

void SeqAE::drawStep(const SeqClass& t, long long s)
{
    if (s < 0 || s >= SeqClass::STEPS)
        return;
    const QImage& picture = t.SliderP[s];
    if (BUFF.isNull() || picture.isNull())
        return;
    QPainter p(&BUFF);
    p.drawImage(QPoint(int(t.SliderLeft[s]), int(t.SliderTop)), picture);
}

// What a track or control changed under the pointer is drawn here too: the
// outgoing change mirrors it onto the zoom window's panel only while that
// window counts as open.
void SeqAE::showStep(const SeqClass& t, long long s)
{
    if (s < 0 || s >= SeqClass::STEPS)
        return;
    drawStep(t, s);
    reDrawRect(t.SliderLeft[s], t.SliderTop, t.SliderP[s].width(), t.SliderP[s].height(), false);
}

void SeqAE::showControl(const KelVirCont& c)
{
    drawControl(c);
    reDrawRect(c.Left, c.Top, c.Width, c.Height, false);
}

void SeqAE::Par_SetValue(long long element, long long value, bool send, bool redraw)
{
    KelVirCont* c = control(element);
    if (!c)
        return;
    c->setValue(value, send);
    if (redraw)
        showControl(*c);
    else
        drawControl(*c);
}

void SeqAE::Seq_SetValue(long long step, long long value, bool send, bool redraw)
{
    if (step < 0 || step >= 4 * SeqClass::STEPS)
        return;
    SeqClass& t = *track(step / SeqClass::STEPS);
    const long long s = step % SeqClass::STEPS;
    t.SetValue(s, value, send);
    if (redraw)
        showStep(t, s);
    else
        drawStep(t, s);
}

bool SeqAE::KeyMode(long long t) const
{
    const SeqClass* s = track(t);
    return s && s->KeyMode;
}

void SeqAE::SetKeyMode(long long t, bool on)
{
    if (SeqClass* s = track(t))
        s->KeyMode = on;
}

std::array<long long, SequencerPanelView::STEPS> SeqAE::Steps(long long t) const
{
    const SeqClass* s = track(t);
    return s ? s->xValue : std::array<long long, STEPS>{};
}

void SeqAE::SetSteps(long long t, const std::array<long long, STEPS>& values, bool send)
{
    if (SeqClass* s = track(t))
        s->SetValueS(values, send);
}

void SeqAE::RefreshSeq(long long t)
{
    SeqClass* s = track(t);
    if (!s)
        return;
    for (long long i = 0; i < SeqClass::STEPS; ++i)
        drawStep(*s, i);
    reDrawRect(s->Left, s->Top, s->Width, s->Height, false);
}

void SeqAE::SelectSteps(long long t, long long first, long long last, bool on)
{
    std::vector<SeqClass*> addressed;
    if (t == -1)
        addressed = {SeqC0.get(), SeqC1.get(), SeqC2.get(), SeqC3.get()};
    else if (SeqClass* s = track(t))
        addressed = {s};
    for (SeqClass* s : addressed)
        s->SelectSliders(first, last, on);
    for (SeqClass* s : addressed)
        s->RePaint();
    for (long long i = 0; i < SeqClass::STEPS; ++i)
        for (SeqClass* s : addressed)
            drawStep(*s, i);
    reDraw(false);
}

// ---- Drawing ----------------------------------------------------------------------

const QImage& SeqAE::background()
{
    const QImage& picture = packBackground();
    if (picture.isNull() || ScaleWN == 1.0f)
        return picture;
    if (backgroundScale_ != ScaleWN || scaledBackground_.isNull()) {
        const QImage design = picture.copy(0, 0, int(DESIGN_WIDTH), int(BACKGROUND_HEIGHT));
        const long long w = std::max<long long>(1, scaled(double(DESIGN_WIDTH), ScaleWN));
        const long long h = std::max<long long>(1, scaled(double(BACKGROUND_HEIGHT), ScaleWN));
        scaledBackground_ = design.scaled(int(w), int(h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        backgroundScale_ = ScaleWN;
    }
    return scaledBackground_;
}

void SeqAE::PaintBUFF()
{
    if (BUFF.isNull())
        return;
    const double s = ScaleWN;
    QPainter p(&BUFF);
    // The background; without its picture, the panel's own colour.
    const QImage& back = background();
    if (back.isNull()) {
        p.fillRect(BUFF.rect(), Declaration_Module::PanelColor);
    } else {
        if (back.width() < BUFF.width() || back.height() < BUFF.height())
            p.fillRect(BUFF.rect(), Declaration_Module::PanelColor);
        p.drawImage(QPoint(0, 0), back);
    }
    for (const QRectF& area : kTitleAreas)
        p.fillRect(QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s),
                   Declaration_Module::PanelColor);
    p.setFont(DrawnText::System(float(12.0 * s), true, BUFF));
    p.setPen(QColor::fromRgb(0xFFFFFF));
    for (int t = 0; t < 4; ++t)
        p.drawText(QPointF(TITLE_LEFT * s, TITLE_BASELINES[t] * s),
                   QStringLiteral("SEQUENCER  %1").arg(t + 1));
    for (const auto& c : ParS)
        if (c && !c->ImageX.isNull())
            p.drawImage(QPoint(int(c->Left), int(c->Top)), c->ImageX);
    for (long long t = 0; t < 4; ++t)
        track(t)->RePaint();
    for (long long i = 0; i < SeqClass::STEPS; ++i)
        for (long long t = 0; t < 4; ++t) {
            const SeqClass& tr = *track(t);
            if (!tr.SliderP[i].isNull())
                p.drawImage(QPoint(int(tr.SliderLeft[i]), int(tr.SliderTop)), tr.SliderP[i]);
        }
}

void SeqAE::reDraw(bool)
{
    update();
}

void SeqAE::reDrawRect(long long x, long long y, long long width, long long height, bool)
{
    update(QRect(int(x), int(y), int(width), int(height)));
}

void SeqAE::paintEvent(QPaintEvent* event)
{
    if (width() != gWidth || height() != gHeight) {
        BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        gWidth = width();
        gHeight = height();
        PaintBUFF();
    }
    QPainter p(this);
    p.drawImage(event->rect(), BUFF, event->rect());
}

// ---- Mouse ------------------------------------------------------------------------

void SeqAE::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    pressTaken_ = false;
    // A contextual click opens the zoom window on the clicked row and starts nothing.
    if (event->button() == Qt::RightButton) {
        const long long t = FindFlash(pos.x(), pos.y());
        if (t >= 1 && t <= 4)
            FlashMe(t);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const long long hit = FindControl(pos.x(), pos.y());
    if (hit < 0)
        return;
    CurControl = hit;
    if (SeqClass* t = track(hit - HIT_TRACK)) {
        pressTaken_ = t->MouseDown(pos.x() - t->Left, pos.y() - t->Top);
        showStep(*t, t->CurrentCnt);
    } else if (hit >= HIT_STRIP) {
        pressTaken_ = true;
    } else if (KelVirCont* c = control(hit)) {
        pressTaken_ = c->MouseDown(pos.x() - c->Left, pos.y() - c->Top);
        showControl(*c);
    }
}

void SeqAE::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
        msX = pos.x();
        msY = pos.y();
        return;
    }
    if (!pressTaken_ || !(event->buttons() & Qt::LeftButton))
        return;
    if (SeqClass* t = track(CurControl - HIT_TRACK)) {
        t->MouseDrag(pos.x() - t->Left, pos.y() - t->Top);
        showStep(*t, t->CurrentCnt);
    } else if (KelVirCont* c = control(CurControl)) {
        c->MouseDrag(pos.x() - c->Left, pos.y() - c->Top);
        showControl(*c);
    }
}

void SeqAE::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressTaken_)
        return;
    pressTaken_ = false;
    const QPoint pos = event->position().toPoint();
    if (SeqClass* t = track(CurControl - HIT_TRACK)) {
        t->MouseUp(pos.x() - t->Left, pos.y() - t->Top);
    } else if (SeqClass* t = track(CurControl - HIT_STRIP)) {
        t->PopPianoKey();
    } else if (KelVirCont* c = control(CurControl)) {
        c->MouseUp(pos.x() - c->Left, pos.y() - c->Top);
        showControl(*c);
    }
}

void SeqAE::wheelEvent(QWheelEvent* event)
{
    // The panel never keeps a wheel event: the window around it may use it.
    event->ignore();
    const int notches = wheel_.add(*event);
    if (notches == 0)
        return;
    const long long hit = FindControl(msX, msY);
    if (SeqClass* t = track(hit - HIT_TRACK)) {
        for (int n = 0; n < std::abs(notches); ++n)
            t->MouseWheel(msX - t->Left, msY - t->Top, notches);
        showStep(*t, t->CurrentCnt);
    } else if (KelVirCont* c = control(hit)) {
        for (int n = 0; n < std::abs(notches); ++n)
            c->MouseWheel(notches);
        showControl(*c);
    }
}

SeqAE::Installed& SeqAE::Hooks()
{
    static Installed installed;
    return installed;
}
