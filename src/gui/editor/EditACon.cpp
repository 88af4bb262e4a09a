#include "editor/EditACon.h"

#include "app/Declaration_Module.h"
#include "controls/EnvClass.h"
#include "params/ModuleNew.h"
#include "params/KelVirCont.h"
#include "params/Module_GenSupport.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

KelVirCont* control(long long index)
{
    if (index < 0 || index > EditACon::LAST_CONTROL)
        return nullptr;
    return Module_GenSupport::ParV[index].get();
}

} // namespace

EditACon::EditACon(QWidget* parent)
    : QWidget(parent)
{
    // The wheel goes to the control under the last reported pointer position.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Env0 = new EnvClass(this);
    Env1 = new EnvClass(this);
    Env2 = new EnvClass(this);
    // The head row above the controls, light on the panel's colour.
    CurSndN = new QLabel(this);
    CurSndT = new QLabel(this);
    CurSndC = new QLabel(this);
    for (QLabel* label : {CurSndN, CurSndT, CurSndC}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor(0xE6, 0xE8, 0xEC));
        label->setPalette(colours);
    }
    placeHead();
    SetInitial();
}

void EditACon::SetInitial()
{
    // Attack, decay, sustain and release of each envelope: parameter indices
    // and NRPN numbers (the same on every model). A model not yet chosen
    // takes the Keyboard's layout.
    const ProgramLayout::Layout* chosen = ProgramLayout::ForModel(ModuleNew::ZUVOV_MODEL);
    const ProgramLayout::Layout& layout = chosen ? *chosen : ProgramLayout::Keyboard;
    struct Graph {
        EnvClass* graph;
        long long firstNrpn, top;
    };
    const Graph graphs[3] = {{Env0, 23, 171}, {Env1, 33, 334}, {Env2, 61, 497}};
    for (int type = 0; type < 3; ++type) {
        const Graph& g = graphs[type];
        const long long firstIndex = layout.envelopeStage(type, ProgramLayout::ATTACK);
        g.graph->TypeX = type;
        g.graph->InitializePar(firstIndex, firstIndex + 1, firstIndex + 2, firstIndex + 3);
        g.graph->InitializeNR(g.firstNrpn, g.firstNrpn + 1, g.firstNrpn + 2, g.firstNrpn + 3);
        g.graph->setBounds(348, g.top, 218, 80);
        g.graph->show();
    }
}

EnvClass* EditACon::graph(int index) const
{
    switch (index) {
    case 0:
        return Env0;
    case 1:
        return Env1;
    default:
        return Env2;
    }
}

void EditACon::SetEnvelopeStage(int g, long long type, long long value)
{
    graph(g)->SetValue(type, value);
}

void EditACon::ShowEnvelope(int g, long long attack, long long decay, long long sustain,
                            long long release)
{
    EnvClass& env = *graph(g);
    env.SetValueX(1, attack);
    env.SetValueX(2, decay);
    env.SetValueY(2, sustain);
    env.SetValueX(4, release);
    env.PaintMeP();
    env.reDraw(false);
}

void EditACon::SetHead(const QString& name, const QString& category, const QString& number)
{
    CurSndT->setText(name);
    CurSndC->setText(category);
    CurSndN->setText(number);
}

long long EditACon::FindControl(long long x, long long y) const
{
    for (long long i = 0; i <= LAST_CONTROL; ++i) {
        const KelVirCont* c = control(i);
        if (c && c->Left < x && x < c->Left + c->Width && c->Top < y && y < c->Top + c->Height)
            return i;
    }
    return -1;
}

void EditACon::Par_SetValue(long long index, long long value, bool send, bool redraw)
{
    if (index < 0 || index >= Module_GenSupport::PARAMETER_COUNT)
        return;
    KelVirCont* c = Module_GenSupport::ParV[index].get();
    if (!c)
        return;
    c->setValue(value, send);
    // Only the controls the panel lays out are drawn on it, as when it
    // rebuilds its picture: a descriptor without a place would mark the corner.
    if (index > LAST_CONTROL || c->Left == 0)
        return;
    showControl(index, redraw);
}

void EditACon::ScaleMe(float factor)
{
    if (factor == ScaleWN)
        return;
    ScaleWN = factor;
    for (long long i = 0; i <= LAST_CONTROL; ++i)
        if (KelVirCont* c = control(i))
            c->ScaleMe(factor);
    const long long tops[3] = {171, 334, 497};
    EnvClass* graphs[3] = {Env0, Env1, Env2};
    for (int g = 0; g < 3; ++g) {
        graphs[g]->ScaleMe(factor);
        graphs[g]->setBounds(static_cast<long long>(348.0 * double(factor)),
                             static_cast<long long>(double(tops[g]) * double(factor)),
                             static_cast<long long>(218.0 * double(factor)),
                             static_cast<long long>(80.0 * double(factor)));
    }
    placeHead();
    paintedSize_ = QSize(); // rebuild BUFF with the new pictures
    update();
}

void EditACon::placeHead()
{
    auto place = [this](QLabel* label, double left, double width) {
        const double f = ScaleWN;
        label->setGeometry(int(left * f), int(2.0 * f), int(width * f), int(18.0 * f));
    };
    place(CurSndN, 650, 60);
    place(CurSndT, 715, 180);
    place(CurSndC, 900, 180);
}

void EditACon::PaintBUFF()
{
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    paintedSize_ = size();
    if (BUFF.isNull())
        return;
    BUFF.fill(Declaration_Module::PanelColor);
    QPainter p(&BUFF);
    for (long long i = 0; i <= LAST_CONTROL; ++i) {
        const KelVirCont* c = control(i);
        if (c && c->Left != 0 && !c->ImageX.isNull())
            p.drawImage(QPoint(int(c->Left), int(c->Top)), c->ImageX);
    }
}

void EditACon::showControl(long long index, bool redraw)
{
    const KelVirCont* c = control(index);
    if (!c)
        return;
    if (!BUFF.isNull() && !c->ImageX.isNull()) {
        QPainter p(&BUFF);
        p.drawImage(QPoint(int(c->Left), int(c->Top)), c->ImageX);
    }
    if (redraw)
        update(QRect(int(c->Left), int(c->Top), int(c->Width), int(c->Height)));
}

void EditACon::paintEvent(QPaintEvent* event)
{
    if (size() != paintedSize_)
        PaintBUFF();
    QPainter p(this);
    p.drawImage(event->rect(), BUFF, event->rect());
}

void EditACon::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    lastPointer_ = pos;
    pressTaken_ = false;
    current_ = -1;
    if (event->button() != Qt::LeftButton)
        return;
    const long long index = FindControl(pos.x(), pos.y());
    if (index < 0)
        return;
    current_ = index;
    KelVirCont* c = control(index);
    pressTaken_ = c->MouseDown(pos.x() - c->Left, pos.y() - c->Top);
    showControl(index);
}

void EditACon::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    lastPointer_ = pos;
    // A press the control declined is not followed by its drags.
    if (!pressTaken_ || !(event->buttons() & Qt::LeftButton))
        return;
    if (KelVirCont* c = control(current_)) {
        c->MouseDrag(pos.x() - c->Left, pos.y() - c->Top);
        showControl(current_);
    }
}

void EditACon::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressTaken_)
        return;
    pressTaken_ = false;
    const QPoint pos = event->position().toPoint();
    if (KelVirCont* c = control(current_)) {
        c->MouseUp(pos.x() - c->Left, pos.y() - c->Top);
        showControl(current_);
    }
}

void EditACon::wheelEvent(QWheelEvent* event)
{
    // A positive delta scrolls down: Qt's is the other way round.
    const long long delta = -event->angleDelta().y();
    const long long index = FindControl(lastPointer_.x(), lastPointer_.y());
    KelVirCont* c = control(index);
    if (!c || delta == 0) {
        event->ignore();
        return;
    }
    const bool handled = c->MouseWheel(delta);
    showControl(index);
    event->setAccepted(handled);
}
