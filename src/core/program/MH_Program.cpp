#include "core/program/MH_Program.h"

#include "core/base/Formats.h"
#include "core/base/Model.h"
#include "core/midi/ZOR_Zip.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/program/ProgramRows.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <optional>

namespace {

const ProgramLayout::Layout& layout()
{
    return ProgramLayout::OfBlock(ModuleNew::ZUVOV_MODEL);
}

// A plain starting sound for a layout: both oscillators on sawtooth, the filter
// open, the amplifier gated at full sustain, every signed amount at its middle
// (no modulation), the sequencer and arpeggiator off, tempo 120.
QByteArray builtInProgram(bool desktopLayout)
{
    QByteArray b(MH_Program::BLOCK_SIZE, '\0');
    auto set = [&](int i, int v) { b[i] = char(v); };
    for (int osc : {0, 6}) {
        set(osc + 0, 24); // C2
        set(osc + 1, 50); // fine tune 0
        set(osc + 2, 1);  // sawtooth
        set(osc + 4, 1);  // keyboard on
    }
    set(15, 2);   // pitch-bend range
    set(20, 164); // filter fully open
    set(24, 1);   // 4 pole
    set(25, 127); // filter envelope amount 0
    set(33, 127); // VCA envelope amount
    set(38, 127); // VCA sustain
    if (desktopLayout) {
        set(17, 64);  // oscillator mix
        set(40, 120); // volume
        set(62, 127); // envelope 3 amount
        for (int i : {71, 74, 77, 80, 82, 84, 86, 88, 90})
            set(i, 127); // modulation and controller amounts 0
        set(92, 60);  // play switch note
        set(93, 100); // play switch velocity
        set(95, 120); // tempo
        set(96, 2);   // eighth notes
    } else {
        set(16, 64);  // oscillator mix
        set(41, 120); // volume
        set(63, 127); // envelope 3 amount 0
        for (int i : {72, 75, 78, 81, 83, 85, 87, 89, 91})
            set(i, 127);
        set(96, 60);
        set(97, 100);
        set(101, 120);
        set(102, 2);
    }
    const QByteArray name("Init Program    ");
    for (int i = 0; i < MH_Program::NAME_LENGTH; ++i)
        b[MH_Program::NAME_OFFSET + i] = name[i];
    return b;
}

MH_Program::Bundle& bundle()
{
    static MH_Program::Bundle installed;
    return installed;
}

// An initial-program resource as its installed accessor reads it; empty, as a
// missing file reads, without one.
QByteArray resource(const std::function<QByteArray()>& accessor)
{
    return accessor ? accessor() : QByteArray();
}

// Each resource is read once per run, so its program is unpacked once too.
std::optional<QByteArray>& desktopProgram()
{
    static std::optional<QByteArray> program;
    return program;
}

std::optional<QByteArray>& keyboardProgram()
{
    static std::optional<QByteArray> program;
    return program;
}

// The program unpacked from an initial-program resource, or nothing when the
// resource does not hold one.
std::optional<QByteArray> fromResource(const QByteArray& resource)
{
    // The packed program starts at the resource's sixth byte.
    QByteArray block = ZOR_Zip::UnPackData(resource.mid(5, ZOR_Zip::PACKED_SIZE));
    if (block.size() != MH_Program::BLOCK_SIZE)
        return std::nullopt;
    return block;
}

} // namespace

void MH_Program::ResetForTest()
{
    desktopProgram().reset();
    keyboardProgram().reset();
}

QByteArray MH_Program::InitialProgram(long long model)
{
    if (model == ModuleNew::MODEL_DESKTOP) {
        std::optional<QByteArray>& program = desktopProgram();
        if (!program)
            program = fromResource(resource(bundle().InitialProgramDK)).value_or(builtInProgram(true));
        return *program;
    }
    if (model == ModuleNew::MODEL_KEYBOARD || model == ModuleNew::MODEL_X4) {
        std::optional<QByteArray>& program = keyboardProgram();
        if (!program)
            program = fromResource(resource(bundle().InitialProgramKB)).value_or(builtInProgram(false));
        return *program;
    }
    QByteArray zeros(BLOCK_SIZE, '\0');
    zeros.replace(NAME_OFFSET, NAME_LENGTH, QByteArray(NAME_LENGTH, ' '));
    return zeros;
}

MH_Program::Bundle& MH_Program::Hooks()
{
    return bundle();
}

MH_Program::MH_Program()
{
    install(QByteArray(), false);
}

void MH_Program::install(QByteArray bytes, bool whole)
{
    if (bytes.size() != BLOCK_SIZE) {
        whole = false;
        if (bytes.size() > BLOCK_SIZE)
            bytes.truncate(BLOCK_SIZE);
        else
            bytes.append(InitialProgram(ModuleNew::ZUVOV_MODEL).mid(bytes.size()));
    }
    Data = std::make_shared<QByteArray>(std::move(bytes));
    if (whole)
        partial_.reset();
    else
        partial_ = Data;
}

bool MH_Program::whole() const
{
    return Data && Data->size() == BLOCK_SIZE && Data != partial_;
}

int MH_Program::byteAt(int i) const
{
    if (!Data || i < 0 || i >= Data->size())
        return 0;
    return static_cast<unsigned char>(Data->at(i));
}

QByteArray MH_Program::Name() const
{
    return Data ? Data->mid(NAME_OFFSET, NAME_LENGTH) : QByteArray();
}

void MH_Program::SetName(const QByteArray& text)
{
    normalise();
    // In place: every holder of this block sees the new name.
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
    // A new block: whoever still holds the old one keeps the old category.
    normalise();
    const bool wasWhole = whole();
    QByteArray block = GetData();
    block[CATEGORY_OFFSET] = char(category & 0xFF);
    install(block, wasWhole);
}

QString MH_Program::Category() const
{
    // A category byte from a file or the instrument may be out of range.
    long long cat = Cat();
    if (cat < 0 || cat >= Categories::COUNT)
        cat = 0;
    return Categories::Name(cat);
}

QByteArray MH_Program::Sequence1() const
{
    return Data ? Data->mid(SEQUENCE_OFFSET, 64) : QByteArray();
}

QByteArray MH_Program::Sequence2() const
{
    // A second layer that a 256-byte block does not have.
    return Data ? Data->mid(320, 64) : QByteArray();
}

long long MH_Program::BPM() const
{
    return byteAt(int(layout().tempo));
}

long long MH_Program::ClockDiv1() const
{
    return byteAt(int(layout().clockDivide));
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
    for (int i = 0; i <= 116 && i < Data->size(); ++i)
        (*Data)[i] = block.at(i);
}

int MH_Program::ArpOffset()
{
    // The arpeggiator mode, not its on/off byte.
    return int(layout().arpeggiatorMode);
}

bool MH_Program::Arp_ON() const
{
    return byteAt(ArpOffset()) > 0;
}

bool MH_Program::is_Unison() const
{
    return false;
}

QByteArray MH_Program::trimName() const
{
    return Name().trimmed();
}

void MH_Program::normalise()
{
    // A block someone put in directly with another size is completed too.
    if (!Data || Data->size() != BLOCK_SIZE)
        install(Data ? *Data : QByteArray(), false);
}

bool MH_Program::OK()
{
    normalise();
    return whole();
}

QByteArray MH_Program::GetData() const
{
    return Data ? QByteArray(Data->constData(), Data->size()) : QByteArray();
}

void MH_Program::SetData(const QByteArray& block)
{
    install(QByteArray(block.constData(), block.size()), true);
}

void MH_Program::CopyFrom(const MH_Program& source)
{
    install(source.GetData(), source.whole());
}

void MH_Program::INITIALIZE()
{
    const long long model = ModuleNew::ZUVOV_MODEL;
    if (model != ModuleNew::MODEL_DESKTOP && model != ModuleNew::MODEL_KEYBOARD && model != ModuleNew::MODEL_X4)
        return;
    install(InitialProgram(model), true);
}

void MH_Program::SetSyxdata(const QByteArray& message)
{
    if (message.size() == 300)
        UnPackR(message);
    else if (message.size() == 298)
        UnPackE(message);
}

void MH_Program::UnPackR(const QByteArray& message)
{
    install(ZOR_Zip::UnPackData(message.mid(6, ZOR_Zip::PACKED_SIZE)), true);
}

void MH_Program::UnPackE(const QByteArray& message)
{
    install(ZOR_Zip::UnPackData(message.mid(4, ZOR_Zip::PACKED_SIZE)), true);
}

void MH_Program::UnPackR_incomplete(const QByteArray& block)
{
    // The packed bytes the message lacks count as zeros.
    UnPackR(block + QByteArray(298, '\0'));
}

void MH_Program::sendEdit()
{
    ZZZZZ::Send_Edit_Program(*this, true);
}

QString MH_Program::Transmit(long long bank, long long program)
{
    ZZZZZ::Send_Write_Program(*this, bank, program);
    return new_sup_module::FormatBank(bank) + QLatin1Char(' ') + QString::number(program + 1) + QLatin1Char(' ')
         + QString::fromLatin1(Name());
}

// ---------------------------------------------------------------------------
// Program list rows

namespace {

void drawRow(const MH_Program& p, ProgramRows::Form form, bool selected, long long bank, long long program,
             QPainter& g, const QSizeF& cell, long long rightInset)
{
    const ProgramRows::Pictures pictures{bundle().Strip, bundle().SmallStrip, bundle().SendArrow};
    const QByteArrayView block = p.Data ? QByteArrayView(*p.Data) : QByteArrayView();
    ProgramRows::PaintStrip(g, ProgramRows::BANK_ROWS, pictures, form, block, ProgramSlot{bank, program}, selected,
                            static_cast<int>(cell.width()), static_cast<int>(cell.height()), rightInset);
}

} // namespace

void MH_Program::ROW_DRAW_exp(bool selected, long long bank, long long program, QPainter& g, const QSizeF& cell,
                              long long rightInset)
{
    drawRow(*this, ProgramRows::Form::Expanded, selected, bank, program, g, cell, rightInset);
}

void MH_Program::ROW_DRAW_ncat(bool selected, long long bank, long long program, QPainter& g, const QSizeF& cell)
{
    drawRow(*this, ProgramRows::Form::NamesAndCategory, selected, bank, program, g, cell, 0);
}

void MH_Program::ROW_DRAW_nn(bool selected, long long bank, long long program, QPainter& g, const QSizeF& cell)
{
    drawRow(*this, ProgramRows::Form::NameOnly, selected, bank, program, g, cell, 0);
}
