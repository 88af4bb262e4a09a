// The sequencer's windows drawn with the real pictures and probed where their
// parts stand: the panel's title areas, titles and steps at scale 1 and 0.8,
// the zoom window cut to one track's row, the functions window's lists and
// the range it marks on the panel, the step editor's step buttons and the
// template list's rows. ZV_SHOTS names a folder to keep the pictures in, for a
// person to look at.

#include "../controls/Probe.h"

#include "core/app/Declaration_Module.h"
#include "core/app/Pref_Module.h"
#include "core/midi/Declarations.h"
#include "core/params/ModuleNew.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/sequencer/Seq_Module.h"
#include "editor/EditX.h"
#include "editor/FlashSQ.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqlibWin.h"
#include "controls/ListBox.h"

#include <QDir>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QRgb PANEL = 0x2A2C30;
constexpr QRgb WHITE = 0xFFFFFF;
// Where the tracks' step pictures begin at scale 1: step i at 142 + 28 i.
constexpr int STEP_TOPS[4] = {5, 170, 335, 500};
constexpr int stepLeft(int step)
{
    return 142 + 28 * step;
}

// A program with a sequence in every track: a rising line, a melody in notes,
// markers and a chord pattern.
void showProgram()
{
    auto p = std::make_shared<MH_Program>();
    p->INITIALIZE();
    QByteArray& b = *p->Data;
    for (int s = 0; s < 16; ++s) {
        b[120 + s] = char(8 * s);
        b[136 + s] = char(48 + 2 * ((s * 5) % 12));
        b[152 + s] = char(s % 4 == 3 ? 126 : 20 + 6 * s);
        b[168 + s] = char((s % 3) * 14 + 60);
    }
    b[120 + 15] = char(127);
    b[101] = 0;
    b[102] = 1; // track 2 plays oscillator 1's pitch: note names
    b[95] = 120;
    b[100] = 1;
    b.replace(184, 16, "Seq Demo        ");
    Declaration_Module::EVL_EDIT = p;
    p->Display();
}

QImage picture(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool is(const QImage& image, int x, int y, QRgb colour)
{
    return (image.pixel(x, y) & 0xFFFFFF) == colour;
}

// How bright the cyan ink of the area is at its brightest: 0x9F in a dim
// caption (more in a brightened step), 0xFF in a bright one.
int cyanInk(const QImage& image, const QRect& area)
{
    int best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 0x40)
                best = std::max(best, std::min(qGreen(p), qBlue(p)));
        }
    return best;
}

// The step's ground below its button, where no value reaches on these tracks.
int groundLightness(const QImage& panel, int track, int step)
{
    return qGray(panel.pixel(stepLeft(step) + 13, STEP_TOPS[track] + 30));
}

} // namespace

TEST(SequencerRender, PanelWindowsAndTemplatesDrawTheirPartsInTheirPlaces)
{
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    const auto keep = [&](const QImage& image, const char* name) {
        EXPECT_TRUE(image.save(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(name))));
    };
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    Declaration_Module::GetSkinColor();
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    Pref_Module::Pref_Control[0] = 1;
    EditX& editor = EditX::instance();
    editor.SQ->SetInitial();
    // Where the panel switch puts the panel at the editor's scale 1.
    editor.SQ->resize(1150, 670);
    editor.SQ->ScaleMe(1.0f);
    editor.SQ->show();
    showProgram();
    editor.SQ->SelectSteps(2, 4, 9, true);
    const QImage panel = picture(*editor.SQ);
    keep(panel, "sequencer-panel");
    ASSERT_EQ(panel.size(), QSize(1150, 670));
    {
        SCOPED_TRACE("the panel at scale 1");
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(testing::Message() << "track " << t + 1);
            const int areaTop = 3 + 165 * t;
            EXPECT_TRUE(is(panel, 12, areaTop + 148, PANEL)) << "the left title area";
            EXPECT_TRUE(is(panel, t == 0 ? 800 : 607, areaTop + 148, PANEL)) << "the right title area";
            EXPECT_GT(probe::count(panel, QRect(21, areaTop + 15 - 12, 110, 14), WHITE), 0) << "SEQUENCER  n";
            for (int s = 0; s < 16; ++s) {
                SCOPED_TRACE(testing::Message() << "step " << s + 1);
                const bool marker = (t == 0 && s == 15) || (t == 2 && s % 4 == 3);
                const QRect button(stepLeft(s), STEP_TOPS[t], 27, 13);
                if (marker) {
                    EXPECT_GE(cyanInk(panel, button), 0xF0) << "a bright caption";
                    // No LED and no value below the button.
                    EXPECT_EQ(probe::count(panel, QRect(stepLeft(s), STEP_TOPS[t] + 14, 27, 139), WHITE), 0);
                } else {
                    EXPECT_GE(cyanInk(panel, button), 0x90) << "a dim caption";
                    EXPECT_LE(cyanInk(panel, button), 0xD8) << "a dim caption";
                }
            }
        }
        // Track 1's second step holds 8: its value on the LED, 131 rows down.
        EXPECT_GT(probe::count(panel, QRect(stepLeft(1), STEP_TOPS[0] + 131, 27, 14), WHITE, probe::SMALL_TEXT), 0);
    }

    editor.SQ->resize(920, 536);
    editor.SQ->ScaleMe(0.8f);
    const QImage small = picture(*editor.SQ);
    keep(small, "sequencer-panel-0.8");
    EXPECT_TRUE(is(small, 10, 120, PANEL)) << "track 1's title area, 0.8 of (9, 3, 128, 153)";
    EXPECT_FALSE(is(small, 10, 129, PANEL)) << "the background between it and track 2's, from 134.4";
    EXPECT_TRUE(is(small, 10, 140, PANEL)) << "track 2's title area";
    EXPECT_GT(probe::count(small, QRect(16, 4, 90, 12), WHITE, probe::SMALL_TEXT), 0) << "the title, 0.8 of its size";
    editor.SQ->resize(1150, 670);
    editor.SQ->ScaleMe(1.0f);

    // With no step selected, the selected ones of the first picture were
    // drawn brighter: steps 5 to 10 of track 3, markers too, and no other.
    editor.SQ->SelectSteps(-1, 0, 15, false);
    const QImage plain = picture(*editor.SQ);
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 16; ++s) {
            const bool selected = t == 2 && s >= 4 && s <= 9;
            if (selected) {
                EXPECT_GT(groundLightness(panel, t, s), groundLightness(plain, t, s)) << t + 1 << " " << s + 1;
            } else {
                EXPECT_EQ(groundLightness(panel, t, s), groundLightness(plain, t, s)) << t + 1 << " " << s + 1;
            }
        }

    // The zoom window shows the panel from x 7 and from one row above the track.
    for (const auto& [track, width, name] : {std::tuple{2, 612, "sequencer-zoom-track-2"},
                                              std::tuple{1, 802, "sequencer-zoom-track-1"}}) {
        SCOPED_TRACE(name);
        editor.SQ->FlashMe(track);
        const QImage zoom = picture(FlashSQ::instance());
        keep(zoom, name);
        ASSERT_EQ(zoom.size(), QSize(width, 165));
        EXPECT_TRUE(zoom == plain.copy(7, 1 + 165 * (track - 1), width, 165)) << "the panel's own pixels";
    }

    Seq_Module::SeqFunSeq = 1;
    SeqFun& functions = SeqFun::instance();
    functions.Event_Activate();
    functions.List2->SetListIndex(2);
    const QImage window = picture(functions);
    keep(window, "sequencer-functions");
    {
        SCOPED_TRACE("the functions window");
        // Rows of 14 from 13 down: white text on 0x3D3D3D, the selected row on
        // the highlight in black.
        const auto rowMiddle = [](int row) { return 13 + 14 * row + 7; };
        EXPECT_TRUE(is(window, 332 + 90, rowMiddle(4), 0x3D3D3D)) << "a chord row";
        EXPECT_TRUE(is(window, 444 + 90, rowMiddle(3), 0x3D3D3D)) << "\"Invert\"";
        EXPECT_FALSE(is(window, 444 + 90, rowMiddle(2), 0x3D3D3D)) << "\"Reverse\", selected";
        EXPECT_GT(probe::count(window, QRect(446, 13 + 14 * 3 + 1, 60, 12), WHITE, probe::SMALL_TEXT), 0);
        EXPECT_EQ(probe::count(window, QRect(446, 13 + 14 * 2 + 1, 60, 12), WHITE, probe::SMALL_TEXT), 0);
        EXPECT_GT(probe::count(window, QRect(446, 13 + 14 * 2 + 1, 60, 12), 0x000000, 96), 0);
    }
    const QImage marked = picture(*editor.SQ);
    keep(marked, "sequencer-panel-functions");
    {
        SCOPED_TRACE("the functions window's range on the panel");
        // The window's track, 2, is selected from its first step to its last;
        // track 3 lost its selection.
        for (int t = 0; t < 4; ++t)
            for (int s = 0; s < 16; ++s) {
                if (t == 1) {
                    EXPECT_GT(groundLightness(marked, t, s), groundLightness(plain, t, s)) << t + 1 << " " << s + 1;
                } else {
                    EXPECT_EQ(groundLightness(marked, t, s), groundLightness(plain, t, s)) << t + 1 << " " << s + 1;
                }
            }
    }

    SeqEdit& steps = SeqEdit::instance();
    steps.ShowMe(0, 1);
    steps.ChangeStepNo(5);
    const QImage editorWindow = picture(steps);
    keep(editorWindow, "sequencer-step-editor");
    {
        SCOPED_TRACE("the step editor");
        EXPECT_TRUE(is(editorWindow, 5, 5, 0x2E3335)) << "its ground";
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            const int x = 67 + 45 * i + 7 * (i / 4);
            const bool pressed = i == 5;
            EXPECT_TRUE(is(editorWindow, x + 5, 186 + 1, pressed ? 0x0E4D91 : 0x3D91ED)) << "the top line";
            EXPECT_TRUE(is(editorWindow, x + 4, 186 + 4, pressed ? 0x041A31 : 0x07274B)) << "the face";
            EXPECT_GT(probe::count(editorWindow, QRect(x, 206, 40, 19), WHITE, probe::SMALL_TEXT), 0) << "the value";
        }
        EXPECT_GT(probe::count(editorWindow, QRect(210, 370, 480, 15), 0xCC941E, probe::SMALL_TEXT), 0)
            << "the hint";
    }

    SeqlibWin& templates = SeqlibWin::instance();
    templates.show();
    Seq_Module::AddFromEditBuffer();
    templates.LBGrid->SetListIndex(1);
    const QImage list = picture(templates);
    keep(list, "sequencer-templates");
    {
        SCOPED_TRACE("the template list");
        // Each row's middle, as the list places its rows.
        const ListBox& rows = *templates.LBGrid;
        const auto middle = [&](long long row) {
            int first = -1, last = -1;
            for (int y = 0; y < rows.height(); ++y)
                if (rows.RowAt(y) == row) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
            return templates.LBGrid->mapTo(&templates, QPoint(0, (first + last) / 2)).y();
        };
        const int left = templates.LBGrid->mapTo(&templates, QPoint(0, 0)).x();
        for (long long row : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "row " << row);
            const int y = middle(row);
            const QRect number(left + 2, y - 6, 30, 12);
            if (row == 1) {
                EXPECT_FALSE(is(list, left + 150, y, 0x282828)) << "the highlight";
                EXPECT_GT(probe::count(list, number, 0x000000, 96), 0) << "black text";
                EXPECT_EQ(probe::count(list, number, 0x00FFFF, probe::SMALL_TEXT), 0);
            } else {
                EXPECT_TRUE(is(list, left + 150, y, 0x282828)) << "the cell's ground";
                EXPECT_GT(probe::count(list, number, 0x00FFFF, probe::SMALL_TEXT), 0) << "cyan text";
            }
        }
    }
}
