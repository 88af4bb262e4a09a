/*
 * Makes and drops the librarian's single instances in the global pointers, so a reference returned
 * here holds only until the matching close or the next make.
 */
#include "support/LibrarianFixture.h"

namespace librarian {

Library_Class& newLibrary()
{
    // The new library is built while PLIB still holds the one before, which goes only at the
    // assignment.
    new_sup_module::PLIB = std::make_unique<Library_Class>();
    return *new_sup_module::PLIB;
}

Library_Class& newEmptyLibrary()
{
    Library_Class& library = newLibrary();
    library.ClearAll();
    return library;
}

PhantomClass& newPhantomCollection()
{
    FileH::PhC = std::make_unique<PhantomClass>();
    return *FileH::PhC;
}

drag_Class_Prg& newDragCoordinator()
{
    Additions_Module::DRAG_P = std::make_unique<drag_Class_Prg>();
    return *Additions_Module::DRAG_P;
}

void closeLibrary()
{
    new_sup_module::PLIB.reset();
}

void closePhantomCollection()
{
    FileH::PhC.reset();
}

void closeDragCoordinator()
{
    Additions_Module::DRAG_P.reset();
}

void closeAll()
{
    closeDragCoordinator();
    closePhantomCollection();
    closeLibrary();
}

} // namespace librarian
