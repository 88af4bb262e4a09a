#pragma once
// The phantom panel on its own, over a fresh collection of two banks of
// recognisable programs, with the program library's copy buffer and the
// output connected to a recording destination.

#include "support/LibrarianFixture.h"
#include "core/phantom/PhantomFixture.h"

#include "../controls/Probe.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"
#include "phantom/Phantom_control.h"

#include <memory>

namespace PanelTests {

using PhantomTests::bank;

class PhantomPanel : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        librarian::newPhantomCollection();
        phantom().add_Bank(bank(1), QStringLiteral("Pads"));
        phantom().add_Bank(bank(2), QStringLiteral("Leads"));
        panel = std::make_unique<Phantom_control>();
        panel->show(); // opens it
        banks().SetListIndex(2);
    }
    void TearDown() override
    {
        panel.reset();
        LibrarianFixture::TearDown();
    }

    PhantomProgListClass& programs() { return *panel->Combo_Prog; }
    PhantomBankListClass& banks() { return *panel->Combo_Bank; }

    // Selects the rows of the program list, the first one current.
    void select(std::initializer_list<long long> rows)
    {
        programs().SetListIndex(*rows.begin());
        for (long long r : rows)
            programs().SetSelected(r, true);
    }
    QByteArray stored(long long bank, long long program) { return phantom().DATA[bank].mid(program * 256, 256); }
    static int editDumps() { return int(sentBytes().count(hex("F0 01 25 03"))); }

    std::unique_ptr<Phantom_control> panel;
};

} // namespace PanelTests
