/*
 * Checks that the editor preferences keep their values on the way between the static arrays of
 * Pref_Module, the 27-line text file zuvprf.ini and the PrefWin window. A test either places a
 * file by hand and reads it, or changes a combo box in the window, and then compares the arrays or
 * the raw bytes that a write leaves behind. The arrays are shared by the window and the file code,
 * so the fixture sets the model and the wheel step before each test and removes a leftover window
 * after it.
 */
#include "app/PrefWin.h"
#include "core/app/NewRejModule.h"
#include "core/app/Pref_Module.h"
#include "core/params/ModuleNew.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Preferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        Pref_Module::Pref_Control[0] = 1; // as the open event sets it
    }
    void TearDown() override
    {
        // A test may have closed the window already, which deletes it, so its existence is asked
        // before the instance is fetched.
        if (PrefWin::exists())
            delete PrefWin::instance();
    }

    // The name is appended directly, so app_App_Path() has to end with a separator.
    static QString path() { return NewRejModule::app_App_Path() + QStringLiteral("zuvprf.ini"); }
    static void put(const QByteArray& bytes)
    {
        QFile f(path());
        // A failed ASSERT returns from this helper only, and the calling test goes on. The file is
        // closed when f leaves scope, so the bytes are on disk before the caller reads them.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray bytes()
    {
        QFile f(path());
        // A missing file and an empty one both give an empty array. A test that needs to tell them
        // apart has to ask QFileInfo::exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The last value gets a line end too: a, b and c become six bytes.
    static QByteArray lines(const QList<QByteArray>& values)
    {
        QByteArray out;
        for (const auto& v : values)
            out += v + '\n';
        return out;
    }
    // A 27-line file: six text lines, then the 21 numbers.
    static QByteArray file(const QList<QByteArray>& texts, const QList<QByteArray>& numbers)
    {
        QList<QByteArray> all = texts;
        // Missing texts become empty lines, so that the numbers start at the seventh line. The
        // caller must not pass more than six texts, or every number moves down.
        while (all.size() < 6)
            all << QByteArray();
        // Missing numbers become 0, and numbers after the 21st are ignored. With no texts and the
        // numbers -1 and 0 the result is six empty lines, -1, 0 and 19 more zeros.
        for (int k = 0; k < 21; ++k)
            all << (k < numbers.size() ? numbers[k] : QByteArray("0"));
        return lines(all);
    }
    static void read() { Pref_Module::ReadWritePref(ReadWrite::Read); }
    static void write() { Pref_Module::ReadWritePref(ReadWrite::Write); }
};

} // namespace

TEST_F(Preferences, FileRoundTripsAndTruncatesFractions)
{
    // The third text ends in a byte that is not valid UTF-8, so it survives only if the texts are
    // kept as raw bytes and not converted to a string and back. The second one is empty and must
    // still take up its line.
    const QByteArray texts[] = {"colour one", "", "\xC3\xA9t\xFF", "4", "five", "six six"};
    put(file({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, {"-1", "2.7", "0", "12"}));
    read();
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    // The fraction is cut, not rounded: 2.7 gives 2, where rounding would give 3.
    EXPECT_EQ(Pref_Module::Pref_Control[1], 2);
    EXPECT_EQ(Pref_Module::Pref_Control[3], 12);
    write();
    const QByteArray expected = file({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, {"-1", "2", "0", "12"});
    EXPECT_EQ(bytes(), expected);
    // A second pass over the file just written must change nothing, so reading and writing agree
    // on one form.
    read();
    write();
    EXPECT_EQ(bytes(), expected);
}

TEST_F(Preferences, MissingFileKeepsDefaultsShortFileEmptiesTheRestButKeepsTheWheel)
{
    read();
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 0);

    // Three lines fill the first three texts. The fourth text is then emptied, and the first
    // number, which would be on line seven, is absent.
    put(lines({"a", "b", "c"}));
    read();
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1) << "fewer than 7 lines: the wheel keeps its step";
    EXPECT_EQ(Pref_Module::PrefColor[0], QByteArray("a"));
    EXPECT_TRUE(Pref_Module::PrefColor[3].isEmpty());
}

TEST_F(Preferences, OverlongFileGivesItsValuesAndIsRewrittenWithItsOwnLines)
{
    QByteArray overlong = file({"kept"}, {"-1", "2"});
    for (int n = 0; n < 20; ++n)
        overlong += "more\n"; // 47 lines: more than the reader keeps
    put(overlong);
    read();
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 2);
    EXPECT_EQ(Pref_Module::PrefColor[0], QByteArray("kept"));
    // The change shows that the write takes the current values: the file goes from 47 lines back
    // to 27, with the second number now 1 and the 20 surplus lines gone.
    Pref_Module::Pref_Control[1] = 1;
    write();
    EXPECT_EQ(bytes(), file({"kept"}, {"-1", "1"})) << "a change made in the window reaches the file";
}

TEST_F(Preferences, FolderInPlaceOfTheFileIsNotReplaced)
{
    // Creates a directory under the file's own name, so that neither opening it for reading nor
    // writing can succeed.
    ASSERT_TRUE(QDir().mkpath(path()));
    read();
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    write();
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(Preferences, WindowShowsItsControlsWhereTheyBelong)
{
    PrefWin* w = PrefWin::instance();
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(w->size(), QSize(492, 311));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
    EXPECT_EQ(w->TabPanel1()->geometry(), QRect(20, 14, 452, 269));
    ASSERT_EQ(w->TabPanel1()->count(), 1);
    EXPECT_EQ(w->TabPanel1()->tabText(0), QStringLiteral("Editor Controls"));
    // geometry() is relative to the parent widget, and these controls may sit inside the tab page.
    // Mapping the top left corner to the window gives coordinates that can be compared across both
    // rows: a label ends at 43 + 201 = 244, and its box starts 12 pixels further on, at 256.
    const auto windowRect = [w](QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    EXPECT_EQ(windowRect(w->ST(4)), QRect(43, 79, 201, 20));
    EXPECT_EQ(windowRect(w->ECcom(0)), QRect(256, 79, 202, 20));
    EXPECT_EQ(windowRect(w->ST(5)), QRect(43, 111, 201, 20));
    EXPECT_EQ(windowRect(w->ECcom(1)), QRect(256, 111, 202, 20));
    EXPECT_EQ(w->PushButton1()->geometry(), QRect(361, 284, 80, 22));
    EXPECT_EQ(w->ST(4)->text(), QStringLiteral("Mouse wheel value adjustment:"));
    EXPECT_EQ(w->ST(5)->text(), QStringLiteral("Knob value adjustments"));
    EXPECT_EQ(w->PushButton1()->text(), QStringLiteral("OK"));
    const QStringList wheel{QStringLiteral("Scroll Down to Increase values"), QStringLiteral("Scroll Up to Increase values")};
    const QStringList knob{QStringLiteral("Circular motion"), QStringLiteral("Linear - vertical motion"),
                           QStringLiteral("Linear -vertical/horizontal")};
    // itemText gives an empty string for an index past the end, so a list that is too short fails
    // here as well.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->ECcom(0)->itemText(i), wheel[i]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->ECcom(1)->itemText(i), knob[i]);
    EXPECT_TRUE(w->ECcom(0)->isEditable());
}

TEST_F(Preferences, EveryChoiceShowsWholeInItsBox)
{
    PrefWin* w = PrefWin::instance();
    w->show();
    // The widths below are only meaningful once the window is on screen and its layout has been
    // applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    for (int box : {0, 1}) {
        QComboBox* choice = w->ECcom(box);
        QLineEdit* field = choice->lineEdit();
        const QMargins margins = field->textMargins();
        // The room the field draws its text in, as the line edit lays it out.
        const double room = field->contentsRect().width() - margins.left() - margins.right() - 4;
        for (int item = 0; item < choice->count(); ++item) {
            // Selecting an item in an editable box copies its text into the line edit, which is
            // the text measured here.
            choice->setCurrentIndex(item);
            const QString text = choice->itemText(item);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(field->text(), text);
            EXPECT_LE(QFontMetricsF(field->font()).horizontalAdvance(text), room);
        }
    }
}

TEST_F(Preferences, ActivationShowsTheValuesAndSelectionsTakeEffectAtOnce)
{
    // The wheel box has two entries, index 0 for a step of 1 and index 1 for -1, so 5 cannot be
    // kept as it is. The knob box stores its index directly, so 2 selects the third entry.
    Pref_Module::Pref_Control[0] = 5;
    Pref_Module::Pref_Control[1] = 2;
    PrefWin* w = PrefWin::instance();
    w->Event_Activate();
    EXPECT_EQ(w->ECcom(0)->currentIndex(), 1);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1) << "a step other than 1 shows as scroll up and is stored as -1";
    EXPECT_EQ(w->ECcom(1)->currentIndex(), 2);

    w->ECcom(0)->setCurrentIndex(0);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    w->ECcom(1)->setCurrentIndex(1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 1);

    // Typed text selects nothing and changes nothing.
    w->ECcom(1)->setEditText(QStringLiteral("Spiral"));
    EXPECT_EQ(Pref_Module::Pref_Control[1], 1);
}

TEST_F(Preferences, DragModeOutsideTheListIsShownAsNoSelectionAndKept)
{
    // The knob list has indexes 0 to 2. Unlike the wheel step, a value outside it is not replaced
    // when the window is activated.
    Pref_Module::Pref_Control[1] = 3;
    PrefWin* w = PrefWin::instance();
    w->Event_Activate();
    EXPECT_EQ(w->ECcom(1)->currentIndex(), -1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 3);
}

TEST_F(Preferences, ClosingTheWindowByOkOrCloseButtonWritesTheFile)
{
    PrefWin* w = PrefWin::instance();
    w->show();
    w->Event_Activate();
    w->ECcom(0)->setCurrentIndex(1);
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
    // The window is deleted through a deferred delete event. No event loop is running to deliver
    // it, so it is sent by hand before asking whether the window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrefWin::exists()) << "closing ends the window";
    EXPECT_EQ(bytes(), file({}, {"-1", "0"}));

    // With the first file gone, the second check can pass only if closing by the frame writes a
    // new one. The wheel step is still -1 in the shared array.
    QFile::remove(path());
    PrefWin* again = PrefWin::instance();
    again->show();
    again->close(); // the frame's close button
    EXPECT_EQ(bytes(), file({}, {"-1", "0"}));
}

TEST_F(Preferences, ASaveThatFailsIsTold)
{
    PrefWin* w = PrefWin::instance();
    w->show();
    {
        // The limit ends with this block. The 27 line ends alone exceed 8 bytes, so the save
        // cannot complete, and the check below requires that no partial file stays behind.
        FileSizeLimit full(8); // the disk takes no more than 8 bytes of a file
        ASSERT_TRUE(full.active());
        w->close();
    }
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_EQ(TestEnvironment::dialogs().messages(),
              QStringList{QStringLiteral("A file could not be written, so the changes it holds from this session are "
                                         "lost.\n\nIn ")
                          + QDir::toNativeSeparators(NewRejModule::app_App_Path())
                          + QStringLiteral(":\n    zuvprf.ini (editor preferences)\n\nMake sure that this folder can "
                                           "be written and that the disk has free space.")});
}
