// Programs dragged between the windows' lists: a list takes a drop only from
// a drag of ours that is still under way, so the programs a drag let go
// outside every list leaves with the coordinator never reach a list later.

#include "support/LibrarianFixture.h"

#include "banks/ListBox_Prog_Class.h"
#include "banks/P_BANK.h"
#include "core/app/FileH.h"
#include "core/banks/Additions_Module.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/CurrentProgram.h"
#include "core/generators/ParentSources.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/phantom/PhantomClass.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "phantom/PhantomLists.h"
#include "phantom/Phantom_control.h"
#include "support/gui/PointerEvents.h"
#include "support/gui/ScriptedDrags.h"

#include <QCoreApplication>
#include <QDragEnterEvent>

namespace {

class ProgramDrops : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        librarian::newPhantomCollection();
        librarian::newDragCoordinator();
        Module_GenSupport::ClearTopKids();
        Program_Module::Cur_SBn = 0;
        P_BANK& w = P_BANK::instance();
        w.showPhan();
        w.show();
        SndGen::instance().ShowGen(false);
        phantomList().SetListIndex(10);
    }

    void TearDown() override
    {
        P_BANK::instance().hide();
        SndGen::instance().hide();
        LibrarianFixture::TearDown();
    }

    static ListBox_Prog_Class& bankList()
    {
        return static_cast<ListBox_Prog_Class&>(*P_BANK::instance().LIBW->PrgGrid);
    }
    static PhantomProgListClass& phantomList()
    {
        return *qobject_cast<Phantom_control*>(P_BANK::instance().PCON)->Combo_Prog;
    }
    static ListBox& topList() { return *SndGen::instance().SndMut->TopList; }
    static QPoint rowOf(const ListBox& list, long long row)
    {
        return QPoint(40, int(list.DefaultRowHeight() * row + list.DefaultRowHeight() / 2));
    }

    // Drags program 5 of bank A from the librarian's bank list along the path.
    void dragFifth(std::vector<ScriptedDrags::Place> path)
    {
        drags.path(std::move(path));
        // The bank manager in front: its librarian's lists take clicks.
        P_BANK::instance().activateWindow();
        QCoreApplication::processEvents();
        bankList().set_ListIndex(5);
        pointer::press(bankList(), rowOf(bankList(), 5));
        pointer::drag(bankList(), rowOf(bankList(), 5) + QPoint(0, 40));
        pointer::release(bankList(), rowOf(bankList(), 5) + QPoint(0, 40));
        QCoreApplication::processEvents(); // a drop's question comes once the drop has returned
    }


    static QByteArray phantomRow(long long row) { return FileH::PhC->DATA[0].mid(int(row) * 256, 256); }

    ScriptedDrags drags;
};

} // namespace

TEST_F(ProgramDrops, ADragLetGoOutsideEveryListLeavesNothingForALaterForeignDrop)
{
    const QByteArray fifth = Declaration_Module::ZUV_PROG[0][5]->GetData();
    const QByteArray tenth = phantomRow(10);
    ASSERT_NE(fifth, tenth);
    dragFifth({{nullptr, QPoint()}});
    ASSERT_EQ(drags.texts, QStringList{DragText(DragSource::BankList)});

    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    // The drag's own text dropped from another program, no drag of ours under way.
    pointer::foreignDrop(phantomList(), rowOf(phantomList(), 3), DragText(DragSource::BankList));
    pointer::foreignDrop(topList(), rowOf(topList(), 0), DragText(DragSource::BankList));
    EXPECT_TRUE(TestEnvironment::dialogs().asked().isEmpty()) << "nothing is asked";
    EXPECT_EQ(phantomRow(10), tenth);
    EXPECT_TRUE(Module_GenSupport::TopKidBlocks().isEmpty());

    // The same program dragged onto each while the drag runs arrives.
    dragFifth({{&phantomList(), rowOf(phantomList(), 3)}});
    EXPECT_EQ(TestEnvironment::dialogs().messages().value(0).left(11), QStringLiteral("Replace: 11"));
    EXPECT_EQ(phantomRow(10), fifth) << "from the selected row";
    dragFifth({{&topList(), rowOf(topList(), 0)}});
    EXPECT_EQ(Module_GenSupport::TopKidBlocks(), QList<QByteArray>{fifth});
}

TEST_F(ProgramDrops, ADragStartTheCoordinatorRefusesPutsNoDragOnThePlatform)
{
    // A program that did not come whole is never dragged: with only its row
    // selected, nothing is collected.
    FileH::PhC->PHAN_P[2] = std::make_shared<MH_Program>();
    P_BANK::instance().activateWindow();
    QCoreApplication::processEvents();
    PhantomProgListClass& list = phantomList();
    list.SetListIndex(2);
    drags.path({{&list, rowOf(list, 4)}});
    pointer::press(list, rowOf(list, 2));
    pointer::drag(list, rowOf(list, 2) + QPoint(0, 40));
    pointer::release(list, rowOf(list, 2) + QPoint(0, 40));
    EXPECT_TRUE(drags.texts.isEmpty());
    EXPECT_EQ(Additions_Module::DRAG_P->DRAG_COUNT(), 0);

    // A whole one is.
    list.SetListIndex(3);
    pointer::press(list, rowOf(list, 3));
    pointer::drag(list, rowOf(list, 3) + QPoint(0, 40));
    pointer::release(list, rowOf(list, 3) + QPoint(0, 40));
    EXPECT_EQ(drags.texts, QStringList{DragText(DragSource::Phantom)});
}

// A press on a row that was not selected picks the row and drags it on the
// same press, from the librarian view's bank list and its library list alike.
TEST_F(ProgramDrops, AFirstPressOnARowNotSelectedDragsThatRowFromTheBankAndTheLibraryList)
{
    P_BANK& w = P_BANK::instance();
    w.showLib();
    Library_Class& lib = *new_sup_module::PLIB;
    for (int n = 0; n < 4; ++n) {
        QByteArray record = SimulatedInstrument::makeBlock(6, n);
        lib.AddItem(record, 3);
    }
    ListBox_ProgLib_Class& library = *w.LIBW->LibGrid;
    library.Select_CurCat(3);
    ASSERT_EQ(library.RowCount(), 4);
    struct Case {
        const char* what;
        ListBox* list;
        long long pressed;
        QByteArray program;
        QString text;
    };
    const Case cases[] = {
        {"the bank list", &bankList(), 5, Declaration_Module::ZUV_PROG[0][5]->GetData(),
         DragText(DragSource::BankList)},
        {"the library list", &library, 2, lib.getItem(2, 3), DragText(DragSource::Library)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module_GenSupport::ClearTopKids();
        drags.texts.clear();
        drags.path({{&topList(), rowOf(topList(), 0)}});
        w.activateWindow();
        QCoreApplication::processEvents();
        c.list->SetListIndex(0);
        ASSERT_FALSE(c.list->Selected(c.pressed));
        pointer::press(*c.list, rowOf(*c.list, c.pressed));
        pointer::drag(*c.list, rowOf(*c.list, c.pressed) + QPoint(0, 40));
        pointer::release(*c.list, rowOf(*c.list, c.pressed) + QPoint(0, 40));
        QCoreApplication::processEvents();
        EXPECT_EQ(drags.texts, QStringList{c.text}) << "one drag, on the first press";
        EXPECT_EQ(c.list->SelectedRows(), std::vector<long long>{c.pressed});
        EXPECT_EQ(Module_GenSupport::TopKidBlocks(), QList<QByteArray>{c.program});
    }
}
