/*
 * Makes deterministic program blocks for tests and wraps or stores them. A factory fills all the
 * bytes, then chained setters overwrite some in place, so the fill must come first. The finished
 * block converts to a byte array, which the dump builders frame as MIDI messages and the bank
 * filler loads into program objects.
 */
#include "support/Builders.h"

#include "core/midi/ZOR_Zip.h"
#include "core/program/Declaration_Module.h"

#include <QString>

namespace build {

Block Block::filled(int byte)
{
    return Block(QByteArray(MH_Program::BLOCK_SIZE, char(byte)));
}

Block Block::pattern(int seed, int step, int modulo)
{
    // The modulo must not be zero; above 256, only the low byte of each result is kept.
    QByteArray b(MH_Program::BLOCK_SIZE, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(((seed + step * i) % modulo) & 0xFF);
    return Block(b);
}

Block Block::recognisable(int bank, int program)
{
    // Bank 1, program 2 gives seed 37, so the bytes start 37, 44, 51; the category is 2 and the
    // name "SIM 1-002".
    return pattern(bank * 31 + program * 3, 7)
        .category(program % 32)
        .name(QStringLiteral("SIM %1-%2").arg(bank).arg(program, 3, 10, QLatin1Char('0')).toLatin1());
}

Block& Block::name(const QByteArray& name)
{
    // Padding or cutting to exactly 16 bytes keeps the block's size and the offsets after the name
    // unchanged.
    bytes_.replace(MH_Program::NAME_OFFSET, 16, name.leftJustified(16, ' ', true));
    return *this;
}

Block& Block::category(int category)
{
    return set(MH_Program::CATEGORY_OFFSET, category);
}

Block& Block::set(int index, int value)
{
    bytes_[index] = char(value);
    return *this;
}

MH_Program Block::program() const
{
    MH_Program p;
    p.SetData(bytes_);
    return p;
}

QByteArray recognisable(int bank, int program)
{
    return Block::recognisable(bank, program);
}

QByteArray record(int seed, int category, const QByteArray& name)
{
    return Block::pattern(seed * 31).category(category).name(name);
}

QByteArray bassRecord(int n, int category)
{
    return Block::filled(0x05).name(QStringLiteral("Bass %1").arg(n).toLatin1()).category(category);
}

QByteArray bank(int bank)
{
    QByteArray out;
    for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p)
        out += recognisable(bank, p);
    return out;
}

void fillBankMemory(const std::function<QByteArray(int bank, int program)>& block, int banks)
{
    for (int b = 0; b < banks; ++b)
        for (int p = 0; p < Declaration_Module::PROGRAMS_PER_BANK; ++p) {
            // Each slot gets its own object, so changing one program leaves the others alone.
            auto program = std::make_shared<MH_Program>();
            program->SetData(block(b, p));
            Declaration_Module::ZUV_PROG[b][p] = program;
        }
}

void fillBankMemory()
{
    fillBankMemory(&recognisable, Declaration_Module::BANK_SLOTS);
}

QByteArray programDump(const QByteArray& block, int device, int bank, int program, int maker)
{
    QByteArray m;
    m.append(char(0xF0)).append(char(maker)).append(char(device)).append(char(0x02));
    // Bank and program go in unpacked, so they must stay within 0 to 127, the range of MIDI data
    // bytes.
    m.append(char(bank)).append(char(program));
    m.append(ZOR_Zip::PackData(block));
    m.append(char(0xF7));
    return m;
}

QByteArray editDump(const QByteArray& block, int device)
{
    QByteArray m;
    m.append(char(0xF0)).append(char(0x01)).append(char(device)).append(char(0x03));
    m.append(ZOR_Zip::PackData(block));
    m.append(char(0xF7));
    return m;
}

} // namespace build
