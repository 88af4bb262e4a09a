// The generator preset files and the parent record.

#include "core/generators/GeneratParClass.h"

#include "core/app/App.h"
#include "core/app/NewRejModule.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr int BUTSET_AT = 1000;
constexpr int PADSET_AT = 2000;
constexpr int MOMDAD_AT = 2100;
constexpr int WHOLE_FILE = 2100;
constexpr int WITH_MOMDAD = 2200;
constexpr int LEDS_RESTORED = 121; // LED bytes 0-120

QString fileName(long long instance)
{
    if (instance == 77)
        return QStringLiteral("soundGen.prfn");
    if (instance == 88)
        return QStringLiteral("soundMorph.prfn");
    return QString();
}

// The preset files found in this run there but not readable as a preset
// file: the user is told once, and each is kept beside itself before it is
// first replaced, so that what it holds is not lost under the defaults.
QSet<QString>& toldUnreadable()
{
    static QSet<QString> names;
    return names;
}
QSet<QString>& toKeepAside()
{
    static QSet<QString> names;
    return names;
}

void unreadable(long long instance, const QString& name)
{
    if (toldUnreadable().contains(name))
        return;
    toldUnreadable().insert(name);
    toKeepAside().insert(name);
    const QString pane = instance == 77 ? QStringLiteral("genetics") : QStringLiteral("morpher");
    NewRejModule::TellUnreadable(QStringLiteral("The ") + pane + QStringLiteral(" pane's preset file could not be read, "
                                                                            "so the pane starts without the exclusions "
                                                                            "and the pad choices it kept."),
                                 QStringLiteral("the ") + pane + QStringLiteral(" pane's presets are next saved"),
                                 App::path_Preferences() + name);
}

// The block at exactly its size, so that the file's layout never shifts.
QByteArray sized(const QByteArray& block, int size)
{
    return block.leftJustified(size, '\0', true);
}

// Copies count bytes of the file from `from` into the block from its start,
// never past either end.
void restore(QByteArray& block, const QByteArray& file, int from, long long count)
{
    const long long n = std::min<long long>({count, block.size(), file.size() - from});
    for (long long i = 0; i < n; ++i)
        block[int(i)] = file.at(int(from + i));
}

} // namespace

bool GeneratParClass::File_Save_Instance(long long instance)
{
    const QString name = fileName(instance);
    if (name.isEmpty())
        return false;
    if (toKeepAside().contains(name)) {
        if (!NewRejModule::KeepUnreadable(App::path_Preferences() + name))
            return false;
        toKeepAside().remove(name);
    }
    return App::Preference_File_Save_Bin(name, sized(GF_FILTER, FILTER_BYTES) + sized(GF_BUTSET, BUTSET_BYTES) +
                                            sized(GF_PADSET, PADSET_BYTES));
}

bool GeneratParClass::File_Load_Instance(long long instance)
{
    const QString name = fileName(instance);
    if (name.isEmpty())
        return false;
    const std::optional<QByteArray> file = App::Preference_File_Load_Bin(name);
    // No file, or an empty one, holds nothing to keep.
    if (file && file->isEmpty())
        return false;
    // Every file the system writes is whole, and holds only 0 and 1 in the
    // filters and the LEDs; any other is refused whole rather than read past
    // its end or taken for settings.
    if (!file || file->size() < WHOLE_FILE
        || std::any_of(file->cbegin(), file->cbegin() + PADSET_AT, [](char c) { return c != 0 && c != 1; })) {
        unreadable(instance, name);
        return false;
    }
    toKeepAside().remove(name); // what is there now is read, and may be replaced
    restore(GF_FILTER, *file, 0, GenPar_Count + 1);
    restore(GF_BUTSET, *file, BUTSET_AT, LEDS_RESTORED);
    restore(GF_PADSET, *file, PADSET_AT, PADSET_BYTES);
    if (file->size() < WITH_MOMDAD)
        default_MOMDAD(instance);
    else
        restore(GF_MOMDAD, *file, MOMDAD_AT, MOMDAD_BYTES);
    return true;
}

void GeneratParClass::default_MOMDAD(long long)
{
    // The parent record keeps what it holds.
}

long long GeneratParClass::momdad(int offset) const
{
    return offset < GF_MOMDAD.size() ? (unsigned char)GF_MOMDAD.at(offset) : 0;
}

bool GeneratParClass::setMomdad(long long instance, std::initializer_list<std::pair<int, long long>> fields)
{
    if (instance == 0)
        return false;
    GF_MOMDAD = sized(GF_MOMDAD, MOMDAD_BYTES);
    GF_MOMDAD[99] = char(instance & 0xFF);
    for (const auto& [offset, value] : fields)
        GF_MOMDAD[offset] = char(value & 0xFF);
    return true;
}

long long GeneratParClass::get_MOMDAD_BN_dad() const { return momdad(70); }
long long GeneratParClass::get_MOMDAD_BN_mom() const { return momdad(60); }
long long GeneratParClass::get_MOMDAD_fun() const { return momdad(80); }
long long GeneratParClass::get_MOMDAD_perc() const { return momdad(90); }
long long GeneratParClass::get_MOMDAD_PR_dad() const { return momdad(71); }
long long GeneratParClass::get_MOMDAD_PR_mom() const { return momdad(61); }

QString GeneratParClass::get_MOMDAD_name() const
{
    if (GF_MOMDAD.size() < MOMDAD_BYTES)
        return QString();
    int last = 59;
    while (last >= 0 && GF_MOMDAD.at(last) == 0)
        --last;
    // Zeros before the last byte stay in the name.
    return QString::fromLatin1(GF_MOMDAD.constData(), last + 1);
}

void GeneratParClass::set_MOMDAD_name(long long instance, const QString& name)
{
    if (!setMomdad(instance, {}))
        return;
    const QByteArray bytes = name.toLatin1().left(60);
    for (int i = 0; i < 60; ++i)
        GF_MOMDAD[i] = i < bytes.size() ? bytes.at(i) : '\0';
}

void GeneratParClass::set_MOMDAD_mom(long long instance, long long bank, long long program)
{
    setMomdad(instance, {{60, bank}, {61, program}});
}

void GeneratParClass::set_MOMDAD_dad(long long instance, long long bank, long long program)
{
    setMomdad(instance, {{70, bank}, {71, program}});
}

void GeneratParClass::set_MOMDAD_fun(long long instance, long long function)
{
    setMomdad(instance, {{80, function}});
}

void GeneratParClass::set_MOMDAD_perc(long long instance, long long percentage)
{
    setMomdad(instance, {{90, percentage}});
}

void GeneratParClass::set_MOMDAD(long long instance, const QString& name, long long bankMom, long long programMom,
                                 long long bankDad, long long programDad, long long function, long long percentage)
{
    if (instance == 0)
        return;
    set_MOMDAD_name(instance, name);
    setMomdad(instance, {{60, bankMom}, {61, programMom}, {70, bankDad}, {71, programDad}, {80, function},
                         {90, percentage}});
}

void GeneratParClass::ResetForTest()
{
    toldUnreadable().clear();
    toKeepAside().clear();
}
