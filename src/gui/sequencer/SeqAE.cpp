#include "sequencer/SeqAE.h"

#include "app/Declaration_Module.h"
#include "editor/EditX.h"
#include "platform/PopupMenus.h"
#include "sequencer/SeqFun.h"
#include "params/ModuleNew.h"
#include "params/ParameterRow.h"
#include "program/ProgramLayout.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr long long kTrackTops[4] = {2, 167, 332, 497};

static_assert(SequencerPanelView::STEPS == SeqClass::STEPS);

// Where each of the eight controls sits and how it is drawn; which parameter
// it is, its menu and its range come from the model.
struct ControlPlace {
    const char* caption;
    long long left, top, width, height, kind, labWidth, group;
};

constexpr ControlPlace kPlaces[8] = {
    {"Destination", 16, 56, 115, 32, 0, 110, 15},
    {"Destination", 16, 224, 115, 32, 0, 110, 15},
    {"Destination", 16, 390, 115, 32, 0, 110, 15},
    {"Destination", 16, 550, 115, 32, 0, 110, 15},
    {"Tempo", 734, 33, 65, 64, 3, 0, 20},
    {"Clock Divide", 614, 132, 110, 32, 0, 100, 20},
    {"Sequencer Trigger", 614, 92, 110, 32, 0, 110, 15},
    {"Sequencer", 614, 70, 110, 16, 1, 110, 15},
};

// The Desktop's first track names its destination so.
constexpr const char* kDesktopFirstCaption = "Dextination";

// The value menus of the tempo, clock divide, trigger and sequencer controls.
constexpr long long kSettingMenus[4] = {91, 92, 94, 102};

constexpr long long kNrpn[8] = {77, 78, 79, 80, 91, 92, 94, 101};

} // namespace

SeqAE::SeqAE(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ScaleWN = 1.0f;
    SeqC0 = std::make_unique<SeqClass>();
    SeqC1 = std::make_unique<SeqClass>();
    SeqC2 = std::make_unique<SeqClass>();
    SeqC3 = std::make_unique<SeqClass>();
    for (long long t = 0; t < 4; ++t)
        track(t)->InitializeMe();
    SetInitial();
    for (long long t = 0; t < 4; ++t) {
        track(t)->SeqIndex = t;
        track(t)->setBounds(137, kTrackTops[t], 458, 158);
    }
    resize(1150, 670);
    PaintBUFF();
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

void SeqAE::SetInitial()
{
    for (auto& c : ParS)
        c = std::make_unique<KelVirCont>();
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        SetParametersDK();
        break;
    case ModuleNew::MODEL_KEYBOARD:
    case ModuleNew::MODEL_X4:
        SetParametersKB();
        break;
    default:
        break;
    }
    if (ScaleWN != 1.0f)
        for (auto& c : ParS)
            c->ScaleMe(ScaleWN);
}

void SeqAE::SetParametersDK()
{
    setParameters(ModuleNew::MODEL_DESKTOP, true);
}

void SeqAE::SetParametersKB()
{
    setParameters(ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4 ? ModuleNew::MODEL_X4
                                                                : ModuleNew::MODEL_KEYBOARD,
                  false);
}

void SeqAE::setParameters(long long model, bool desktopCaptions)
{
    const ProgramLayout::Layout& layout = *ProgramLayout::ForModel(model);
    const long long settings[4] = {layout.tempo, layout.clockDivide, layout.trigger, layout.sequencer};
    for (int e = 0; e < 8; ++e) {
        const ControlPlace& place = kPlaces[e];
        const bool track = e < ProgramLayout::TRACKS;
        const long long index = track ? layout.destination(e) : settings[e - 4];
        const long long menu = track ? layout.destinationMenus[e] : kSettingMenus[e - 4];
        const char* caption = desktopCaptions && e == 0 ? kDesktopFirstCaption : place.caption;
        const auto range = New_Fun_Module::RangeOf(model, index);
        ParS[e]->InitializeMe(index, QString::fromLatin1(caption), place.left, place.top,
                              place.width, place.height, range ? range->Min : 0,
                              range ? range->Max : 0, place.kind, menu, place.labWidth, place.group);
    }
    for (int e = 0; e < 8; ++e)
        ParS[e]->NRPN = kNrpn[e];
}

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
            return 1000 + t;
    }
    for (long long t = 0; t < 4; ++t) {
        const SeqClass* s = track(t);
        const double top = double(s->Top + s->Height);
        if (s->Left < x && x < s->Left + s->Width && top < double(y)
            && double(y) < top + 6.0 * double(ScaleWN))
            return 1010 + t;
    }
    return -1;
}

void SeqAE::Par_SetValue(long long element, long long value, bool send, bool redraw)
{
    KelVirCont* c = control(element);
    if (!c)
        return;
    c->setValue(value, send);
    if (!BUFF.isNull() && !c->ImageX.isNull()) {
        QPainter p(&BUFF);
        p.drawImage(QPoint(int(c->Left), int(c->Top)), c->ImageX);
    }
    if (redraw)
        update(QRect(int(c->Left), int(c->Top), int(c->Width), int(c->Height)));
}

void SeqAE::drawStep(const SeqClass& t, long long s)
{
    const QImage& picture = t.SliderP[s];
    if (BUFF.isNull() || picture.isNull())
        return;
    QPainter p(&BUFF);
    p.drawImage(QPoint(int(t.SliderLeft[s]), int(t.SliderTop)), picture);
}

void SeqAE::Seq_SetValue(long long step, long long value, bool send, bool redraw)
{
    if (step < 0 || step >= 64)
        return;
    SeqClass& t = *track(step / 16);
    const long long s = step % 16;
    t.SetValue(s, value, send);
    drawStep(t, s);
    if (redraw) {
        const QImage& picture = t.SliderP[s];
        update(QRect(int(t.SliderLeft[s]), int(t.SliderTop), picture.width(), picture.height()));
    }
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
    update(QRect(int(s->Left), int(s->Top), int(s->Width), int(s->Height)));
}

void SeqAE::ScaleMe(float scale)
{
    if (scale == ScaleWN)
        return;
    ScaleWN = scale;
    for (auto& c : ParS)
        c->ScaleMe(scale);
    for (long long t = 0; t < 4; ++t) {
        SeqClass* s = track(t);
        s->ScaleMe(scale);
        s->setBounds(static_cast<long long>(137.0 * double(scale)),
                     static_cast<long long>(double(kTrackTops[t]) * double(scale)),
                     static_cast<long long>(458.0 * double(scale)),
                     static_cast<long long>(158.0 * double(scale)));
    }
    PaintBUFF();
    update();
}

void SeqAE::PaintBUFF()
{
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    if (BUFF.isNull())
        return;
    BUFF.fill(Declaration_Module::PanelColor);
    QPainter p(&BUFF);
    for (const auto& c : ParS)
        if (c && !c->ImageX.isNull())
            p.drawImage(QPoint(int(c->Left), int(c->Top)), c->ImageX);
    for (long long t = 0; t < 4; ++t) {
        const SeqClass& s = *track(t);
        for (long long i = 0; i < SeqClass::STEPS; ++i)
            if (!s.SliderP[i].isNull())
                p.drawImage(QPoint(int(s.SliderLeft[i]), int(s.SliderTop)), s.SliderP[i]);
    }
}

void SeqAE::SelectSteps(long long t, long long first, long long last, bool on)
{
    for (long long i = 0; i < 4; ++i) {
        if (t != -1 && t != i)
            continue;
        SeqClass& s = *track(i);
        for (long long k = 0; k < SeqClass::STEPS; ++k)
            s.Selected[k] = on && k >= first && k <= last;
        s.RePaint();
        for (long long k = 0; k < SeqClass::STEPS; ++k)
            drawStep(s, k);
    }
    reDraw(false);
}

void SeqAE::SelectPenMode(long long x, long long y)
{
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("Sliders"), 0);
    menu.addItem(QStringLiteral("Pen"), 1);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QPoint(int(x), int(y)));
    if (!chosen || chosen->tag < 0 || chosen->tag > 1)
        return;
    Declaration_Module::GrMode = chosen->tag;
    // Nothing is redrawn: the tracks take the mode at the next mouse action.
    for (long long i = 0; i < 4; ++i)
        track(i)->DrawMode = chosen->tag;
}

void SeqAE::CloseMe()
{
    EditX::instance().SQ->SelectSteps(-1, 0, 15, false);
    if (Declaration_Module::SeqFun_Win > 0 && SeqFun::exists())
        SeqFun::instance().hide();
}

void SeqAE::reDraw(bool)
{
    update();
}

void SeqAE::paintEvent(QPaintEvent* event)
{
    if (BUFF.size() != size())
        PaintBUFF();
    QPainter p(this);
    p.drawImage(event->rect(), BUFF, event->rect());
}

void SeqAE::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    lastPointer_ = pos;
    pressTaken_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    const long long hit = FindControl(pos.x(), pos.y());
    if (hit < 0)
        return;
    CurControl = hit;
    if (KelVirCont* c = control(hit))
        pressTaken_ = c->MouseDown(pos.x() - c->Left, pos.y() - c->Top);
}

void SeqAE::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    lastPointer_ = pos;
    if (!pressTaken_ || !(event->buttons() & Qt::LeftButton))
        return;
    if (KelVirCont* c = control(CurControl))
        c->MouseDrag(pos.x() - c->Left, pos.y() - c->Top);
}

void SeqAE::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressTaken_)
        return;
    pressTaken_ = false;
    const QPoint pos = event->position().toPoint();
    if (KelVirCont* c = control(CurControl))
        c->MouseUp(pos.x() - c->Left, pos.y() - c->Top);
}

void SeqAE::wheelEvent(QWheelEvent* event)
{
    // A positive delta scrolls down: Qt's is the other way round.
    const long long delta = -event->angleDelta().y();
    KelVirCont* c = control(FindControl(lastPointer_.x(), lastPointer_.y()));
    if (!c || delta == 0) {
        event->ignore();
        return;
    }
    event->setAccepted(c->MouseWheel(delta));
}
