// The preference file steers the mouse wheel and knob dragging: whatever it
// holds, both keep working.

#include "DataFixture.h"

#include "core/app/NewRejModule.h"
#include "core/app/Pref_Module.h"

#include <gtest/gtest.h>

// Each row writes a file, reads it back through ReadWritePref and compares three elements. A
// refused value resets its own element alone: with "-1\n3\n-5\n" the wheel keeps -1 and the spare
// keeps -5, while drag mode 3 turns into 0.
TEST(PreferenceFile, AValueOutsideItsRangeReadsAsItsDefault)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    const QString file = NewRejModule::app_App_Path() + QStringLiteral("zuvprf.ini");
    // Six line breaks push the text that follows onto line seven, so a row's numbers stand on
    // lines seven, eight and nine: wheel, drag, spare.
    const QByteArray sixTexts = "\n\n\n\n\n\n";
    const struct {
        const char* what;
        QByteArray content;
        long long wheel;
        long long drag;
        long long spare; // element 2, stored as read
    } cases[] = {
        {"an empty file", "", 1, 0, 0},
        {"fewer than seven lines", "a\nb\nc\n", 1, 0, 0},
        {"a wheel step of 0", sixTexts + "0\n1\n", 1, 1, 0},
        {"the lowest 64-bit number", sixTexts + "-9223372036854775808\n2\n7\n", 1, 2, 7},
        {"a step past a whole value range", sixTexts + "256\n0\n", 1, 0, 0},
        {"a step that is not a number", sixTexts + "fast\n0\n", 1, 0, 0},
        {"a drag mode past the list", sixTexts + "-1\n3\n-5\n", -1, 0, -5},
        {"a negative drag mode", sixTexts + "1\n-1\n", 1, 0, 0},
        {"values in range", sixTexts + "5\n2\n", 5, 2, 0},
        {"the largest step", sixTexts + "-255\n1\n", -255, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so that a value read for the row before cannot pass as this one's
        // result.
        Pref_Module::Pref_Control = {};
        Pref_Module::Pref_Control[0] = 1; // as the open event sets it
        fixture::writeFile(file, c.content);
        Pref_Module::ReadWritePref(ReadWrite::Read);
        EXPECT_EQ(Pref_Module::Pref_Control[0], c.wheel);
        EXPECT_EQ(Pref_Module::Pref_Control[1], c.drag);
        EXPECT_EQ(Pref_Module::Pref_Control[2], c.spare);
    }
}
