#pragma once
// The operating-system update's dialog, which ZOR_FileL_Module::OSUPDATER
// opens. The GUI's update dialog implements it.

#include "core/base/InstalledView.h"

class OSUpdateView : public InstalledView<OSUpdateView> {
public:
    virtual ~OSUpdateView() = default;
    // Shows the update dialog modally; returns when it is closed.
    virtual void ShowModal() = 0;
};
