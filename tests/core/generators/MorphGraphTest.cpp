// The morph graph: which rows it plots, at what height and pitch, in which
// colour, and when it leaves the picture alone.

#include "GeneratorFixture.h"

#include "core/params/Module_GenSupport.h"

#include <QPainter>
#include <functional>

namespace {

class MorphGraph : public GeneratorFixture {
protected:
    // Sets up all that drawing needs: two parents of one value each, one layer, the steps between
    // them and a picture of 607 by 130. A failed assertion leaves only this helper, not the test
    // that called it.
    void morph(char a, char b)
    {
        gen->MOM_Z12 = program("A", a);
        gen->DAD_Z12 = program("B", b);
        gen->set_LayerFilter(0, true);
        ASSERT_TRUE(gen->Morph_Function());
        gen->mh_InitializeMe(34, 10, 607, 130);
    }
    // Draws step `position` onto a surface filled with a marker colour.
    QImage draw(long long position) { return drawWith(*gen, position); }
    static QImage drawWith(GeneratParClass& model, long long position)
    {
        QImage surface(607, 130, QImage::Format_RGB32);
        // Where nothing is drawn this colour stays, which is how the tests recognise a picture
        // left alone.
        surface.fill(0x123456);
        QPainter g(&surface);
        model.mh_SetGraph(g, position);
        return surface;
    }
    // The same step drawn by a model that has drawn nothing before.
    QImage drawAfresh(long long position)
    {
        // The copy keeps the parents, the steps and the filters, but its kept pair picture and key
        // are emptied and its other picture is blackened. Nothing drawn earlier can then show
        // through.
        GeneratParClass fresh = *gen;
        fresh.mh_Pair_image = QImage();
        fresh.mh_Pair_key.clear();
        fresh.mh_PPP_image.fill(Qt::black);
        return drawWith(fresh, position);
    }
    static long long rowOfByte(const GeneratParClass& g, long long byte)
    {
        for (size_t j = 0; j < g.GenPar_Inx.size(); ++j)
            if (g.GenPar_Inx[j] == byte)
                return (long long)j;
        // -1 means no row has the byte; callers use the result as an index, so they ask for bytes
        // that the model has.
        return -1;
    }
};

} // namespace

TEST_F(MorphGraph, EveryRowLeftInIsAColumnAtItsValuesHalvedFromARangeOf128Up)
{
    useModel(ModuleNew::MODEL_KEYBOARD);
    morph(10, 110);
    draw(50);
    // The end is the last column's number: 185 rows give 184, and the pitch is the width divided
    // by the gaps between columns, not by the columns.
    EXPECT_EQ(gen->mh_Par_End, 184);
    EXPECT_EQ(gen->mh_Spacer, float(607.0 / 184.0));

    struct Case {
        long long byte; // Max of its descriptor
        long long a, b, step;
    };
    const long long osc = rowOfByte(*gen, 0);    // Max 120
    const long long lpfEnv = rowOfByte(*gen, 25); // Max 254
    // Makes sure that the two cases really lie on either side of the limit of 128.
    ASSERT_LT(Module_GenSupport::ParV[0]->Max, 128);
    ASSERT_GE(Module_GenSupport::ParV[25]->Max, 128);
    // Step 50 lies halfway between the parents: 10 + (110 - 10) * 50 / 100 = 60. The second row's
    // values are all halved, to 5, 55 and 30. With no row left out, column and row numbers agree,
    // so rows serve as indices.
    const Case cases[] = {{osc, 10, 110, 60}, {lpfEnv, 5, 55, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(gen->mh_Par_MA[size_t(c.byte)], c.a);
        EXPECT_EQ(gen->mh_Par_DA[size_t(c.byte)], c.b);
        EXPECT_EQ(gen->mh_Par_RA[size_t(c.byte)], c.step);
    }
    EXPECT_EQ(gen->mh_Par_G[size_t(osc)], 0);
    EXPECT_EQ(gen->mh_Par_G.back(), 100);

    // One row out: one column fewer and a wider pitch.
    gen->set_ParFilter(osc, true);
    draw(50);
    EXPECT_EQ(gen->mh_Par_End, 183);
    EXPECT_EQ(gen->mh_Spacer, float(607.0 / 183.0));
}

TEST_F(MorphGraph, MarksAreDrawnInTheirGroupsColourOverTheBackground)
{
    // Equal parents give 40 at every step, so the height of the mark doesn't depend on the step.
    morph(40, 40);
    // Only two rows: "Osc 1 Freq" (white) and the first name character.
    for (long long j = 1; j <= gen->GenPar_Count; ++j)
        gen->set_ParFilter(j, j != gen->GenUsablePar_Count + 1);
    // Byte 184 belongs to row 164, the first name character on the Desktop.
    gen->MOM_Z12->Data->data()[184] = 65;
    gen->DAD_Z12->Data->data()[184] = 65;
    // The steps were built from the old bytes, so they have to be built again after the change.
    ASSERT_TRUE(gen->Morph_Function());
    const QImage picture = draw(0);
    // Two columns have one gap between them, which takes the full width: 607 / 1.
    EXPECT_EQ(gen->mh_Spacer, 607.0f);
    EXPECT_EQ(picture.pixel(0, 40), qRgb(255, 255, 255)) << "the first column's mark at value 40";
    EXPECT_EQ(picture.pixel(300, 40), qRgb(255, 255, 255)) << "a column as wide as the pitch";
    // The three entries checked here follow (2i, 2i, 256 - 2i): 100 gives 200, 200, 56. Entry 21
    // repeats entry 1 instead, and 128 stays unset.
    EXPECT_EQ(gen->mh_Kolory[100], qRgb(200, 200, 56));
    EXPECT_EQ(gen->mh_Kolory[32], qRgb(64, 64, 192));
    EXPECT_EQ(gen->mh_Kolory[127], qRgb(254, 254, 2));
    EXPECT_EQ(gen->mh_Kolory[21], gen->mh_Kolory[1]);
    EXPECT_EQ(gen->mh_Kolory[128], 0u);
    EXPECT_NE(picture.pixel(300, 100), qRgb(0x12, 0x34, 0x56)) << "the background is drawn";
}

TEST_F(MorphGraph, EachPictureIsTheOneDrawnAfreshWhateverWasDrawnBefore)
{
    morph(0, 100);
    // Leaves a picture behind before the first case. The cases build on each other, so each one
    // starts from what the previous one drew.
    draw(10);
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"another step", [] {}},
        {"another pair", [this] { morph(20, 90); }},
        {"a row left out", [this] { gen->set_ParFilter(rowOfByte(*gen, 0), true); }},
    };
    for (const auto& c : cases) {
        c.apply();
        EXPECT_EQ(draw(60), drawAfresh(60)) << c.change;
        // Only the step has changed since the draw above, so a kept picture of the pair must not
        // bring the old step with it.
        EXPECT_EQ(draw(61), drawAfresh(61)) << c.change;
    }
}

TEST_F(MorphGraph, FewerThanTwoRowsOrAMissingStepLeaveThePictureAsItWas)
{
    morph(0, 100);
    for (long long j = 1; j <= gen->GenPar_Count; ++j)
        gen->set_ParFilter(j, true);
    // Step -5 doesn't exist, so this returns the untouched surface that the others are compared
    // with.
    const QImage marker = draw(-5);
    EXPECT_EQ(marker.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(draw(50), marker) << "one row plotted";
    // Brings the plot to two rows, the fewest it draws, so the next two draws can fail only
    // because of their step.
    gen->set_ParFilter(1, false);
    EXPECT_EQ(draw(101), marker) << "a step never built";
    EXPECT_EQ(draw(1000), marker) << "a step outside the steps";
    // The same model does draw at step 100, which shows that the step alone held the others back.
    EXPECT_NE(draw(100), marker);

    GeneratParClass fresh; // never initialised: no picture to draw into
    QImage surface = marker;
    QPainter g(&surface);
    fresh.MOM_Z12 = gen->MOM_Z12;
    fresh.DAD_Z12 = gen->DAD_Z12;
    fresh.mh_SetGraph(g, 0);
    g.end();
    EXPECT_EQ(surface, marker);
}
