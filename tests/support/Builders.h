#pragma once
// The test data every folder makes alike: 256-byte program blocks whose bytes
// tell them apart, library records, the program and edit-buffer dumps an
// instrument sends, and banks of recognisable programs.

#include "core/program/MH_Program.h"

#include <QByteArray>

#include <functional>

// "F0 01 25" -> the three bytes.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray filled(int size, int value)
{
    return QByteArray(size, char(value));
}

namespace build {

// A 256-byte program block: a fill or a pattern, then named, filed under a
// category and given other bytes of its own.
class Block {
public:
    // Every byte the same.
    static Block filled(int byte);
    // Byte i is (seed + step * i) mod modulo.
    static Block pattern(int seed, int step = 1, int modulo = 256);
    // Program `program` of bank `bank` as the simulated instrument and bank
    // memory hold it: named "SIM b-ppp", filed under program mod 32.
    static Block recognisable(int bank, int program);

    // The name in bytes 184-199, blank-padded and cut to 16.
    Block& name(const QByteArray& name);
    // The category in byte 117.
    Block& category(int category);
    Block& set(int index, int value);

    operator QByteArray() const { return bytes_; }
    QByteArray bytes() const { return bytes_; }
    MH_Program program() const;

private:
    explicit Block(QByteArray bytes) : bytes_(std::move(bytes)) {}
    QByteArray bytes_;
};

// A recognisable program block (see Block::recognisable).
QByteArray recognisable(int bank, int program);

// A library record told apart by its seed: byte i is (31 * seed + i) mod 256,
// filed under `category`, named `name`.
QByteArray record(int seed, int category, const QByteArray& name = "Rec");
// A library record of the window tests: 256 bytes of 05 named like "Bass 3"
// and filed under `category`.
QByteArray bassRecord(int n, int category);

// The 128 recognisable programs of bank `bank`, one block after another.
QByteArray bank(int bank);
// Fills bank memory's first `banks` banks with block(bank, program).
void fillBankMemory(const std::function<QByteArray(int bank, int program)>& block, int banks);
// Fills every bank of bank memory with recognisable programs.
void fillBankMemory();

// The instrument's program dump: F0, maker, device, 02, bank, program, the
// packed block, F7 (300 bytes). 0x25 is the Desktop, 0x27 the Keyboard.
QByteArray programDump(const QByteArray& block, int device, int bank = 0, int program = 0, int maker = 0x01);
// Its edit-buffer dump: F0 01 device 03, the packed block, F7 (298 bytes).
QByteArray editDump(const QByteArray& block, int device = 0x25);

} // namespace build
