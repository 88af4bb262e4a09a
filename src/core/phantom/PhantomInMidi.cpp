#include "core/phantom/PhantomInMidi.h"

#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/midi/Receivers.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/MH_Program.h"

namespace FileH {

void InstallPhantomInMidi()
{
    Receivers::Hooks().EditToPhantom = [] {
        const ProgramRef& edit = Declaration_Module::EVL_EDIT;
        if (PhC && edit)
            PhC->Store_Received(edit->GetData(), QString::fromLatin1(edit->trimName()), edit->Cat());
    };
}

} // namespace FileH
