#pragma once
// The preset list of one X-Y pad: a name and four generator rows (A-X, B-X,
// A-Y, B-Y; -1 for none) per preset, starting with five factory presets and
// growing by one for each pad record loaded. It turns the current preset into
// the 100-byte pad record and back, and each list owns the generator
// parameter model whose rows it names.
//
// Pad record: bytes 0-59 the name (zero-filled, no terminator at 60 bytes),
// then the rows A-X at 60, A-Y at 70, B-X at 80 and B-Y at 90, each two bytes
// high byte first (FF FF for none), every other byte zero.

#include "core/generators/GeneratParClass.h"

#include <QByteArray>
#include <QString>
#include <vector>

class PadPresetClass {
public:
    static constexpr int RECORD_BYTES = 100;

    PadPresetClass();

    // Index of the last factory preset (4).
    long long PST_Factory_Size = 0;
    GeneratParClass GPC;

    void AddPreset(const QString& name, long long XA, long long XB, long long YA, long long YB);
    // The highest preset index (not a count): 4 with the factory presets alone.
    long long Size() const;
    // Pops up the menu of preset names at the screen position: the index
    // chosen, or -1 when none was.
    long long Select_Preset(long long x, long long y) const;
    // The record of the current preset.
    QByteArray Pad_Collect() const;
    // Appends the preset a record holds (its first 100 bytes) and makes it
    // current; a shorter block changes nothing. A row that is no parameter row
    // of this model (a damaged record) reads as none.
    void Pad_Add(const QByteArray& record);

    // The program byte (0-199) of the current preset's slot, -1 for none.
    long long Par_Pad_XA() const;
    long long Par_Pad_XB() const;
    long long Par_Pad_YA() const;
    long long Par_Pad_YB() const;

    QString get_Pad_Name() const;
    long long get_Pad_XA() const;
    long long get_Pad_XB() const;
    long long get_Pad_YA() const;
    long long get_Pad_YB() const;
    void set_Pad_XA(long long row);
    void set_Pad_XB(long long row);
    void set_Pad_YA(long long row);
    void set_Pad_YB(long long row);
    // The same by slot number (0 A-X, 1 B-X, 2 A-Y, 3 B-Y); another number
    // reads as none and stores nothing.
    long long SlotRow(int slot) const;
    void SetSlotRow(int slot, long long row);
    // Makes the preset current; callers pass an index from 0 to Size().
    void set_CurPad(long long index);
    long long CurPad() const { return Cur_Pad; }

    // A parameter row of this model (0 to GenUsablePar_Count), else -1.
    long long ParameterRow(long long row) const;

private:
    enum Slot { XA, XB, YA, YB };
    struct Preset {
        QString name;
        long long rows[4];
    };
    void Factory();
    long long row(Slot slot) const;
    void setRow(Slot slot, long long row);
    long long byteOf(Slot slot) const;
    bool hasCurrent() const;

    std::vector<Preset> presets_;
    long long Cur_Pad = 0;
};
