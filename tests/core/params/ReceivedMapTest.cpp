// The received-NRPN map and the table's NRPN numbers describe the same pairs.

#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/MapModule.h"

#include <gtest/gtest.h>
#include <map>

using Module_GenSupport::ParV;

TEST(ParameterTable, DesktopNrpnsAreTheReceivedMap)
{
    // Model first: the map and the table are then built for it. Both are shared with the other
    // test, which rebuilds them for its own model.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    MapModule::ZuvPamDK();
    New_Fun_Module::Construct_MH();
    std::map<long long, long long> pairs;
    for (long long i = 0; i <= 108; ++i)
        pairs[ParV[i]->NRPN] = i;
    // A std::map keeps one entry per key, so 109 entries from indexes 0 to 108 mean that no two
    // parameters share an NRPN.
    ASSERT_EQ(pairs.size(), 109u);
    // Walking PAMP rather than the pairs also checks the numbers without a parameter, which must
    // hold -1.
    for (long long n = 0; n < static_cast<long long>(MapModule::PAMP.size()); ++n) {
        auto it = pairs.find(n);
        EXPECT_EQ(MapModule::PAMP[n], it == pairs.end() ? -1 : it->second) << "NRPN " << n;
    }
}

TEST(ParameterTable, KeyboardNrpnsAreTheReceivedMapWithTheLaterPairWinning)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    MapModule::ZuvPamKB();
    New_Fun_Module::Construct_MH();
    std::map<long long, long long> pairs;
    for (long long i = 0; i <= 110; ++i)
        pairs[ParV[i]->NRPN] = i; // in index order: 105 and 106 win over 99 and 100
    // 111 indexes leave 109 entries because two NRPNs occur twice.
    ASSERT_EQ(pairs.size(), 109u);
    EXPECT_EQ(pairs[94], 105);
    EXPECT_EQ(pairs[101], 106);
    for (long long n = 0; n < static_cast<long long>(MapModule::PAMP.size()); ++n) {
        auto it = pairs.find(n);
        EXPECT_EQ(MapModule::PAMP[n], it == pairs.end() ? -1 : it->second) << "NRPN " << n;
    }
}
