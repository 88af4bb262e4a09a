// The morph graph on the morpher's morph screen: drawn for the step shown,
// kept when there is nothing to draw, and how it looks.

#include "controls/MorphScreenClass.h"
#include "core/base/Model.h"
#include "core/generators/GeneratParClass.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MorphScreenGraph, ShowsTheStepAndKeepsItsPictureWhenNothingIsPlotted)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    GeneratParClass gen;
    gen.set_LayerFilter(0, true);
    // Two programs that differ in every parameter: a slope up and one down.
    QByteArray a(256, '\0'), b(256, '\0');
    for (int k = 0; k < 256; ++k) {
        a[k] = char(k % 120);
        b[k] = char(119 - k % 120);
    }
    gen.MOM_Z12 = std::make_shared<MH_Program>();
    gen.MOM_Z12->SetData(a);
    gen.MOM_Z12->SetName("Morph Source");
    gen.DAD_Z12 = std::make_shared<MH_Program>();
    gen.DAD_Z12->SetData(b);
    gen.DAD_Z12->SetName("Target Sound");
    ASSERT_TRUE(gen.Morph_Function());

    MorphScreenClass screen;
    screen.setBounds(34, 10, 607, 130);
    gen.mh_InitializeMe(34, 10, 607, 130);
    screen.ShowGraph(gen, 30);
    const QImage shown = screen.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(607, 130));
    // Row 0, "Osc 1 Freq", in white at A's 0, B's 119 and step 30's 35.
    for (int y : {0, 119 - 1 + 1, 35})
        EXPECT_EQ(shown.pixel(1, y), qRgb(255, 255, 255)) << "y " << y;

    // With every row excluded the screen keeps the graph it showed.
    for (long long j = 0; j <= gen.GenPar_Count; ++j)
        gen.set_ParFilter(j, true);
    screen.ShowGraph(gen, 60);
    EXPECT_EQ(screen.grab().toImage(), shown);

    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    EXPECT_TRUE(shown.save(folder + QStringLiteral("/morph_graph.png")));
}
