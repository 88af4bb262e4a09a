/*
 * Reads and changes the fields of a program at fixed offsets in its block, and gives zero or empty
 * bytes where there is no block. SetName and SetLayerA write in place, so other holders of the
 * block see the change; SetCat and SetData install a new block and leave the others as they were.
 * Incoming messages are told apart by size, unpacked and stored through SetData.
 */
#include "program/MH_Program.h"

#include "midi/ZOR_Zip.h"
#include "midi/ZZZZZ.h"
#include "params/ModuleNew.h"

namespace {
bool desktop()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP;
}
} // namespace

int MH_Program::byteAt(int i) const
{
    if (!Data || i < 0 || i >= Data->size())
        return 0;
    // Without the cast, bytes from 128 up would come out negative where char is signed.
    return static_cast<unsigned char>(Data->at(i));
}

QByteArray MH_Program::Name() const
{
    return Data ? Data->mid(NAME_OFFSET, NAME_LENGTH) : QByteArray();
}

void MH_Program::SetName(const QByteArray& text)
{
    if (!Data || Data->size() < NAME_OFFSET + NAME_LENGTH)
        return;
    // The 20 spaces make even an empty name long enough for the loop; a longer name is cut after
    // 16 bytes.
    const QByteArray padded = text + QByteArray(20, ' ');
    for (int i = 0; i < NAME_LENGTH; ++i)
        (*Data)[NAME_OFFSET + i] = padded.at(i);
}

long long MH_Program::Cat() const
{
    return byteAt(CATEGORY_OFFSET);
}

void MH_Program::SetCat(long long category)
{
    if (!Data)
        return;
    QByteArray block = Data->left(CATEGORY_OFFSET);
    block.append(char(category & 0xFF));
    block.append(Data->mid(CATEGORY_OFFSET + 1));
    Data = std::make_shared<QByteArray>(block);
}

QString MH_Program::Category() const
{
    return QString();
}

QByteArray MH_Program::Sequence1() const
{
    return Data ? Data->mid(SEQUENCE_OFFSET, 64) : QByteArray();
}

QByteArray MH_Program::Sequence2() const
{
    return Data ? Data->mid(320, 64) : QByteArray();
}

long long MH_Program::BPM() const
{
    // The desktop model keeps tempo, clock divider and arpeggiator switch at 95 to 97, the other
    // at 101 to 103.
    return byteAt(desktop() ? 95 : 101);
}

long long MH_Program::ClockDiv1() const
{
    return byteAt(desktop() ? 96 : 102);
}

long long MH_Program::ClockDiv2() const
{
    return byteAt(292);
}

QByteArray MH_Program::GetLayerA() const
{
    return Data ? Data->left(200) : QByteArray();
}

void MH_Program::SetLayerA(const QByteArray& block)
{
    if (!Data || block.size() != 200)
        return;
    // Stops before CATEGORY_OFFSET (117), so the program keeps its own category, sequence and name
    // although the caller hands over 200 bytes.
    for (int i = 0; i <= 116 && i < Data->size(); ++i)
        (*Data)[i] = block.at(i);
}

bool MH_Program::Arp_ON() const
{
    return byteAt(desktop() ? 97 : 103) > 0;
}

bool MH_Program::is_Unison() const
{
    return false;
}

QByteArray MH_Program::trimName() const
{
    return Name().trimmed();
}

// Not const: it gives a program without a block an empty one, so Data is never null afterwards.
bool MH_Program::OK()
{
    if (!Data)
        Data = std::make_shared<QByteArray>();
    return Data->size() == BLOCK_SIZE;
}

QByteArray MH_Program::GetData() const
{
    // Copies the bytes themselves, so the result shares no storage with the block.
    return Data ? QByteArray(Data->constData(), Data->size()) : QByteArray();
}

void MH_Program::SetData(const QByteArray& block)
{
    Data = std::make_shared<QByteArray>(block.constData(), block.size());
}

void MH_Program::CopyFrom(const MH_Program& source)
{
    SetData(source.GetData());
}

void MH_Program::INITIALIZE()
{
}

void MH_Program::SetSyxdata(const QByteArray& message)
{
    // The longer form has two more bytes before the packed data, which starts at 6 instead of 4. A
    // message of another size leaves the program unchanged.
    if (message.size() == 300)
        UnPackR(message);
    else if (message.size() == 298)
        UnPackE(message);
}

void MH_Program::UnPackR(const QByteArray& message)
{
    SetData(ZOR_Zip::UnPackData(message.mid(6, ZOR_Zip::PACKED_SIZE)));
}

void MH_Program::UnPackE(const QByteArray& message)
{
    SetData(ZOR_Zip::UnPackData(message.mid(4, ZOR_Zip::PACKED_SIZE)));
}

void MH_Program::UnPackR_incomplete(const QByteArray& block)
{
    if (block.isEmpty()) {
        SetData(QByteArray());
        return;
    }
    // The zeros stand in for what has not arrived: even a one-byte block then has 293 bytes from
    // offset 6 on. This calls UnPackR directly because the padded size would not pass SetSyxdata.
    UnPackR(block + QByteArray(298, '\0'));
}

void MH_Program::Display(bool)
{
}

void MH_Program::sendEdit()
{
    ZZZZZ::Send_Edit_Program(*this, true);
}

QString MH_Program::Transmit(long long bank, long long program)
{
    ZZZZZ::Send_Write_Program(*this, bank, program);
    // Bank and program count from 0 but are shown from A and 1: bank 1, program 9 gives "B 10" and
    // the name.
    return QString(QChar(char16_t(65 + bank))) + QLatin1Char(' ') + QString::number(program + 1)
         + QLatin1Char(' ') + QString::fromLatin1(Name());
}
