// Draws every program grid, scroll bar, list, canvas, LED check box, arrow,
// picture and MIDI setup control in each of its states onto one sheet,
// written beside the build's programs as contact-sheet-controls-b.png, so
// that a person can look at them together.

#include "Probe.h"

#include "controls/ArrowButton.h"
#include "controls/ButtonClass.h"
#include "controls/KelGridCont.h"
#include "controls/LedCheckClass.h"
#include "controls/LedCheckClassLb.h"
#include "controls/List_BoxClass.h"
#include "controls/LscrollClass.h"
#include "controls/MorphScreenClass.h"
#include "controls/WoodClass.h"
#include "core/app/App.h"
#include "core/midi/MIDI_Module.h"
#include "setup/MChannelClass.h"
#include "setup/MSButton.h"
#include "setup/MidiListClass.h"
#include "setup/msCheckClass.h"
#include "support/gui/Shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QColor SHEET(0x2A, 0x2C, 0x30);

// Controls are drawn straight onto one image, from left to right. x and y mark the next free place
// and rowHeight the tallest entry of the current row, which newRow() uses to move down.
class Sheet {
public:
    // The size is fixed, so whatever is placed below 1880 pixels is lost; adding many controls
    // means raising the height.
    Sheet() : image(1560, 1880, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(SHEET);
    }

    // Draws the control as the window system would, with a caption above it,
    // at the next place of the current row.
    void add(QWidget& control, const QString& caption)
    {
        // Polishing can set the size of a control, so it comes before the width is read.
        control.ensurePolished();
        const int w = std::max(control.width(), captionWidth(caption));
        // The right-hand limit is 1560 - 10 = 1550: a grid 208 wide at x = 1400 would end at 1608
        // and so starts a new row.
        if (x + w > image.width() - 10)
            newRow();
        QPainter p(&image);
        p.setPen(QColor(0xB0, 0xB4, 0xBA));
        p.setFont(font());
        p.drawText(QPointF(x, y + 11), caption);
        // Only one painter may work on an image at a time, and render() below needs its own.
        p.end();
        // DrawChildren without the window background leaves the sheet showing wherever the control
        // draws nothing.
        control.render(&image, QPoint(x, y + 16), QRegion(), QWidget::DrawChildren);
        x += w + 18;
        // The 16 pixels of the caption count as part of the entry.
        rowHeight = std::max(rowHeight, control.height() + 16);
    }

    // Called again on an empty row, it moves down by the gap of 18 alone.
    void newRow()
    {
        x = 10;
        y += rowHeight + 18;
        rowHeight = 0;
    }

    // Cuts off the unused part of the image 10 pixels below the current row.
    bool save(const QString& path) const { return image.copy(0, 0, image.width(), y + rowHeight + 10).save(path); }

private:
    static QFont font()
    {
        QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setPixelSize(11);
        return f;
    }

    static int captionWidth(const QString& caption)
    {
        // Measured with the same font that add() draws with; otherwise captions could run into the
        // next entry.
        return QFontMetrics(font()).horizontalAdvance(caption);
    }

    QImage image;
    int x = 10;
    int y = 10;
    int rowHeight = 0;
};

// Names repeat every ten rows, so row 62 is "Sub Bass 2". The row must not be negative, as it
// indexes the table.
QString programName(long long row)
{
    static const char* names[] = {"Fat Brass", "Glass Pad", "Sub Bass 2", "Sync Lead", "Choir Vox",
                                  "Perc Pluck", "Dark Drone", "Saw Strings", "Acid Line", "Bell Tree"};
    return QString::fromLatin1(names[row % 10]);
}

// The grid keeps no text of its own here; it asks GetCaption for each cell, so only the number of
// rows has to be set. Size and style belong before this call, because it polishes the grid.
void fillGrid(KelGridCont& g, long long rows)
{
    // The callback captures nothing and so stays valid after this function has returned.
    g.GetCaption = [](long long row, long long column) -> QString {
        switch (column) {
        case 0:
            // 128 rows make a bank and numbers count from 1: row 62 gives "A: 063", and row 128
            // would give "B: 001".
            return QStringLiteral("%1: %2").arg(QChar('A' + int(row / 128))).arg(row % 128 + 1, 3, 10, QLatin1Char('0'));
        case 1:
            return programName(row);
        case 2:
            return QStringLiteral("Lead");
        case 3:
            return QStringLiteral("Arp");
        case 4:
            return QStringLiteral("Uni");
        case 5:
            return QStringLiteral("Seq");
        default:
            return QString();
        }
    };
    g.ensurePolished();
    g.Rows = rows;
    g.ResetTopIndex();
}

} // namespace

TEST(ContactSheet, EveryControlOfTheGridsListsCanvasesAndMidiSetupInEveryState)
{
    App::DB_X = -100;
    // Controls made with new belong to the host and are deleted with it at the end. Those on the
    // stack are declared after it, so they go first and the host does not delete them again.
    QWidget host;
    host.resize(1600, 1000);
    Sheet sheet;

    // Program grids.
    KelGridCont top(&host);
    top.setGeometry(0, 0, 208, 154);
    fillGrid(top, 128);
    sheet.add(top, QStringLiteral("grid: top, none selected"));
    KelGridCont mid(&host);
    mid.setGeometry(0, 0, 208, 154);
    fillGrid(mid, 128);
    // The scroll value and the top row are set together to agree; row 62 is then the third one in
    // view.
    mid.Value = 60;
    mid.TopIndex = 60;
    mid.ListIndex(62);
    sheet.add(mid, QStringLiteral("grid: row 62 selected, at 60"));
    KelGridCont end(&host);
    end.setGeometry(0, 0, 208, 154);
    fillGrid(end, 128);
    // Max has to be worked out from the rows before it can serve as the position.
    end.SetMax();
    end.Value = end.Max;
    end.TopIndex = end.Max;
    sheet.add(end, QStringLiteral("grid: scrolled to the end"));
    KelGridCont few(&host);
    few.setGeometry(0, 0, 208, 154);
    fillGrid(few, 4);
    few.ListIndex(0);
    sheet.add(few, QStringLiteral("grid: all rows fit"));
    KelGridCont none(&host);
    none.setGeometry(0, 0, 208, 154);
    fillGrid(none, 0);
    sheet.add(none, QStringLiteral("grid: no rows"));
    KelGridCont morph(&host);
    morph.setGeometry(0, 0, 210, 222);
    fillGrid(morph, 128);
    morph.ListIndex(3);
    sheet.add(morph, QStringLiteral("grid 210 x 222"));
    KelGridCont bank(&host);
    // Set before fillGrid(), which polishes the grid.
    bank.Style = 0;
    bank.setGeometry(0, 0, 208, 222);
    fillGrid(bank, 128);
    bank.ListIndex(1);
    sheet.add(bank, QStringLiteral("grid style 0"));
    sheet.newRow();

    // Scroll bars.
    for (const long long value : {0LL, 50LL, 100LL}) {
        auto* v = new LscrollClass(&host);
        v->setGeometry(0, 0, 16, 131);
        v->Value = value;
        sheet.add(*v, QStringLiteral("v %1").arg(value));
    }
    for (const long long value : {0LL, 50LL, 100LL}) {
        auto* h = new LscrollClass(&host);
        // Turned on its side before the geometry is given, which is wide instead of tall.
        h->Orient = 1;
        h->setGeometry(0, 0, 280, 16);
        h->Value = value;
        // The caption reads the value when it is asked for, so it gives "50 %" for 50. The
        // captured pointer stays good because the callback belongs to the bar itself.
        h->GetCaption = [h] { return QString::number(h->Value) + QStringLiteral(" %"); };
        sheet.add(*h, QStringLiteral("blend %1").arg(value));
    }
    sheet.newRow();

    // Owner-drawn lists.
    for (int selected : {-1, 2}) {
        // An index of -1 stands for no selected row.
        auto* l = new oList_BoxClass(&host);
        l->SetScrollBarVertical(false);
        l->setGeometry(0, 0, 230, 131);
        l->SetColumnCount(2);
        // One width per column; 60 + 170 fill the list's 230 pixels exactly.
        l->SetColumnWidths(QStringLiteral("60,170"));
        for (int r = 0; r < 4; ++r)
            l->AddRow(QStringList{QStringLiteral("Kid %1").arg(r + 1), programName(r)});
        l->ensurePolished();
        // The selection follows the rows, since row 2 must exist before it can be selected.
        l->SetListIndex(selected);
        sheet.add(*l, selected < 0 ? QStringLiteral("offspring list") : QStringLiteral("offspring, row 2 selected"));
    }
    auto* programs = new List_BoxClass(&host);
    programs->setGeometry(0, 0, 300, 131);
    programs->SetColumnCount(3);
    programs->SetColumnWidths(QStringLiteral("60,150,90"));
    // Far more rows than 131 pixels can show, so this list is drawn with most of its content out
    // of view.
    for (int r = 0; r < 128; ++r)
        programs->AddRow(QStringList{QStringLiteral("A: %1").arg(r + 1, 3, 10, QLatin1Char('0')), programName(r),
                                     QStringLiteral("Bass")});
    programs->ensurePolished();
    programs->SetListIndex(1);
    sheet.add(*programs, QStringLiteral("write dialog programs"));
    sheet.newRow();

    // MIDI setup controls.
    MIDI_Module::MIDIPORT_IN_NAME = {QString(), QStringLiteral("Zuvov Port 1"), QStringLiteral("USB MIDI Interface"),
                                     QStringLiteral("Through")};
    MIDI_Module::MIDIPORT_IN_COUNT = 3;
    for (int selected : {-1, 1}) {
        auto* ports = new MidiListClass(&host);
        ports->setGeometry(0, 0, 260, 110);
        ports->ensurePolished();
        // The ports are read from the globals set above, so these have to be filled first.
        ports->Set_Ports_In();
        ports->SetListIndex(selected);
        sheet.add(*ports, selected < 0 ? QStringLiteral("MIDI inputs") : QStringLiteral("MIDI inputs, 2 selected"));
    }
    // The names stay in place; the count alone decides that the list is empty.
    MIDI_Module::MIDIPORT_IN_COUNT = 0;
    auto* empty = new MidiListClass(&host);
    empty->setGeometry(0, 0, 120, 110);
    empty->ensurePolished();
    empty->Set_Ports_In();
    sheet.add(*empty, QStringLiteral("no inputs"));
    for (bool on : {false, true}) {
        auto* check = new msCheckClass(&host);
        check->ensurePolished();
        check->SetValue(on);
        sheet.add(*check, on ? QStringLiteral("on") : QStringLiteral("off"));
    }
    // 1 and 16 are the ends of the MIDI channel range, and 0 lies below it.
    for (const long long channel : {0LL, 1LL, 16LL}) {
        auto* box = new MChannelClass(&host);
        box->ensurePolished();
        box->SetChannel(channel);
        sheet.add(*box, QStringLiteral("channel %1").arg(channel));
    }
    sheet.newRow();
    // The style also serves as the height of the button, so the two styles are drawn 16 and 18
    // pixels high.
    for (const auto& [caption, style, down] :
         {std::tuple{"MIDI PORTS", 16, false}, std::tuple{"MIDI IN - KEYBOARD CONTROLLER", 16, false},
          std::tuple{"MIDI PORTS", 16, true}, std::tuple{"", 16, false}, std::tuple{"MIDI PORTS", 18, false}}) {
        auto* b = new MSButton(&host);
        b->setGeometry(0, 0, 198, style);
        b->Style = style;
        b->ensurePolished();
        b->SetCaption(QString::fromLatin1(caption));
        // The press is not followed by a release, so the button is still held when it is drawn.
        if (down)
            probe::press(*b, QPoint(5, 5));
        sheet.add(*b, QStringLiteral("style %1%2").arg(style).arg(down ? QStringLiteral(", held") : QString()));
    }
    sheet.newRow();

    // LED check boxes, arrows and the picture button.
    for (bool on : {false, true}) {
        auto* led = new LedCheckClass(&host);
        led->resize(136, 13);
        led->SetValue(on);
        sheet.add(*led, on ? QStringLiteral("LED on") : QStringLiteral("LED off"));
    }
    for (const auto& [caption, height, on] : {std::tuple{"Use Loaded Data", 14, false},
                                              std::tuple{"Auto Audition", 18, true}, std::tuple{"", 12, true}}) {
        auto* led = new LedCheckClassLb(&host);
        // An empty caption makes a pad 16 wide, any other a box of 130; caption[0] is the closing
        // zero only for the empty one.
        led->resize(caption[0] ? 130 : 16, height);
        led->Caption = QString::fromLatin1(caption);
        led->tSize = 10;
        led->SetValue(on);
        sheet.add(*led, caption[0] ? QStringLiteral("captioned") : QStringLiteral("pad"));
    }
    for (bool latched : {false, true}) {
        auto* ok = new ButtonClass(&host);
        ok->resize(60, 18);
        ok->setCaption(QStringLiteral("OK"));
        ok->SetValue(latched);
        sheet.add(*ok, latched ? QStringLiteral("OK down") : QStringLiteral("OK"));
    }
    sheet.newRow();
    // Each entry gives the facing, whether the arrow is held, and its size. A held arrow is
    // labelled so in place of its facing.
    for (const auto& [facing, held, size] :
         {std::tuple{1LL, false, QSize(34, 140)}, std::tuple{0LL, false, QSize(34, 140)},
          std::tuple{1LL, true, QSize(34, 140)}, std::tuple{1LL, false, QSize(28, 84)},
          std::tuple{2LL, false, QSize(34, 140)}}) {
        auto* arrow = new ArrowButton(&host);
        arrow->resize(size);
        arrow->Facing = facing;
        if (held)
            probe::press(*arrow, QPoint(5, 5));
        sheet.add(*arrow, held ? QStringLiteral("held") : QStringLiteral("facing %1").arg(facing));
    }

    // Canvases.
    auto* screen = new MorphScreenClass(&host);
    // Every call of setBounds() starts a blank picture, so it has to come before the drawing.
    screen->setBounds(0, 0, 607, 130);
    {
        // The block ends the painter before the screen is rendered from the same picture.
        QPainter p(&screen->PPP);
        p.fillRect(screen->PPP.rect(), QColor(0x10, 0x16, 0x1C));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x5B, 0xD3, 0xF7), 2));
        // 40 pieces of 15 pixels reach x = 600 of 607. The curve swings 50 about the middle line
        // at 65, from 15 to 115, and so stays inside the height of 130.
        for (int i = 0; i < 40; ++i)
            p.drawLine(QPointF(15 * i, 65 + 50 * std::sin(i / 3.0)), QPointF(15 * (i + 1), 65 + 50 * std::sin((i + 1) / 3.0)));
    }
    sheet.add(*screen, QStringLiteral("morph screen"));
    // Side and zoom of each panel; the side is set before polishing and the zoom after it, as
    // ScaleMe() changes the size.
    for (const auto& [type, factor] : {std::pair{0LL, 1.0f}, std::pair{1LL, 1.0f}, std::pair{0LL, 0.75f}}) {
        auto* wood = new WoodClass(&host);
        wood->woodType = type;
        wood->ensurePolished();
        wood->ScaleMe(factor);
        sheet.add(*wood, QStringLiteral("%1 %2").arg(type ? "R" : "L").arg(factor));
    }

    const QString path = shots::file(QStringLiteral("contact-sheet-controls-b.png"));
    ASSERT_TRUE(sheet.save(path)) << path.toStdString();
    // A rough check that the file holds more than an almost empty picture; how the controls look
    // is left to the person viewing it.
    EXPECT_GT(QFileInfo(path).size(), 10000);
}
