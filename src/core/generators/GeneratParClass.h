#pragma once
// The generator parameter model behind the sound generators: the selected
// model's rows (name, program byte, group) that the genetics generator, the
// morpher and the X-Y pad's parameter menu work on, the user's exclusions per
// row and per group, the morpher's two programs and its graph's state, and
// the raw blocks the generator preset files keep.
//
// Everything else refers to a parameter by its row number, not its byte: the
// same row number names different parameters on the Desktop and the Keyboard.
// One object per filter panel and one per X-Y pad preset list; each builds
// its rows once, in its constructor, for the model selected then.

#include "core/base/Programs.h"

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

class QPainter;

class GeneratParClass {
public:
    // The generators' own group of the 16 name characters.
    static constexpr long long NAME_GROUP = 100;
    // The group numbers 0-21 index New_Fun_Module::GrpName.
    static constexpr long long LAST_GROUP = 21;
    static constexpr int FILTER_BYTES = 1000;
    static constexpr int BUTSET_BYTES = 1000;
    static constexpr int PADSET_BYTES = 100;
    static constexpr int MOMDAD_BYTES = 100;

    // The rows: row j is element j of all three.
    std::vector<long long> GenPar_Inx;   // program byte 0-199
    std::vector<QString> GenPar_Desc;    // name
    std::vector<long long> GenPar_Group; // 0-21, or NAME_GROUP
    // Index of the last row (-1 is never reached: 0 while there are none).
    long long GenPar_Count = 0;
    // The morpher's program A (step 0) and B (step 100).
    ProgramRef MOM_Z12;
    ProgramRef DAD_Z12;
    // Index of the last parameter row, the row before the first name row.
    long long GenUsablePar_Count = 0;

    // The morph graph's state.
    long long mh_Height = 0;
    std::array<QRgb, 257> mh_Kolory{};
    long long mh_Left = 0;
    std::vector<long long> mh_Par_DA;
    long long mh_Par_End = 0;
    std::vector<long long> mh_Par_G;
    std::vector<long long> mh_Par_MA;
    std::vector<long long> mh_Par_RA;
    QImage mh_PPP_image;
    // The background with A's and B's marks, drawn once for a pair: a drag
    // only moves the step's marks.
    QImage mh_Pair_image;
    std::vector<long long> mh_Pair_key;
    float mh_Spacer = 0;
    long long mh_Top = 0;
    long long mh_Width = 0;

    QString FiltterSet; // kept for the record; nothing reads it
    // Set by the window hosting the panes after its first attempt to load
    // this object's preset file, whatever came of it.
    bool Pref_Loaded = false;
    // Byte g: 1 while group g's LED is on (0-21 and NAME_GROUP are used).
    QByteArray GF_BUTSET;
    // Byte j: not 0 while row j is kept out of breeding and morphing.
    QByteArray GF_FILTER;
    // The hosting pane's X-Y pad record, as the preset file keeps it.
    QByteArray GF_PADSET;
    // The parent record.
    QByteArray GF_MOMDAD;
    // Layer flags: while LAY_F[0] is false the morph changes no row.
    std::array<bool, 2> LAY_F{false, false};

    // Builds the blocks and the selected model's rows.
    GeneratParClass();

    // Appends the selected model's rows (none for a model without a table).
    void Init_Generator();
    void Init_Generator_DK();
    void Init_Generator_KB();
    void Init_Generator_X4();

    // Exclusion flags; an index outside its block changes nothing.
    void set_ButFilter(long long group, bool state);
    void set_ParFilter(long long row, bool state);
    void set_LayerFilter(long long layer, bool state);

    // Whether row j takes part in breeding (its filter byte is 0); false for
    // a row outside the table.
    bool RowTakesPart(long long row) const;

    // Breeds 128 offspring into Module_GenSupport::MW_Kid from the parents in
    // bank memory by function 0 Mix, 1 Morph, 2 Mutate or 3 Random (Breeding).
    // A parent outside bank memory or a slot without a program is named in a
    // message and nothing changes: false.
    bool Generate_p8(long long function, long long bank1, long long program1, long long bank2,
                     long long program2);
    // Blends MOM_Z12 into DAD_Z12 in 101 steps, into Module_GenSupport::Morphers
    // 0-100. With either missing it says so and nothing changes: false.
    bool Morph_Function();

    // The X-Y pad's parameter menu at a screen position: "NONE", then one
    // sub-menu per group the pad may drive, with that group's rows. Returns
    // the chosen row, -1 for "NONE", or 10000 when nothing was chosen (a
    // group without rows is an empty sub-menu that cannot be chosen).
    long long Pad_Pop(long long x, long long y);

    // The morph graph: the rows the filters leave in, each a column of three
    // marks (program A, program B and the step shown) at their values, in
    // the colour of the parameter's group, over the background picture.
    // Sets the picture's size and place and the colours.
    void mh_InitializeMe(long long left, long long top, long long width, long long height);
    // Collects the plotted rows for morph step `position` (0-100) and paints
    // them onto g at (0, 0). Fewer than two plotted rows, a missing program
    // or step, or no picture yet leave g as it was.
    void mh_SetGraph(QPainter& g, long long position);
    void mh_SetParams();
    void mh_PaintGraph(QPainter& g);

    // The preset files: instance 77 the genetics pane's "soundGen.prfn", 88
    // the morpher pane's "soundMorph.prfn", in the model's own folder; any
    // other number names none. A file is the row filters, the group LEDs and
    // the pad record end to end, 2,100 bytes, written whole. False when the
    // file could not be written (or the number names none).
    bool File_Save_Instance(long long instance);
    // Restores row filters 0 to GenPar_Count, LEDs 0 to 120, the pad record
    // and, from a file of 2,200 bytes or more, the parent record. A missing,
    // short or foreign file (one whose filters or LEDs hold anything but 0
    // and 1) is refused whole: false, and every block stays as it was. A file
    // that is there but refused or unreadable is told to the user once in a
    // run, and kept beside itself as "<name>.unreadable" before it is first
    // replaced.
    bool File_Load_Instance(long long instance);
    // Forgets which preset files were told unreadable in this run, as a new
    // process starts; the test programs call it between tests, the program
    // never does.
    static void ResetForTest();

    // The parent record: a name (bytes 0-59), mom's bank and program (60,
    // 61), dad's (70, 71), a function (80), a percentage (90) and the
    // instance of the last setter (99). Each setter does nothing for instance
    // 0 and stores the low 8 bits of its numbers.
    void default_MOMDAD(long long instance);
    long long get_MOMDAD_BN_dad() const;
    long long get_MOMDAD_BN_mom() const;
    long long get_MOMDAD_fun() const;
    // Bytes 0 up to the last one not 0 (zeros before it stay).
    QString get_MOMDAD_name() const;
    long long get_MOMDAD_perc() const;
    long long get_MOMDAD_PR_dad() const;
    long long get_MOMDAD_PR_mom() const;
    void set_MOMDAD(long long instance, const QString& name, long long bankMom, long long programMom,
                    long long bankDad, long long programDad, long long function, long long percentage);
    void set_MOMDAD_dad(long long instance, long long bank, long long program);
    void set_MOMDAD_fun(long long instance, long long function);
    void set_MOMDAD_mom(long long instance, long long bank, long long program);
    // At most 60 bytes of the name; the rest of bytes 0-59 cleared.
    void set_MOMDAD_name(long long instance, const QString& name);
    void set_MOMDAD_perc(long long instance, long long percentage);

private:
    void Constructor();
    // One byte of the parent record, 0 outside it.
    long long momdad(int offset) const;
    // Stores the instance in byte 99 and the values at their offsets; false for instance 0.
    bool setMomdad(long long instance, std::initializer_list<std::pair<int, long long>> fields);
    // The program bytes of the rows that take part, in row order.
    std::vector<long long> bytesTakingPart() const;
};

namespace Module_GenSupport {

// The last generation, 128 offspring; empty until the first.
extern std::array<ProgramRef, 128> MW_Kid;
// The morph steps 0-100 (entries 101-127 stay empty); empty until the first morph.
extern std::array<ProgramRef, 128> Morphers;

} // namespace Module_GenSupport
