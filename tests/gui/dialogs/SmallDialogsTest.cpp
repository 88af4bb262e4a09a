// The rename dialog on a library record and a program whose category byte
// lies outside the library; the question box, answered only by its buttons;
// the hidden empty window.

#include "support/LibrarianFixture.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "dialogs/Menus.h"
#include "dialogs/MesQ.h"
#include "dialogs/renwin.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Exercises the rename dialog, the question box and an empty window against a new library, with
// outgoing MIDI recorded by the base fixture. The rename tests open the dialog on a library record
// or on the edit buffer, press its OK button and read the stored bytes back. The question box is
// opened through MOKBox, with a callback registered beforehand that plays the user while the box
// is modal. Its answer comes back in the global OKSelect, so a value left from an earlier question
// matters.
class SmallDialogs : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
    }

    // A rename dialog left open by a failed test is closed and its deferred deletion delivered
    // before the base fixture is torn down. Otherwise the next test's instance() could return the
    // old dialog.
    void TearDown() override
    {
        if (renwin::exists())
            renwin::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibrarianFixture::TearDown();
    }

    static QByteArray block(const char* name, int category)
    {
        return build::Block::recognisable(1, 1).name(name).category(category);
    }
};

} // namespace

TEST_F(SmallDialogs, ALibraryRecordTakesTheTypedNameAndAnEmptyFieldKeepsTheOldOne)
{
    Library_Class& lib = *new_sup_module::PLIB;
    QByteArray record = block("  Pad One", 5);
    lib.AddItem(record, 5);

    // The rows build on each other: the empty field keeps the name stored by the row before it.
    // Names fill 16 bytes, padded with blanks. In the last row the two UTF-8 bytes of the accented
    // letter become the single byte E9, and the text is cut after "str", its 16th byte.
    struct Case {
        const char* typed;
        QByteArray stored;
    } const cases[] = {
        {"Warm", "Warm            "},
        {"", "Warm            "},
        {"Caf\xc3\xa9 au lait strings", "Caf\xe9 au lait str"},
    };
    for (const Case& c : cases) {
        renwin& dialog = renwin::instance();
        dialog.Set_RenameLib(5, 0, QStringLiteral("LL"));
        // isVisibleTo asks whether the field would show along with its dialog, so the answer does
        // not depend on the dialog being on screen.
        EXPECT_FALSE(dialog.Categ->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.Categ1->isVisibleTo(&dialog));
        dialog.EText->setText(QString::fromUtf8(c.typed));
        dialog.PushButton2->click();
        // Delivers the deletion of the dialog just closed, so the next row starts with a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(lib.get_Name(5, 0), c.stored) << c.typed;
    }
    // The record was renamed in place: none was added, and nothing went out over MIDI, unlike a
    // rename of the edit buffer.
    EXPECT_EQ(lib.getCatSize(5), 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(SmallDialogs, AnUnknownCategoryOpensAsTheFirstAndIsKeptUnlessOneIsPicked)
{
    // 77 has no label in the library, so the dialog has to show something else without writing
    // that choice back.
    Declaration_Module::EVL_EDIT->SetData(block("Edit", 77));
    renwin& dialog = renwin::instance();
    dialog.Set_Rename(*Declaration_Module::EVL_EDIT, 0, 0, QStringLiteral("ED"));
    EXPECT_EQ(dialog.Categ->text(), new_sup_module::PLIB->Cat_Label[0]);
    dialog.PushButton2->click();
    EXPECT_EQ(Declaration_Module::EVL_EDIT->Cat(), 77);
    // Renaming the edit buffer also sends it. Only the first four bytes of the message are
    // compared.
    EXPECT_EQ(sentBytes().left(4), hex("F0 01 25 03"));
}

TEST_F(SmallDialogs, TheQuestionBoxAnswersOnlyThroughItsButtonsAndAStaleAnswerNeverRepeats)
{
    MesQ& box = MesQ::instance();
    EXPECT_EQ(box.size(), QSize(327, 88));
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    // Left to right: Cancel (0), NO (2), OK (1).
    EXPECT_LT(box.cmdOK[0]->x(), box.cmdOK[2]->x());
    EXPECT_LT(box.cmdOK[2]->x(), box.cmdOK[1]->x());

    // Plants an OK as if left by an earlier question. If MOKBox did not reset it, the unanswered
    // box below would read as confirmed.
    Declaration_Module::OKSelect = ZZZZZ::MOK_OK;
    bool stillOpen = false;
    // Registered before MOKBox, which runs the callback in place of a modal loop. The dialog is
    // shown by hand so that it can take keys and a close request.
    TestEnvironment::dialogs().onModal([&](QDialog& dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        stillOpen = dialog.isVisible();
        // The box refuses to close, so the callback hides it, after noting whether it was still
        // open.
        dialog.hide();
        return 0;
    });
    ZZZZZ::MOKBox(QStringLiteral("Request again?"));
    EXPECT_TRUE(stillOpen) << "neither Escape nor a close answers";
    EXPECT_EQ(Declaration_Module::OKSelect, ZZZZZ::MOK_CANCEL) << "the earlier OK does not answer this question";

    TestEnvironment::dialogs().onModal([&](QDialog& dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Passes on the result that the key press gave the dialog, as a real modal loop would.
        return dialog.result();
    });
    ZZZZZ::MOKBox(QStringLiteral("Request again?"));
    EXPECT_EQ(Declaration_Module::OKSelect, ZZZZZ::MOK_OK) << "Return presses OK";
}

TEST_F(SmallDialogs, TheEmptyWindowExistsHiddenWithoutButtons)
{
    Menus* w = Menus::instance();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(300, 300));
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint));
}
