// A sequence template file read back through the template window.

#include "DataFixture.h"

#include "core/app/ZOR_FileL_Module.h"
#include "core/sequencer/Seq_Module.h"
#include "core/startup/ZOR_FileL_Module.h"
#include "sequencer/SeqlibWin.h"

#include <gtest/gtest.h>

using namespace ZOR_FileL_Module;
using fixture::block;

// A template record is 82 bytes: a 16-byte name, 4 + 1 + 11, and 66 bytes of data. The replaced
// name is 16 bytes too, so the length holds.
TEST(SequenceTemplateFile, RoundTripsThroughTheTemplateWindow)
{
    QList<QByteArray> templates;
    for (int t = 0; t < 3; ++t) {
        QByteArray data = block(0, t).left(66);
        templates << QByteArray("Pad ") + char('A' + t) + QByteArray(11, ' ') + data;
    }
    templates[1].replace(0, 16, "  Blank ends    ");
    Seq_Module::SEQ_COL = templates;
    const QByteArray file = Save_Sequence_Templates();
    ASSERT_EQ(file.size(), 26 + 3 * 82);
    // Records start at byte 13, so the second one begins at 95.
    EXPECT_EQ(file.mid(13 + 82, 82), templates[1]);

    // A different list goes in first, so the comparison below succeeds only if the file was read
    // back.
    Seq_Module::SEQ_COL = QList<QByteArray>{"x"};
    SeqlibWin::instance().Load_Sequence_Templates("junk" + file + "junk");
    EXPECT_EQ(*Seq_Module::SEQ_COL, templates);
    EXPECT_EQ(SeqlibWin::instance().LBGrid->RowCount(), 3);
    EXPECT_EQ(SeqlibWin::instance().LBGrid->CellText(2, 0), QStringLiteral("003"));
    EXPECT_EQ(Save_Sequence_Templates(), file);
}
