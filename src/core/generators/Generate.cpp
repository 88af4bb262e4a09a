// Breeding and morphing on a generator model: the parents and the two
// programs are checked before anything is made, then the model's rows and
// filters pick the bytes the arithmetic of Breeding works on.

#include "core/generators/Breeding.h"
#include "core/generators/GeneratParClass.h"

#include "core/base/Formats.h"
#include "core/program/MH_Program.h"
#include "core/sequencer/Seq_Module.h"
#include "platform/Dialogs.h"

#include <optional>

namespace Module_GenSupport {

// Each run puts new program objects into the slots instead of editing the old ones, so a
// ProgramRef held elsewhere keeps its earlier program.
std::array<ProgramRef, 128> MW_Kid;
std::array<ProgramRef, 128> Morphers;

} // namespace Module_GenSupport

namespace {

Breeding::Bytes bytesOf(const MH_Program& program)
{
    Breeding::Bytes out{};
    for (int b = 0; b < int(out.size()); ++b)
        out[size_t(b)] = std::uint8_t(program.byteAt(b));
    return out;
}

// The byte array is copied into the new program, which therefore does not depend on the lifetime
// of the Breeding result.
ProgramRef programOf(const Breeding::Bytes& bytes)
{
    auto program = std::make_shared<MH_Program>();
    program->SetData(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
    return program;
}

// A parent's bytes, or nothing after telling the user why not.
std::optional<Breeding::Bytes> parent(int number, long long bank, long long program)
{
    using Declaration_Module::ZUV_PROG;
    // The bank is tested first, so an empty bank list never gets as far as reading ZUV_PROG[0].
    // The first bank's length serves as the limit for every bank.
    if (bank < 0 || bank >= (long long)ZUV_PROG.size() || program < 0 ||
        program >= (long long)ZUV_PROG[0].size()) {
        // Bank and program are shown counted from 1, so bank 0, program 128 is reported as bank 1,
        // program 129.
        Dialogs::MsgBox(QStringLiteral("Parent %1 (bank %2, program %3) is outside bank memory.")
                            .arg(number)
                            .arg(bank + 1)
                            .arg(program + 1));
        return std::nullopt;
    }
    const ProgramRef& slot = ZUV_PROG[size_t(bank)][size_t(program)];
    if (!slot || !slot->Data) {
        Dialogs::MsgBox(QStringLiteral("Parent %1 (%2) holds no program.").arg(number).arg(Module_GenSupport::FormatPrg(bank, program)));
        return std::nullopt;
    }
    return bytesOf(*slot);
}

} // namespace

std::vector<long long> GeneratParClass::bytesTakingPart() const
{
    std::vector<long long> bytes;
    // Both bounds are needed: without a table GenPar_Count is 0, the same as for one row, while
    // GenPar_Inx is empty. The count reaches past the parameter rows, so the name characters take
    // part too unless they are filtered out.
    for (long long j = 0; j <= GenPar_Count && j < (long long)GenPar_Inx.size(); ++j)
        if (RowTakesPart(j))
            bytes.push_back(GenPar_Inx[size_t(j)]);
    return bytes;
}

// Both parents are copied out before any slot of MW_Kid is written, so a refused parent leaves the
// last generation whole. A refused first parent ends the call before the second is looked at,
// which gives one message at a time.
bool GeneratParClass::Generate_p8(long long function, long long bank1, long long program1, long long bank2,
                                  long long program2)
{
    const std::optional<Breeding::Bytes> p1 = parent(1, bank1, program1);
    if (!p1)
        return false;
    const std::optional<Breeding::Bytes> p2 = parent(2, bank2, program2);
    if (!p2)
        return false;
    const auto kids = Breeding::Offspring(function, *p1, *p2, bytesTakingPart(), Breeding::Ranges::FromDescriptors(),
                                          Seq_Module::Random());
    for (size_t i = 0; i < kids.size(); ++i)
        Module_GenSupport::MW_Kid[i] = programOf(kids[i]);
    return true;
}

bool GeneratParClass::Morph_Function()
{
    // The reference is tested before its Data, as an unset program has none to ask for.
    for (const auto& [program, name] : {std::pair{&MOM_Z12, "A"}, std::pair{&DAD_Z12, "B"}})
        if (!*program || !(*program)->Data) {
            Dialogs::MsgBox(QStringLiteral("Program %1 holds no program.").arg(QLatin1String(name)));
            return false;
        }
    // Until the filter panel has listed its rows no row takes part.
    const std::vector<long long> bytes = LAY_F[0] ? bytesTakingPart() : std::vector<long long>();
    // With no bytes listed all 101 steps are copies of A, yet Morphers is still refilled and the
    // call succeeds.
    const auto steps =
        Breeding::MorphSteps(bytesOf(*MOM_Z12), bytesOf(*DAD_Z12), bytes, Breeding::Ranges::FromDescriptors());
    for (size_t s = 0; s < steps.size(); ++s)
        Module_GenSupport::Morphers[s] = programOf(steps[s]);
    return true;
}
