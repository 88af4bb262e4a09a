/*
 * Keeps a growing list of pad presets and the index of the current one, and converts that preset
 * to and from its byte record. The getters, setters and Pad_Collect all go through row, setRow or
 * get_Pad_Name, which test hasCurrent first, so an index outside the list reads as empty and
 * stores nothing. Rows are kept as stored; only byteOf maps them through the GPC table to the
 * parameter numbers a drag needs. Pad_Add appends and then moves the current index to the new
 * entry.
 */
#include "core/performance/PadPresetClass.h"

#include "platform/PopupMenus.h"

#include <QPoint>

namespace {

// Where each slot's row stands in the record.
constexpr int kOffset[4] = {60, 80, 70, 90}; // A-X, B-X, A-Y, B-Y
constexpr int NAME_BYTES = 60;

} // namespace

PadPresetClass::PadPresetClass()
{
    Factory();
}

void PadPresetClass::Factory()
{
    // The rows stand as they are for every model, whatever the names suggest.
    AddPreset(QStringLiteral("VCO 1-2 Shaping"), 2, 13, 7, 8);
    AddPreset(QStringLiteral("LPF Feedback"), 15, 20, 16, -1);
    AddPreset(QStringLiteral("Amp Envelope"), 33, 34, 36, 30);
    AddPreset(QStringLiteral("LFO 1 + 2"), 46, 51, 48, 53);
    AddPreset(QStringLiteral("LFO 3 + 4"), 56, 61, 58, 64);
    // Read after the last factory preset is added; presets from Pad_Add get higher indexes.
    PST_Factory_Size = Size();
}

void PadPresetClass::AddPreset(const QString& name, long long XA, long long XB, long long YA, long long YB)
{
    presets_.push_back({name, {XA, XB, YA, YB}});
}

long long PadPresetClass::Size() const
{
    return static_cast<long long>(presets_.size()) - 1;
}

long long PadPresetClass::Select_Preset(long long x, long long y) const
{
    PopupMenus::Menu menu;
    // Each entry's tag is its list index, so the chosen tag can go straight to set_CurPad.
    for (size_t i = 0; i < presets_.size(); ++i)
        menu.addItem(presets_[i].name, static_cast<long long>(i));
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->tag : -1;
}

QByteArray PadPresetClass::Pad_Collect() const
{
    // Starting from zeros pads the name and fills the unused bytes. Without a current preset the
    // name stays zero and all four rows become FF FF.
    QByteArray record(RECORD_BYTES, '\0');
    // The name's bytes as they are, as the factory names are plain ASCII.
    const QByteArray name = get_Pad_Name().toLatin1().left(NAME_BYTES);
    // Replaces exactly as many bytes as it inserts, so the record keeps its size and the row
    // offsets hold: "LPF Feedback" fills bytes 0 to 11.
    record.replace(0, name.size(), name);
    for (Slot slot : {XA, XB, YA, YB}) {
        const long long v = row(slot);
        const int at = kOffset[slot];
        if (v < 0) {
            record[at] = char(0xFF);
            record[at + 1] = char(0xFF);
        } else {
            // Row 20 in slot XB is written as 00 14 at offsets 80 and 81.
            record[at] = char((v / 256) & 0xFF);
            record[at + 1] = char(v % 256);
        }
    }
    return record;
}

void PadPresetClass::Pad_Add(const QByteArray& record)
{
    if (record.size() < RECORD_BYTES)
        return;
    // Only trailing zeros are cut, so a zero inside the name survives. An all-zero name ends with
    // last at -1 and becomes an empty string.
    int last = NAME_BYTES - 1;
    while (last >= 0 && record.at(last) == '\0')
        --last;
    Preset preset;
    preset.name = QString::fromLatin1(record.left(last + 1));
    for (Slot slot : {XA, XB, YA, YB}) {
        const int at = kOffset[slot];
        // The unsigned casts keep bytes from 80 up from turning negative where char is signed. FF
        // FF becomes 65535, which ParameterRow turns into -1 unless the model has such a row.
        const long long v = (static_cast<unsigned char>(record.at(at)) << 8) | static_cast<unsigned char>(record.at(at + 1));
        preset.rows[slot] = ParameterRow(v);
    }
    presets_.push_back(preset);
    // Must follow the push_back, as Size then gives the new preset's index.
    Cur_Pad = Size();
}

long long PadPresetClass::ParameterRow(long long row) const
{
    // GenUsablePar_Count itself is accepted, so the table size is tested too; byteOf relies on
    // that when it indexes GenPar_Inx.
    return row >= 0 && row <= GPC.GenUsablePar_Count && row < static_cast<long long>(GPC.GenPar_Inx.size()) ? row : -1;
}

bool PadPresetClass::hasCurrent() const
{
    return Cur_Pad >= 0 && Cur_Pad < static_cast<long long>(presets_.size());
}

long long PadPresetClass::row(Slot slot) const
{
    return hasCurrent() ? presets_[size_t(Cur_Pad)].rows[slot] : -1;
}

void PadPresetClass::setRow(Slot slot, long long row)
{
    if (hasCurrent())
        presets_[size_t(Cur_Pad)].rows[slot] = row;
}

long long PadPresetClass::byteOf(Slot slot) const
{
    // A row that drives no parameter of this model stands for none.
    const long long r = ParameterRow(row(slot));
    return r < 0 ? -1 : GPC.GenPar_Inx[size_t(r)];
}

long long PadPresetClass::Par_Pad_XA() const { return byteOf(XA); }
long long PadPresetClass::Par_Pad_XB() const { return byteOf(XB); }
long long PadPresetClass::Par_Pad_YA() const { return byteOf(YA); }
long long PadPresetClass::Par_Pad_YB() const { return byteOf(YB); }

QString PadPresetClass::get_Pad_Name() const
{
    return hasCurrent() ? presets_[size_t(Cur_Pad)].name : QString();
}

// These return the stored row even when the model has no such parameter, where the Par_Pad getters
// give -1.
long long PadPresetClass::get_Pad_XA() const { return row(XA); }
long long PadPresetClass::get_Pad_XB() const { return row(XB); }
long long PadPresetClass::get_Pad_YA() const { return row(YA); }
long long PadPresetClass::get_Pad_YB() const { return row(YB); }
void PadPresetClass::set_Pad_XA(long long r) { setRow(XA, r); }
void PadPresetClass::set_Pad_XB(long long r) { setRow(XB, r); }
void PadPresetClass::set_Pad_YA(long long r) { setRow(YA, r); }
void PadPresetClass::set_Pad_YB(long long r) { setRow(YB, r); }

long long PadPresetClass::SlotRow(int slot) const
{
    // The range is tested before the cast because the slot indexes a four-entry array directly.
    return slot >= XA && slot <= YB ? row(Slot(slot)) : -1;
}

void PadPresetClass::SetSlotRow(int slot, long long r)
{
    if (slot >= XA && slot <= YB)
        setRow(Slot(slot), r);
}

void PadPresetClass::set_CurPad(long long index)
{
    // Stored unchecked; hasCurrent tests it at each use.
    Cur_Pad = index;
}
