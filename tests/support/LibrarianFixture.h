#pragma once
// The librarian's ground, shared by the tests of the library, the bank lists,
// the phantom banks, the drags and the menus: the single instances the
// librarian reaches (the program library, the phantom bank collection, the
// drag coordinator) made fresh when a test asks for them and gone after it,
// over the MIDI fixture's ground with the output connected and a current
// bank and program.

#include "support/MidiFixture.h"

#include "core/banks/drag_Class_Prg.h"
#include "core/base/CurrentProgram.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/phantom/PhantomClass.h"

namespace librarian {

// A new program library in place of the one before, reading the autosaved
// library of the data folder as at start-up.
Library_Class& newLibrary();
// A new program library with no record in it, whatever the data folder holds.
Library_Class& newEmptyLibrary();
// A new phantom bank collection in place of the one before, reading the
// phantom bank file of the data folder as at start-up.
PhantomClass& newPhantomCollection();
// A new drag coordinator of the program lists.
drag_Class_Prg& newDragCoordinator();

// Each single instance gone again; closeAll closes the drag coordinator, the
// phantom collection and the library, in that order.
void closeLibrary();
void closePhantomCollection();
void closeDragCoordinator();
void closeAll();

} // namespace librarian

class LibrarianFixture : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
    }

    void TearDown() override
    {
        librarian::closeAll();
        MidiFixture::TearDown();
    }

    static Library_Class& lib() { return *new_sup_module::PLIB; }
    static PhantomClass& phantom() { return *FileH::PhC; }

    // The current bank and program, as a click on a bank list leaves them.
    static void selectProgram(long long bank, long long program)
    {
        Program_Module::Cur_SBn = bank;
        Program_Module::Cur_SPr = program;
    }
};
