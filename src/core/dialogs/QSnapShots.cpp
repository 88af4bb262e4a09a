#include "dialogs/QSnapShots.h"

#include <QApplication>

namespace QSnapShots {

QList<ProgramRef> SnapPrg;
long long SnapPrgCount = 0;

void AddSnapShot(const MH_Program& program)
{
    SnapPrg.resize(SnapPrgCount + 1);
    auto copy = std::make_shared<MH_Program>();
    copy->CopyFrom(program);
    SnapPrg[SnapPrgCount] = copy;
    ++SnapPrgCount;
    QApplication::beep();
}

} // namespace QSnapShots
