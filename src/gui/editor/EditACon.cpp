#include "editor/EditACon.h"

#include "controls/ControlSupport.h"
#include "controls/EnvClass.h"
#include "controls/KelLed.h"
#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"
#include "core/app/appMode_Module.h"
#include "core/base/FittedText.h"
#include "core/editor/ModPop.h"
#include "core/editor/PanelScaling.h"
#include "core/editor/ProgramPanelDesign.h"
#include "core/editor/ZoomFill.h"
#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/Module_GenSupport.h"
#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"
#include "dialogs/renwin.h"
#include "editor/EditX.h"
#include "editor/FlashEA.h"
#include "editor/PanelLabel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <cstring>
#include <span>

namespace {

namespace Design = ProgramPanelDesign;
using PanelScaling::Trunc;

// The ground shown where the background picture is missing.
constexpr QRgb kPlainGround = 0x17181B;
// An LCD drawn plain when its picture is missing: the head labels stay legible.
constexpr QRgb kPlainLcd = 0x9EB08E;
constexpr QRgb kCaptionColour = 0xFFFFFF;

// The program panel's background, decoded from its picture pack once and
// kept for every panel and every later drawing. A pack that could not be
// decoded is tried again at the next drawing (the panel fills a plain ground
// meanwhile).
QImage g_background;

QImage& background()
{
    if (g_background.isNull())
        g_background = appMode_Module::get_ZubackSnd();
    return g_background;
}

QImage picture(Design::Picture which)
{
    switch (which) {
    case Design::Picture::ZorLogo:
        return ZOR_Logo_White_p();
    case Design::Picture::DesktopLogo:
        return ZuvovDsk_pLogo();
    case Design::Picture::KeyboardLogo:
        return ZuvovKbd_pLogo();
    case Design::Picture::KeyboardLcdBlock:
        return kbdlcdblk();
    case Design::Picture::Lcd:
        return ZuLCD();
    }
    return QImage();
}

// The two layouts of an opaque 32-bit picture: an opaque premultiplied pixel
// holds the very bytes of the same pixel without alpha (0xffRRGGBB).
bool plain32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Copies an opaque picture into another at the point, one block a row,
// without a painter. False, and nothing copied, where either picture has
// another layout or the copy would not lie whole inside the target.
bool copyOpaque(QImage& into, QPoint at, const QImage& picture)
{
    if (!plain32(into.format()) || !plain32(picture.format())
        || !into.rect().contains(QRect(at, picture.size())))
        return false;
    const qsizetype stride = into.bytesPerLine();
    const qsizetype from = picture.bytesPerLine();
    const size_t row = size_t(picture.width()) * 4;
    uchar* to = into.bits() + at.y() * stride + qsizetype(at.x()) * 4;
    const uchar* line = picture.constBits();
    for (int y = 0; y < picture.height(); ++y, to += stride, line += from)
        std::memcpy(to, line, row);
    return true;
}

bool isDesktop()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP;
}

// The selected model's logos and LCD, in their drawing order.
std::span<const Design::PicturePlace> modelPictures()
{
    if (isDesktop())
        return Design::DESKTOP_PICTURES;
    return Design::KEYBOARD_PICTURES;
}

// The layout of the selected model; the Keyboard's (which the x4 shares) for
// a model not chosen yet.
const ProgramLayout::Layout& modelLayout()
{
    const ProgramLayout::Layout* chosen = ProgramLayout::ForModel(ModuleNew::ZUVOV_MODEL);
    return chosen ? *chosen : ProgramLayout::Keyboard;
}

} // namespace

EditACon::EditACon(QWidget* parent, Controls controls)
    : QWidget(parent)
    , controls_(controls)
{
    // The wheel goes to the control under the last reported pointer position.
    setMouseTracking(true);
    // Every pixel comes from BUFF: nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    CurSndT = new PanelLabel(this);
    CurSndT->setText(QStringLiteral("Untitled"));
    CurSndT->setToolTip(QStringLiteral("Program name -click to rename"));
    Env0 = new EnvClass(this);
    Env2 = new EnvClass(this);
    Env1 = new EnvClass(this);
    CurSndC = new PanelLabel(this);
    CurSndC->setText(QStringLiteral("---------"));
    CurSndC->setToolTip(QStringLiteral("Program category - click to change"));
    CurSndN = new PanelLabel(this);
    CurSndN->setText(QStringLiteral("A:001"));
    ParSyncE = new KelLed(this);
    ParSyncE->setToolTip(QString::fromLatin1(Design::ENV_LINK.tooltip));
    ParSyncO = new KelLed(this);
    ParSyncO->setToolTip(QString::fromLatin1(Design::OSC_LINK.tooltip));
    ParSyncE->setObjectName(QStringLiteral("ParSyncE"));
    ParSyncO->setObjectName(QStringLiteral("ParSyncO"));
    for (KelLed* led : {ParSyncE, ParSyncO})
        led->BackColor = Declaration_Module::PanelColor.rgb();

    connect(CurSndT, &PanelLabel::Released, this, &EditACon::CurSndT_MouseUp);
    connect(CurSndC, &PanelLabel::Released, this, &EditACon::CurSndC_MouseUp);
    // The number label takes its press and does nothing with it.

    Open_Mac();
}

EditACon::~EditACon() = default;

void EditACon::ResetForTest()
{
    g_background = QImage();
}

void EditACon::PrefetchBackground()
{
    background();
    // The model's logos and LCD are loaded once and kept by their accessors.
    for (const Design::PicturePlace& place : modelPictures())
        picture(place.picture);
}

// ---- Opening and set-up ------------------------------------------------------

void EditACon::Open_Mac()
{
    ScaleWN = 1.0f;
    SetInitial();
    for (int g = 0; g < 3; ++g)
        graph(g)->setBounds(Design::ENV_LEFT, Design::ENV_TOPS[size_t(g)], Design::ENV_WIDTH,
                            Design::ENV_HEIGHT);
    for (int g = 0; g < 3; ++g)
        graph(g)->show();
    placeLabels();
    resize(Design::WIDTH, Design::HEIGHT);
    BUFF = QImage(Design::WIDTH, Design::HEIGHT, QImage::Format_ARGB32_Premultiplied);
    PaintBUFF();
    // The picture is already right for this size: the first paint only copies it.
    gWidth = Design::WIDTH;
    gHeight = Design::HEIGHT;
}

void EditACon::SetInitial()
{
    // Both LEDs start off, whatever the links' state.
    const Design::Led& o = Design::OSC_LINK;
    const Design::Led& e = Design::ENV_LINK;
    ParSyncO->SetMe(QString::fromLatin1(o.caption), o.command, o.left, o.top, o.width, o.height, 0, 1);
    ParSyncE->SetMe(QString::fromLatin1(e.caption), e.command, e.left, e.top, e.width, e.height, 0, 1);
    if (ScaleWN != 1.0f) {
        ParSyncO->ScaleMe(ScaleWN);
        ParSyncE->ScaleMe(ScaleWN);
    }
    // Each graph's stages are parameters and NRPNs in a row: attack, decay,
    // sustain, release.
    const ProgramLayout::Layout& l = modelLayout();
    for (int g = 0; g < 3; ++g) {
        const long long first = l.envelopeStage(g, ProgramLayout::ATTACK);
        const long long nrpn = Design::ENV_FIRST_NRPN[size_t(g)];
        graph(g)->TypeX = g;
        graph(g)->InitializePar(first, first + 1, first + 2, first + 3);
        graph(g)->InitializeNR(nrpn, nrpn + 1, nrpn + 2, nrpn + 3);
    }
}

EnvClass* EditACon::graph(int index) const
{
    switch (index) {
    case 0:
        return Env0;
    case 1:
        return Env1;
    case 2:
        return Env2;
    default:
        return nullptr;
    }
}

void EditACon::placeLabels()
{
    const double f = ScaleWN;
    const long long model = ModuleNew::ZUVOV_MODEL;
    auto place = [&](PanelLabel* label, const Design::Label& d) {
        label->setGeometry(int(Trunc(d.left * f)), int(Trunc(Design::LabelTop(d, model) * f)),
                           int(Trunc(d.width * f)), int(Trunc(d.height * f)));
        label->SetFace(double(float(d.fontSize * f)), d.bold, d.color);
    };
    place(CurSndN, Design::NUMBER_LABEL);
    place(CurSndC, Design::CATEGORY_LABEL);
    place(CurSndT, Design::NAME_LABEL);
}

// ---- The parameter controls ----------------------------------------------------

void EditACon::takeOwnControls() const
{
    if (controls_ != Controls::Own || ownVersion_ == Module_GenSupport::TableVersion)
        return;
    ownVersion_ = Module_GenSupport::TableVersion;
    for (long long i = 0; i <= LAST_CONTROL; ++i) {
        const KelVirCont* shared = Module_GenSupport::ParV[size_t(i)].get();
        own_[size_t(i)] = shared ? std::make_unique<KelVirCont>(*shared) : nullptr;
        // The copy keeps the value and takes this panel's geometry and picture.
        if (own_[size_t(i)])
            own_[size_t(i)]->ScaleMe(ScaleWN);
    }
}

KelVirCont* EditACon::Control(long long index) const
{
    if (index < 0 || index > LAST_CONTROL)
        return nullptr;
    if (controls_ == Controls::Shared)
        return Module_GenSupport::ParV[size_t(index)].get();
    takeOwnControls();
    return own_[size_t(index)].get();
}

long long EditACon::FindControl(long long x, long long y) const
{
    for (long long i = 0; i <= LAST_CONTROL; ++i) {
        const KelVirCont* c = Control(i);
        if (c && c->Left < x && x < c->Left + c->Width && c->Top < y && y < c->Top + c->Height)
            return i;
    }
    return -1;
}

long long EditACon::FindFlash(long long x, long long y) const
{
    if (!(ScaleWN > 0))
        return -1;
    const double f = ScaleWN;
    return Design::FindSection(Trunc(double(x) / f), Trunc(double(y) / f));
}

void EditACon::Par_SetValue(long long index, long long value, bool send, bool refresh)
{
    if (index < 0 || index >= Module_GenSupport::PARAMETER_COUNT)
        return;
    KelVirCont* c = nullptr;
    if (index <= LAST_CONTROL)
        c = Control(index);
    else if (controls_ == Controls::Shared)
        c = Module_GenSupport::ParV[size_t(index)].get();
    if (!c)
        return;
    c->setValue(value, send);
    if (index <= LAST_CONTROL)
        showControl(index, refresh);
}

void EditACon::showControl(long long index, bool refresh)
{
    // Only the controls the panel lays out are drawn on it: a descriptor
    // without a place would mark the corner.
    const KelVirCont* c = Control(index);
    if (!c || c->Left == 0)
        return;
    const Drawn drawn = drawnOf(*c);
    if (!BUFF.isNull() && !c->ImageX.isNull() && inBuff_[size_t(index)] != drawn) {
        drawIntoBuff(index, *c, drawn);
        // Shown on screen at once, or with the panel's next repaint request.
        if (!refresh)
            drawnSince_ += drawn.place;
    }
    if (refresh)
        reDrawRect(c->Left, c->Top, c->Width, c->Height, false);
}

void EditACon::drawIntoBuff(long long index, const KelVirCont& c, const Drawn& drawn)
{
    // An opaque picture replaces what lies under it: copied, not blended.
    QPainter p;
    if (!c.Opaque() || !copyOpaque(BUFF, drawn.place.topLeft(), c.ImageX)) {
        p.begin(&BUFF);
        if (c.Opaque())
            p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(drawn.place.topLeft(), c.ImageX);
    }
    inBuff_[size_t(index)] = drawn;
    // Where it covers a control drawn after it in the panel's order, that one
    // is drawn again over it, so that BUFF keeps showing what a whole drawing
    // shows. Only the controls whose pictures BUFF already holds: one whose
    // picture changed comes out whole when it is itself shown.
    bool clipped = false;
    const QRect& r = drawn.place;
    for (long long j = index + 1; j <= LAST_CONTROL; ++j) {
        const Drawn& above = inBuff_[size_t(j)];
        const QRect& a = above.place;
        // Overlap of the two rectangles (both of positive size), inline: this
        // runs over every later control for each one drawn.
        if (above.picture == 0 || a.x() >= r.x() + r.width() || r.x() >= a.x() + a.width()
            || a.y() >= r.y() + r.height() || r.y() >= a.y() + a.height())
            continue;
        const KelVirCont* other = Control(j);
        if (!other || drawnOf(*other) != above)
            continue;
        if (!clipped) {
            if (!p.isActive())
                p.begin(&BUFF);
            p.setClipRect(drawn.place);
            clipped = true;
        }
        p.setCompositionMode(other->Opaque() ? QPainter::CompositionMode_Source
                                             : QPainter::CompositionMode_SourceOver);
        p.drawImage(above.place.topLeft(), other->ImageX);
    }
}

// ---- Graphs and head -------------------------------------------------------------

void EditACon::SetEnvelopeStage(int g, long long type, long long value)
{
    if (EnvClass* env = graph(g))
        env->SetValue(type, value);
}

void EditACon::ShowEnvelope(int g, long long attack, long long decay, long long sustain,
                            long long release)
{
    EnvClass* env = graph(g);
    if (!env)
        return;
    env->SetValueX(1, attack);
    env->SetValueX(2, decay);
    env->SetValueY(2, sustain);
    env->SetValueX(4, release);
    // A graph that already shows this envelope is neither drawn nor repainted.
    if (env->PictureCurrent())
        return;
    env->PaintMeP();
    env->reDraw(false);
}

void EditACon::SetHead(const QString& name, const QString& category, const QString& number)
{
    CurSndT->setText(name);
    CurSndC->setText(category);
    CurSndN->setText(number);
}

void EditACon::CurSndT_MouseUp()
{
    if (Declaration_Module::EVL_EDIT)
        renwin::instance().Set_Rename(*Declaration_Module::EVL_EDIT, 0, 0, QStringLiteral("ED"));
}

void EditACon::CurSndC_MouseUp()
{
    ModPop::CatMenu_Pop(QStringLiteral("ED"), 0, 0);
}

// ---- Scaling ------------------------------------------------------------------------

void EditACon::setBounds(long long left, long long top, long long width, long long height)
{
    const QRect bounds{int(left), int(top), int(width), int(height)};
    if (geometry() != bounds)
        setGeometry(bounds);
}

void EditACon::ScaleMe(float factor)
{
    ScaleMe_Mac(factor);
}

void EditACon::ScaleMe_Mac(float factor)
{
    if (factor == ScaleWN)
        return;
    // A factor that is not a positive number would place nothing anywhere.
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    ScaleWN = factor;
    for (long long i = 0; i <= LAST_CONTROL; ++i)
        if (KelVirCont* c = Control(i))
            c->ScaleMe(factor);
    reDraw(false);
    const double f = factor;
    for (int g = 0; g < 3; ++g)
        graph(g)->ScaleMe(factor);
    for (int g = 0; g < 3; ++g)
        graph(g)->setBounds(Trunc(Design::ENV_LEFT * f), Trunc(Design::ENV_TOPS[size_t(g)] * f),
                            Trunc(Design::ENV_WIDTH * f), Trunc(Design::ENV_HEIGHT * f));
    ParSyncO->ScaleMe(factor);
    ParSyncE->ScaleMe(factor);
    placeLabels();
    // The size may be the same while the elements are not: draw anew.
    gWidth = 0;
    gHeight = 0;
}

// ---- Drawing --------------------------------------------------------------------------

void EditACon::PaintBUFF()
{
    if (BUFF.isNull())
        return;
    const double S = ScaleWN;
    const QImage& ground = background();
    const bool plain = ground.width() < Design::BACKGROUND_WIDTH || ground.height() < Design::BACKGROUND_HEIGHT;
    // What is drawn over an opaque ground leaves it opaque.
    buffOpaque_ = plain
               || (!ground.hasAlphaChannel() && Design::BACKGROUND_WIDTH * S >= BUFF.width()
                   && Design::BACKGROUND_HEIGHT * S >= BUFF.height());
    // A picture that took the layout without alpha holds alpha again where
    // its ground no longer covers it.
    if (!buffOpaque_ && BUFF.format() == QImage::Format_RGB32)
        BUFF.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&BUFF);

    // 1. The background, cut from the picture pack; a plain ground without it.
    if (plain)
        p.fillRect(QRect(QPoint(0, 0), BUFF.size()), QColor::fromRgb(kPlainGround));
    if (!ground.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, S != 1.0);
        p.drawImage(QRectF(0, 0, Design::BACKGROUND_WIDTH * S, Design::BACKGROUND_HEIGHT * S), ground,
                    QRectF(0, 0, Design::BACKGROUND_WIDTH, Design::BACKGROUND_HEIGHT));
    }

    // 2. The section boxes.
    const QColor panel = Declaration_Module::PanelColor;
    for (const Design::Box& b : Design::SECTION_BOXES)
        p.fillRect(QRectF(b.left * S, b.top * S, b.width * S, b.height * S), panel);

    // 3. The model's pictures; the LCD comes after the captions.
    const std::span<const Design::PicturePlace> places = modelPictures();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    auto draw = [&](const Design::PicturePlace& place) {
        const QRectF target(place.x * S, place.y * S, place.width * S, place.height * S);
        const QImage image = picture(place.picture);
        if (!image.isNull())
            p.drawImage(target, image, QRectF(0, 0, place.sourceWidth, place.sourceHeight));
        else if (place.picture == Design::Picture::Lcd)
            p.fillRect(target, QColor::fromRgb(kPlainLcd));
    };
    for (const Design::PicturePlace& place : places)
        if (place.picture != Design::Picture::Lcd)
            draw(place);

    // 4-5. The captions, each kept inside its box.
    p.setFont(FittedText::System(double(float(Design::CAPTION_SIZE * S)), true, BUFF));
    p.setPen(QColor::fromRgb(kCaptionColour));
    auto caption = [&](const Design::Caption& c) {
        const Design::Box& box = Design::SECTION_BOXES[size_t(c.box)];
        const double room = (box.left + box.width - c.x - 3) * S;
        FittedText::DrawLeft(p, c.x * S, c.y * S, QString::fromLatin1(c.text), room);
    };
    for (const Design::Caption& c : Design::CAPTIONS)
        caption(c);
    caption(Design::LastCaption(ModuleNew::ZUVOV_MODEL));

    // 6. The LCD under the head labels.
    for (const Design::PicturePlace& place : places)
        if (place.picture == Design::Picture::Lcd)
            draw(place);

    // 7. The parameter controls, at the geometry and with the pictures that
    // they already hold for this panel's factor.
    for (long long i = 0; i <= LAST_CONTROL; ++i) {
        const KelVirCont* c = Control(i);
        inBuff_[size_t(i)] = Drawn{};
        if (c && c->Left != 0 && !c->ImageX.isNull()) {
            p.drawImage(QPoint(int(c->Left), int(c->Top)), c->ImageX);
            inBuff_[size_t(i)] = drawnOf(*c);
        }
    }
    // The whole picture is new: the next repaint shows all of it.
    drawnSince_ = QRegion();
}

EditACon::Drawn EditACon::drawnOf(const KelVirCont& c)
{
    return Drawn{c.ImageX.cacheKey(), QRect(QPoint(int(c.Left), int(c.Top)), c.ImageX.size())};
}

void EditACon::reDraw(bool)
{
    update();
    drawnSince_ = QRegion();
}

void EditACon::ShowDrawn()
{
    if (drawnSince_.isEmpty())
        return;
    update(drawnSince_);
    drawnSince_ = QRegion();
}

void EditACon::reDrawRect(long long left, long long top, long long width, long long height, bool)
{
    update(QRect(int(left), int(top), int(width), int(height)));
}

void EditACon::paintEvent(QPaintEvent* event)
{
    // Copies of a table made anew are taken before the panel is drawn.
    if (controls_ == Controls::Own && ownVersion_ != Module_GenSupport::TableVersion) {
        takeOwnControls();
        gWidth = 0;
    }
    if (width() != gWidth || height() != gHeight) {
        BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        gWidth = width();
        gHeight = height();
        PaintBUFF();
    }
    if (BUFF.isNull())
        return;
    // Only what is to be repainted is copied, rectangle by rectangle: the
    // bounding rectangle of a few scattered controls is most of the panel.
    // An opaque picture is copied as it is, without blending, and in the
    // layout of the pixels it is copied onto, which it then keeps: its bytes
    // are the same in either, and a copy between two layouts converts every
    // pixel.
    QPainter p(this);
    if (buffOpaque_) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        ControlSupport::TakeLayoutOf(BUFF, p);
    }
    for (const QRect& r : event->region()) {
        // Each rectangle alone: a copy inside a plain rectangle is a straight blit.
        p.setClipRect(r);
        p.drawImage(r.topLeft(), BUFF, r);
    }
}

// ---- Input ------------------------------------------------------------------------------

void EditACon::FlashMe(long long section)
{
    if (!Design::SectionOf(section))
        return;
    ModuleNew::FlashTypeEA = section;
    Program_Module::Display_FlashEAKB();
    FlashEA& zoom = FlashEA::instance();
    // The zoom window's link LEDs show the links as this panel does.
    zoom.EA->ParSyncO->xValue = ParSyncO->xValue;
    zoom.EA->ParSyncE->xValue = ParSyncE->xValue;
    zoom.EA->ParSyncO->reDraw(false);
    zoom.EA->ParSyncE->reDraw(false);
    zoom.ShowMe(section);
}

void EditACon::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    pressTaken_ = false;
    pressButton_ = event->button();
    // A contextual click opens the zoom window on the section under it while
    // the editor shows the program panel; over the sequencer panel's
    // miniature it is a press like any other.
    const bool contextual = event->button() == Qt::RightButton;
    if (contextual && EditX::instance().Panel_Mode != PanelMode::Sequencer) {
        const long long section = FindFlash(pos.x(), pos.y());
        if (section >= 0)
            FlashMe(section);
        return;
    }
    if (event->button() != Qt::LeftButton && !contextual)
        return;
    const long long index = FindControl(pos.x(), pos.y());
    if (index < 0)
        return;
    CurControl = index;
    KelVirCont* c = Control(index);
    pressTaken_ = c->MouseDown(pos.x() - c->Left, pos.y() - c->Top);
    showControl(index, true);
}

void EditACon::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    msX = pos.x();
    msY = pos.y();
    // A press the control declined is not followed by its drags.
    if (!pressTaken_ || !(event->buttons() & pressButton_))
        return;
    if (KelVirCont* c = Control(CurControl)) {
        c->MouseDrag(pos.x() - c->Left, pos.y() - c->Top);
        showControl(CurControl, true);
    }
}

void EditACon::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != pressButton_ || !pressTaken_)
        return;
    pressTaken_ = false;
    const QPoint pos = event->position().toPoint();
    if (KelVirCont* c = Control(CurControl)) {
        c->MouseUp(pos.x() - c->Left, pos.y() - c->Top);
        showControl(CurControl, true);
    }
}

void EditACon::wheelEvent(QWheelEvent* event)
{
    // A positive delta scrolls down: Qt's is the other way round.
    const long long delta = -event->angleDelta().y();
    const long long index = FindControl(msX, msY);
    KelVirCont* c = Control(index);
    if (!c || delta == 0) {
        event->ignore();
        return;
    }
    const bool handled = c->MouseWheel(delta);
    showControl(index, true);
    event->setAccepted(handled);
}
