#pragma once
// One sound program: a block of 256 unpacked parameter bytes.
//
// Programs are shared by reference (ProgramRef). The block is shared
// explicitly as well: some writers change it in place, so that every holder of
// the same block sees the change, others install a new block.
//
// Layout (Desktop / Keyboard and x4): sound parameters 0-108 / 0-110, reserved
// bytes up to 119 with the library category in 117, the four sequencer tracks
// of 16 steps in 120-183 (step s of track t at 120 + 16 t + s), the 16 name
// characters in 184-199, and 200-255 carried without meaning.
//
// Every program holds exactly 256 bytes: a block that arrives shorter is
// completed from the model's initial program and a longer one is cut, so that
// every read at a fixed offset stays inside the block. OK() still tells
// whether what the program was given was a whole program.

#include "core/base/Programs.h"
#include "core/program/ProgramLayout.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QImage;
class QPainter;
class QSizeF;

class MH_Program {
public:
    using Block = std::shared_ptr<QByteArray>;

    static constexpr int BLOCK_SIZE = 256;
    static constexpr int NAME_OFFSET = ProgramLayout::NAME;
    static constexpr int NAME_LENGTH = ProgramLayout::NAME_LENGTH;
    static constexpr int CATEGORY_OFFSET = ProgramLayout::CATEGORY;
    static constexpr int SEQUENCE_OFFSET = 120;

    // The program's block; other programs may hold the same one.
    Block Data;

    // A new program holds the selected model's initial program, and OK() is
    // false until it is given a program.
    MH_Program();

    // Fields.
    QByteArray Name() const;
    void SetName(const QByteArray& text);
    long long Cat() const;
    void SetCat(long long category);
    QString Category() const;
    QByteArray Sequence1() const;
    QByteArray Sequence2() const;
    long long BPM() const;
    long long ClockDiv1() const;
    long long ClockDiv2() const;
    QByteArray GetLayerA() const;
    void SetLayerA(const QByteArray& block);
    bool Arp_ON() const;
    // Where the selected model keeps the arpeggiator byte that Arp_ON reads.
    static int ArpOffset();
    bool is_Unison() const;
    QByteArray trimName() const;

    // Whole block.
    bool OK();
    QByteArray GetData() const;
    void SetData(const QByteArray& block);
    void CopyFrom(const MH_Program& source);
    void INITIALIZE();
    void SetSyxdata(const QByteArray& message);
    void UnPackR(const QByteArray& message);
    void UnPackE(const QByteArray& message);
    void UnPackR_incomplete(const QByteArray& block);

    // One row of a program list, drawn over the whole cell (0, 0)-(cell) in the
    // painter's current coordinates by the lists' row painter (ProgramRows)
    // in the bank lists' look. The label is the bank and program number.
    // Expanded (48 pixels high): label, name, category, "ARP" and tempo; the
    // last two sit rightInset further left.
    void ROW_DRAW_exp(bool selected, long long bank, long long program, QPainter& g, const QSizeF& cell,
                      long long rightInset);
    // Name and category (32 pixels high).
    void ROW_DRAW_ncat(bool selected, long long bank, long long program, QPainter& g, const QSizeF& cell);
    // Name only (20 pixels high).
    void ROW_DRAW_nn(bool selected, long long bank, long long program, QPainter& g, const QSizeF& cell);

    // Hand-overs to the editor and the instrument.
    // Shows the program in the editor by the selected model's layout; the
    // flag is ignored.
    void Display(bool flag = false);
    // Show the program in the editor with GONOT set, sending nothing; the flag
    // is handed to the sequencer steps as their send argument.
    void Display_SoundDK(bool flag);
    void Display_SoundKB(bool flag);
    // The number the editor's head shows: the bank letter, ":" and the
    // program number from 001.
    static QString HeadNumber(long long bank, long long program);
    void sendEdit();
    QString Transmit(long long bank, long long program);

    // Byte i of the block, 0 when the block does not reach it.
    int byteAt(int i) const;

    // The 256-byte initial program of a model: the Resources file of the
    // Desktop (37) or the Keyboard (39, also the x4's, 41), or a built-in
    // program of the same layout when that file is missing or damaged. Any
    // other model gives a block of zeros with a blank name.
    static QByteArray InitialProgram(long long model);
    // Forgets the initial programs unpacked in this run, as a new process
    // starts; the test programs call it between tests, the program never does.
    static void ResetForTest();

    // The Resources items the program reads, as their accessors give them:
    // the program's floor of the core does not reach the bundle itself: its
    // members, set in Startup::ConnectSubsystems. Until then the initial programs are the
    // built-in ones (as when their files are missing) and rows are drawn
    // without pictures.
    struct Bundle {
        std::function<QByteArray()> InitialProgramDK;
        std::function<QByteArray()> InitialProgramKB;
        // The pictures rows are drawn with: the display strip, the narrower
        // strip and the send arrow.
        std::function<QImage()> Strip;
        std::function<QImage()> SmallStrip;
        std::function<QImage()> SendArrow;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("InitialProgramDK", InitialProgramDK);
            f("InitialProgramKB", InitialProgramKB);
            f("Strip", Strip);
            f("SmallStrip", SmallStrip);
            f("SendArrow", SendArrow);
        }
    };
    static Bundle& Hooks();

private:
    // Makes a new block of the bytes, completed to 256; `whole` says whether
    // they came as a whole program.
    void install(QByteArray bytes, bool whole);
    // The bytes given last when they were not a whole program (kept for
    // comparison only).
    Block partial_;
    bool whole() const;
    // Completes a missing or odd-sized block that was put into Data directly.
    void normalise();
};
