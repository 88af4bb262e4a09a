/*
 * Gathers the windows' own InstallView calls in one function, so that its caller needs none of
 * their headers.
 */
#include "app/TransferViews.h"

#include "app/SelectMO.h"
#include "banks/M_REC.h"
#include "banks/M_TRAN.h"
#include "dialogs/MesQ.h"
#include "sequencer/SeqlibWin.h"
#include "setup/ADOSUP.h"

namespace GuiViews {

void InstallTransferViews()
{
    M_REC::InstallView();
    M_TRAN::InstallView();
    MesQ::InstallView();
    SeqlibWin::InstallView();
    ADOSUP::InstallView();
    SelectMO::InstallView();
}

} // namespace GuiViews
