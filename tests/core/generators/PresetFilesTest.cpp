// The generator preset files in the model's folder and the parent record.

#include "GeneratorFixture.h"

#include "core/app/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The name is appended as it is, so the folder's path must already end in a separator.
QString pathOf(const char* name)
{
    return App::path_Preferences() + QLatin1String(name);
}

QByteArray readFile(const char* name)
{
    QFile f(pathOf(name));
    // A file that is missing and one that can't be opened both come back empty, so the tests check
    // sizes where that matters.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const char* name, const QByteArray& bytes)
{
    QDir().mkpath(App::path_Preferences());
    QFile f(pathOf(name));
    // A failure here ends only this helper. The bytes are on disk once it returns, because f
    // closes when it goes out of scope.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A copy of all four blocks, compared member by member, which shows whether a load touched any of
// them.
struct Blocks {
    QByteArray filter, butset, padset, momdad;
    bool operator==(const Blocks&) const = default;
};

Blocks blocksOf(const GeneratParClass& g)
{
    return {g.GF_FILTER, g.GF_BUTSET, g.GF_PADSET, g.GF_MOMDAD};
}

class PresetFiles : public GeneratorFixture {
protected:
    void SetUp() override
    {
        GeneratorFixture::SetUp();
        // Also removes files set aside by an earlier test, since a leftover would change the name
        // the next one is given. Removing a file that isn't there does no harm.
        for (const char* name : {"soundGen.prfn", "soundMorph.prfn"})
            for (const char* end : {"", ".unreadable", ".unreadable-2"})
                QFile::remove(pathOf(name) + QLatin1String(end));
    }
};

} // namespace

TEST_F(PresetFiles, FiltersLedsAndPadComeBackAfterARestart)
{
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        useModel(model);
        SetUp();
        gen->set_ParFilter(0, true);
        gen->set_ParFilter(gen->GenPar_Count, true);
        gen->set_ButFilter(100, true);
        // Bytes 0 and 99 are the two ends of the pad block, so a block saved short or shifted
        // would show.
        gen->GF_PADSET[0] = 'P';
        gen->GF_PADSET[99] = 7;
        gen->File_Save_Instance(77);
        // Set between the two saves, so row 3 is 0 in the file of instance 77 and 1 in that of 88.
        // Mixed-up files would be noticed.
        gen->set_ParFilter(3, true);
        gen->File_Save_Instance(88);
        gen->File_Save_Instance(5);

        const QByteArray file = readFile("soundGen.prfn");
        // 1,000 filter bytes, 1,000 LED bytes and 100 pad bytes; LED 100 is therefore at 1,100 and
        // the pad starts at 2,000.
        ASSERT_EQ(file.size(), 2100);
        EXPECT_EQ(file.mid(2000), gen->GF_PADSET);
        EXPECT_EQ(file.at(1100), 1);
        EXPECT_EQ(readFile("soundMorph.prfn").at(3), 1);
        EXPECT_EQ(QDir(App::path_Preferences()).entryList(QDir::Files).filter(QStringLiteral("prfn")).size(), 2)
            << "instance 5 names no file";

        GeneratParClass genetics, morpher; // the next run
        ASSERT_TRUE(genetics.File_Load_Instance(77));
        ASSERT_TRUE(morpher.File_Load_Instance(88));
        EXPECT_EQ(genetics.GF_PADSET, gen->GF_PADSET);
        EXPECT_EQ(morpher.GF_FILTER, gen->GF_FILTER);
        EXPECT_EQ(genetics.GF_BUTSET, gen->GF_BUTSET);
        EXPECT_EQ(genetics.GF_FILTER.at(3), 0);
        EXPECT_EQ(genetics.GF_FILTER.at(int(gen->GenPar_Count)), 1);
        // The saved file ends after the pad and has no parent record, so a new model's record
        // stays zero.
        EXPECT_EQ(genetics.GF_MOMDAD, QByteArray(100, '\0'));
    }
}

TEST_F(PresetFiles, ALoadRestoresOnlyTheRowsTheLedsAndTheParentRecordOfALongFile)
{
    // Row 180 on the Desktop, the first one past the table. Its flag is in the file but must not
    // be loaded.
    const int past = int(gen->GenPar_Count + 1);
    QByteArray file(3000, '\0');
    file[0] = 1;
    file[past] = 1;
    file[1000 + 100] = 1;
    // LED 121, which is not restored, while LED 100 is.
    file[1121] = 1;
    file[2050] = 42;
    // The parent record starts at 2,100 with its name. The zero between the two letters belongs to
    // the name; only the zeros after it end it, so three characters are expected.
    file[2100] = 'M';
    file[2101] = 0;
    file[2102] = 'A';
    // Byte 60 of the record, directly behind the 60 bytes of the name.
    file[2160] = 3;
    // Lies beyond the record, which ends at 2,199, so it must not turn up in the block.
    file[2299] = 9;
    writeFile("soundGen.prfn", file);
    ASSERT_TRUE(gen->File_Load_Instance(77));
    EXPECT_EQ(gen->GF_FILTER.at(0), 1);
    EXPECT_EQ(gen->GF_FILTER.at(past), 0);
    EXPECT_EQ(gen->GF_BUTSET.at(100), 1);
    EXPECT_EQ(gen->GF_BUTSET.at(121), 0);
    EXPECT_EQ(gen->GF_PADSET.at(50), 42);
    EXPECT_EQ(gen->get_MOMDAD_BN_mom(), 3);
    EXPECT_EQ(gen->get_MOMDAD_name(), QString::fromLatin1("M\0A", 3));
    EXPECT_EQ(gen->GF_MOMDAD, file.mid(2100, 100));
}

TEST_F(PresetFiles, AFileTheSystemCouldNotHaveWrittenIsRefusedWholeAndTheNextSaveIsWhole)
{
    gen->set_ParFilter(4, true);
    gen->set_ButFilter(2, true);
    gen->GF_PADSET[1] = 5;
    // With this each of the four blocks holds something, so a refused load that cleared one would
    // be seen.
    gen->set_MOMDAD_perc(77, 12);
    const Blocks before = blocksOf(*gen);
    // The right length with a single wrong byte, so only its content can be the reason for
    // refusal. The other files of ones have valid flags and fail by their length.
    QByteArray foreign(2100, '\0');
    foreign[10] = 0x55;
    QByteArray foreignLed(2100, '\0');
    foreignLed[1500] = 2;
    struct Case {
        const char* what;
        std::optional<QByteArray> file;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"999 bytes", QByteArray(999, '\1')},
        {"1,000 bytes", QByteArray(1000, '\1')},
        {"1,500 bytes", QByteArray(1500, '\1')},
        {"2,099 bytes", QByteArray(2099, '\1')},
        {"a filter byte other than 0 and 1", foreign},
        {"an LED byte other than 0 and 1", foreignLed},
    };
    for (const Case& c : cases) {
        // Clears away the previous case's file, without which "missing" would not be missing.
        QFile::remove(pathOf("soundGen.prfn"));
        if (c.file)
            writeFile("soundGen.prfn", *c.file);
        EXPECT_FALSE(gen->File_Load_Instance(77)) << c.what;
        EXPECT_EQ(blocksOf(*gen), before) << c.what;
    }
    EXPECT_FALSE(gen->File_Load_Instance(5));
    gen->File_Save_Instance(77);
    EXPECT_EQ(readFile("soundGen.prfn").size(), 2100);
    EXPECT_TRUE(gen->File_Load_Instance(77));
    // The file has no parent record, yet the record in memory must survive the load, as before
    // still contains it.
    EXPECT_EQ(blocksOf(*gen), before);
}

TEST_F(PresetFiles, AFileThatIsThereButCannotBeReadIsToldOnceAndKeptBesideItselfAtTheNextSave)
{
    // An empty file holds nothing to keep.
    writeFile("soundGen.prfn", QByteArray());
    EXPECT_FALSE(gen->File_Load_Instance(77));
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());

    const QByteArray damaged(999, '\1');
    writeFile("soundGen.prfn", damaged);
    // A link to itself exists as a directory entry but can't be opened, which gives the second
    // file a different kind of damage.
    QFile::link(pathOf("soundMorph.prfn"), pathOf("soundMorph.prfn")); // leads round in a loop
    for (const auto& [instance, name] : {std::pair{77, "soundGen.prfn"}, std::pair{88, "soundMorph.prfn"}}) {
        SCOPED_TRACE(name);
        TestEnvironment::dialogs().clear();
        // Two models load the same file, and the message must appear once for both together, not
        // once for each.
        GeneratParClass pane, again;
        EXPECT_FALSE(pane.File_Load_Instance(instance));
        EXPECT_FALSE(again.File_Load_Instance(instance));
        const QStringList told = TestEnvironment::dialogs().messages();
        ASSERT_EQ(told.size(), 1) << "told once";
        EXPECT_TRUE(told[0].contains(QStringLiteral("\"") + QLatin1String(name) + QStringLiteral(".unreadable\"")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].endsWith(pathOf(name)));

        pane.set_ParFilter(2, true);
        ASSERT_TRUE(pane.File_Save_Instance(instance));
        // The first save moves the damaged file aside and writes a whole one. The second finds
        // that whole file and must not set it aside as well.
        ASSERT_TRUE(pane.File_Save_Instance(instance));
        EXPECT_EQ(readFile(name).size(), 2100);
        EXPECT_EQ(readFile(name).at(2), 1);
        const QFileInfo kept(pathOf(name) + QStringLiteral(".unreadable"));
        // exists() follows a link and is false when its target can't be reached, so a kept link is
        // also accepted as such.
        EXPECT_TRUE(kept.exists() || kept.isSymLink());
        EXPECT_FALSE(QFileInfo::exists(pathOf(name) + QStringLiteral(".unreadable-2"))) << "kept once";
    }
    EXPECT_EQ(QFile(pathOf("soundGen.prfn.unreadable")).size(), damaged.size());
}

TEST_F(PresetFiles, TheParentRecordKeepsLowBytesAndItsInstance)
{
    EXPECT_EQ(gen->get_MOMDAD_name(), QString());
    gen->set_MOMDAD_perc(0, 5);
    gen->set_MOMDAD_name(0, QStringLiteral("X"));
    EXPECT_EQ(gen->GF_MOMDAD, QByteArray(100, '\0')) << "instance 0 changes nothing";

    // One byte holds the value, so 300 comes back as 300 - 256 = 44 and -1 as 255.
    gen->set_MOMDAD_perc(77, 300);
    EXPECT_EQ(gen->get_MOMDAD_perc(), 44);
    // The last byte of the record takes the instance number.
    EXPECT_EQ(gen->GF_MOMDAD.at(99), 77);
    gen->set_MOMDAD_perc(77, -1);
    EXPECT_EQ(gen->get_MOMDAD_perc(), 255);

    gen->set_MOMDAD_name(88, QString(70, QLatin1Char('n')));
    EXPECT_EQ(gen->get_MOMDAD_name(), QString(60, QLatin1Char('n')));
    EXPECT_EQ(gen->GF_MOMDAD.at(60), 0) << "the name stops at byte 59";
    EXPECT_EQ((unsigned char)gen->GF_MOMDAD.at(99), 88);
    gen->set_MOMDAD_name(88, QStringLiteral("abc"));
    // A shorter name must clear what the longer one left, or this would read "zbc".
    gen->set_MOMDAD_name(88, QStringLiteral("z"));
    EXPECT_EQ(gen->get_MOMDAD_name(), QStringLiteral("z"));
    gen->set_MOMDAD_name(88, QString());
    EXPECT_EQ(gen->get_MOMDAD_name(), QString());

    // 258 is cut to its low byte, 2, in the third number, while its neighbours keep their values.
    gen->set_MOMDAD(3, QStringLiteral("Pair"), 1, 2, 258, 4, 5, 6);
    EXPECT_EQ(gen->get_MOMDAD_name(), QStringLiteral("Pair"));
    EXPECT_EQ((std::vector<long long>{gen->get_MOMDAD_BN_mom(), gen->get_MOMDAD_PR_mom(), gen->get_MOMDAD_BN_dad(),
                                      gen->get_MOMDAD_PR_dad(), gen->get_MOMDAD_fun(), gen->get_MOMDAD_perc()}),
              (std::vector<long long>{1, 2, 2, 4, 5, 6}));
    const QByteArray kept = gen->GF_MOMDAD;
    gen->default_MOMDAD(77);
    EXPECT_EQ(gen->GF_MOMDAD, kept);
}
