#include "core/program/ZZZZZ_Programs.h"

#include "core/base/Programs.h"
#include "core/midi/Receivers.h"
#include "core/program/MH_Program.h"

#include <memory>

namespace ZZZZZ {

void InstallInMidi()
{
    Receivers::Hooks().EditBuffer = [](const QByteArray& block) {
        if (!Declaration_Module::EVL_EDIT)
            Declaration_Module::EVL_EDIT = std::make_shared<MH_Program>();
        MH_Program& edit = *Declaration_Module::EVL_EDIT;
        edit.SetData(block);
        edit.Display();
    };
}

} // namespace ZZZZZ
