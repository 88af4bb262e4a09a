// Writes a contact sheet of the push button, the LED switch, the envelope
// graph, the status label, the on-line lamp and the menu button in each of
// their states into the build folder (contact-sheet-controls-a.png), to be
// looked at; it checks only that every tile was drawn.

#include "RenderedControl.h"

#include "controls/EnvClass.h"
#include "controls/KelBut.h"
#include "controls/KelLabel.h"
#include "controls/KelLed.h"
#include "controls/Kel_But.h"
#include "controls/OnLineClass.h"
#include "core/midi/on_line_module.h"
#include "support/gui/Shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <functional>

using namespace rendered;

namespace {

constexpr QRgb SHEET = 0x18191C;
constexpr QRgb PANEL = 0x2A2C30;
constexpr QRgb SEQUENCER = 0x1E2230;
constexpr QRgb TOOLBAR = 0x3A3D44;

// The host colour stays with the picture because everyTileDrawn() needs it to tell drawn pixels
// from bare background.
struct Tile {
    QString title;
    QImage picture;
    QRgb host;
};

// Rows and tiles are collected first and laid out only in draw(), which has to know the size of
// every tile before it can create the sheet. Each tile goes to the row opened last.
class ContactSheet {
public:
    void row(const QString& title) { rows_.append({title, {}}); }
    // Needs a row() before it, as the last row of an empty list does not exist. The control is
    // rendered at once, so it may be changed or destroyed after the call.
    void add(const QString& title, QWidget& control, QRgb host)
    {
        rows_.last().second.append({title, render(control, host), host});
    }

    QImage draw() const
    {
        constexpr int margin = 12, titleHeight = 14, rowTitle = 18;
        int width = 0, height = margin;
        // This pass only measures. Its sums must match those of the drawing pass below, or the
        // last tiles and rows are cut off.
        for (const auto& [title, tiles] : rows_) {
            int w = margin, h = 0;
            for (const Tile& t : tiles) {
                // A tile takes at least 90 pixels, leaving room for its title: a button 64 wide
                // moves the next tile on by 90 + 12 = 102.
                w += std::max(t.picture.width(), 90) + margin;
                h = std::max(h, t.picture.height());
            }
            width = std::max(width, w);
            // A row of tiles 16 high adds 18 + 14 + 16 + 12 = 60.
            height += rowTitle + titleHeight + h + margin;
        }
        QImage sheet(width, height, QImage::Format_ARGB32);
        // The colour constants carry no alpha; fromRgb() ignores that and gives an opaque colour.
        sheet.fill(QColor::fromRgb(SHEET));
        QPainter p(&sheet);
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(10);
        int y = margin;
        for (const auto& [title, tiles] : rows_) {
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0xE8, 0xE8, 0xE8));
            // The point given to drawText() is the baseline of the text, hence the 11 pixels below
            // the top of the row.
            p.drawText(QPointF(margin, y + 11), title);
            font.setBold(false);
            p.setFont(font);
            y += rowTitle;
            int x = margin, h = 0;
            for (const Tile& t : tiles) {
                p.setPen(QColor(0xA0, 0xA4, 0xAC));
                p.drawText(QPointF(x, y + 10), t.title);
                p.drawImage(QPoint(x, y + titleHeight), t.picture);
                x += std::max(t.picture.width(), 90) + margin;
                h = std::max(h, t.picture.height());
            }
            y += titleHeight + h + margin;
        }
        // The painter has to let go of the sheet before it is scaled and returned.
        p.end();
        // Twice the size, pixel for pixel, so that small controls can be read.
        return sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    // Whether every control drew something on its host.
    bool everyTileDrawn() const
    {
        // A tile fails when the count of host-coloured pixels equals its whole area; a single
        // pixel of another colour is enough to pass.
        for (const auto& r : rows_)
            for (const Tile& t : r.second)
                if (count(t.picture, t.picture.rect(), t.host) == t.picture.width() * t.picture.height())
                    return false;
        return true;
    }

private:
    QList<std::pair<QString, QList<Tile>>> rows_;
};

// Adds nothing to the fixture but gives the test a suite name of its own.
class ContactSheetA : public RenderedControl {};

} // namespace

TEST_F(ContactSheetA, EveryControlInEveryState)
{
    ContactSheet sheet;

    sheet.row(QStringLiteral("KelBut, flat look (sequencer panel)"));
    // Bit 0 of state is on and bit 1 is pressed, so 0 to 3 run through released, released on,
    // pressed and pressed on.
    for (int state = 0; state < 4; ++state) {
        KelBut b;
        b.Event_Open();
        b.SetMe(QStringLiteral("Functions"), 300, 0x293047, 0x202020, 0xFFFFFF, 0x2D8CBA, 0x000000, 0);
        b.SetJustific(1, 10, 0, 1);
        b.setBounds(0, 0, 64, 16);
        b.SetValue(state & 1, 0x2D8CBA, 0x000000);
        // Pressed is set through the field, with no mouse event, so nothing else happens as a
        // result of a press.
        b.Down = state & 2;
        sheet.add(QStringLiteral("%1%2").arg(b.Down ? "pressed" : "released", b.Value ? ", on" : ""), b, SEQUENCER);
    }
    // One button look to draw, each released and pressed in a row of its own; a style may come up
    // again at another size.
    struct PictureLook {
        long long style;
        int width, height;
        const char* caption;
    };
    for (const PictureLook& look : {PictureLook{2, 70, 16, "WRITE"}, PictureLook{1, 40, 16, "Clear"},
                                    PictureLook{111, 90, 18, "X assign A"}, PictureLook{112, 90, 18, "Generate"},
                                    PictureLook{112, 60, 16, "Reset"}}) {
        sheet.row(QStringLiteral("KelBut, style %1, %2 x %3").arg(look.style).arg(look.width).arg(look.height));
        for (bool down : {false, true}) {
            KelBut b;
            b.Event_Open();
            b.Style = look.style;
            b.SetNewGen(QString::fromLatin1(look.caption), 0, 0);
            b.setBounds(0, 0, look.width, look.height);
            b.Down = down;
            sheet.add(down ? QStringLiteral("pressed") : QStringLiteral("released"), b, PANEL);
        }
    }

    sheet.row(QStringLiteral("KelLed"));
    for (long long type : {1, 0}) {
        // The states are off, on and pressed; pressed is shown with the LED off, since xValue is
        // set only for state 1.
        for (int state = 0; state < 3; ++state) {
            KelLed led;
            led.SetMe(QStringLiteral("Adj Osc 1+2"), 600, 0, 16, 100, 15, 0, type);
            led.xValue = state == 1;
            led.Down = state == 2;
            sheet.add(QStringLiteral("%1 %2").arg(type ? "yellow" : "red", state == 0 ? "off" : state == 1 ? "on" : "pressed"), led, PANEL);
        }
    }
    {
        KelLed led;
        led.SetMe(QStringLiteral("Adj  All Env"), 601, 0, 16, 100, 15, 0, 1);
        led.xValue = 1;
        led.ScaleMe(1.5f);
        sheet.add(QStringLiteral("zoom 1.5, on"), led, PANEL);
        KelLed centred;
        centred.SetMe(QStringLiteral("Hold"), 0, 0, 16, 60, 34, 1, 0);
        centred.xValue = 1;
        sheet.add(QStringLiteral("centred, on"), centred, PANEL);
    }

    sheet.row(QStringLiteral("EnvClass"));
    {
        // No values are set, so this tile shows the graph as it is when newly made.
        EnvClass fresh;
        fresh.setBounds(0, 0, 218, 80);
        sheet.add(QStringLiteral("new"), fresh, PANEL);
        EnvClass typical;
        typical.setBounds(0, 0, 218, 80);
        typical.SetValueS(12, 40, 80, 60);
        sheet.add(QStringLiteral("12, 40, 80, 60"), typical, PANEL);
        EnvClass held;
        held.setBounds(0, 0, 218, 80);
        held.SetValueX(1, 30);
        held.SetValueX(2, 50);
        held.SetValueY(2, 64);
        held.SetValueX(4, 90);
        // The drag is put together from the fields instead of mouse events, so the graph is then
        // repainted by calling PaintMeP() directly.
        held.Down = true;
        held.DownIndex = 2;
        held.PaintMeP();
        sheet.add(QStringLiteral("decay handle held"), held, PANEL);
        EnvClass full;
        full.setBounds(0, 0, 218, 80);
        // 127 is the largest value a MIDI data byte can hold, so this is the graph at its widest.
        full.SetValueS(127, 127, 127, 127);
        sheet.add(QStringLiteral("all 127"), full, PANEL);
        EnvClass plain;
        plain.setBounds(0, 0, 218, 80);
        plain.Initialize(10, 10, 200, 58, 3, false, true);
        plain.SetValueS(20, 30, 90, 40);
        plain.PaintMe();
        sheet.add(QStringLiteral("no background"), plain, PANEL);
    }
    sheet.row(QStringLiteral("EnvClass, zoom 1.5"));
    {
        EnvClass zoomed;
        // The bounds below are those of the other tiles at this zoom: 218 x 1.5 = 327 and 80 x 1.5
        // = 120.
        zoomed.ScaleMe(1.5f);
        zoomed.setBounds(0, 0, 327, 120);
        zoomed.SetValueS(12, 40, 80, 60);
        sheet.add(QStringLiteral("12, 40, 80, 60"), zoomed, PANEL);
    }

    sheet.row(QStringLiteral("KelLabel"));
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_X4}) {
        // The model is a global, set before the label is made so that the whole label is set up
        // under it.
        ModuleNew::ZUVOV_MODEL = model;
        KelLabel label;
        label.resize(180, 14);
        label.InitializeMe(QStringLiteral("Trn"), QStringLiteral("System"), 10, 0xFFFFFF, false, 0, 0);
        label.Caption(QStringLiteral("Trn NRPN Index: 23 Val: 64"));
        sheet.add(QStringLiteral("model %1").arg(model), label, TOOLBAR);
    }
    // Put back because the global outlives this test and would carry the last model into whatever
    // runs next in the process.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;

    sheet.row(QStringLiteral("OnLineClass"));
    for (bool online : {true, false}) {
        // The state is a global too, so it is set before the lamp is made; the lamp itself is told
        // nothing.
        on_line_module::ON_LINE = online;
        OnLineClass lamp;
        // The same lamp is rendered on both backgrounds, which add() allows because each call
        // makes its own picture.
        for (QRgb host : {TOOLBAR, PANEL})
            sheet.add(online ? QStringLiteral("on line") : QStringLiteral("off line"), lamp, host);
    }

    sheet.row(QStringLiteral("Kel_But"));
    for (int state = 0; state < 4; ++state) {
        Kel_But b;
        b.resize(94, 17);
        // The caption is set in the handler of OpenMe, so the handler is connected before
        // Event_Open() runs.
        QObject::connect(&b, &Kel_But::OpenMe, [&b] { b.SetMe(QStringLiteral("LIBRARIAN"), -1, 0); });
        b.Event_Open();
        b.Value = state & 1;
        b.Down = state & 2;
        // Value and Down were written as plain fields, so the buffer is painted again by hand
        // before the button is rendered.
        b.PaintBUFF(false);
        sheet.add(QStringLiteral("%1%2").arg(b.Down ? "pressed" : "up", b.Value ? ", on" : ""), b, TOOLBAR);
    }
    {
        Kel_But category;
        category.resize(86, 18);
        QObject::connect(&category, &Kel_But::OpenMe, [&category] { category.SetMe(QStringLiteral("Bass"), -1, 0); });
        category.Event_Open();
        category.SetValue(true);
        sheet.add(QStringLiteral("category, on"), category, TOOLBAR);
    }

    // Only an expectation, so the sheet is still written when a tile is blank and can be looked at
    // to find out which.
    EXPECT_TRUE(sheet.everyTileDrawn());
    const QString file = shots::file(QStringLiteral("contact-sheet-controls-a.png"));
    ASSERT_TRUE(sheet.draw().save(file)) << file.toStdString();
}
