#include "core/app/MH_FileTypes.h"

#include <array>

namespace MH_FileTypes {

namespace {

enum Index {
    ZorM_p, DsM_m, ZorM_b, DsM_l, ZorM_s, ZorSyx, ZuvovData, ProgramsM_L, Collection, Banks, Count
};

struct Store {
    std::array<FileType, Count> types;
    QList<const FileType*> all;
};

Store* g_store = nullptr;

Store& store()
{
    _Initialize();
    return *g_store;
}

FileType make(const char* name, const char* extensions, const char* creator)
{
    FileType t;
    t.Name = QString::fromLatin1(name);
    t.Extensions = QString::fromLatin1(extensions);
    t.MacCreator = QString::fromLatin1(creator);
    t.Imported = true;
    return t;
}

} // namespace

QStringList FileType::extensionList() const
{
    return Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString FileType::patterns() const
{
    QStringList out;
    for (const QString& ext : extensionList())
        out << QLatin1Char('*') + ext;
    return out.join(QLatin1Char(' '));
}

QString FileType::filter() const
{
    return Name + QStringLiteral(" (") + patterns() + QLatin1Char(')');
}

bool FileType::offers(const QString& fileName) const
{
    for (const QString& ext : extensionList())
        if (fileName.endsWith(ext, Qt::CaseInsensitive))
            return true;
    return false;
}

QString Join(const QList<const FileType*>& types)
{
    if (types.size() == 1)
        return types.first()->filter();
    QStringList names;
    QStringList patterns;
    for (const FileType* t : types) {
        names << t->Name;
        for (const QString& ext : t->extensionList()) {
            const QString pattern = QLatin1Char('*') + ext;
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return names.join(QStringLiteral(", ")) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
         + QLatin1Char(')');
}

bool JoinOffers(const QList<const FileType*>& types, const QString& fileName)
{
    for (const FileType* t : types)
        if (t->offers(fileName))
            return true;
    return false;
}

void _Initialize()
{
    if (g_store)
        return;
    static Store built;
    g_store = &built;
    auto& t = g_store->types;
    t[ZorM_p] = make("Zuvov Program", ".m_p;.syx", "");
    t[DsM_m] = make("Zuvov Main Settings", ".m_m", "");
    t[ZorM_b] = make("Zuvov Program Bank", ".m_b;.syx", "");
    t[DsM_l] = make("Zuvov Program Library", ".m_l", "QX00");
    t[ZorM_s] = make("Sequence Templates", ".m_s", "QX01");
    t[ZorSyx] = make("Raw Sysex Data", ".syx", "QX01");
    t[ZuvovData] = make("Zuvov All Banks Data", ".zuv", "");
    t[ProgramsM_L] = make("Zuvov Programs", ".m_l;.m_b;.m_p;.syx", "");
    t[Collection] = make("Zuvov Bank Collection", ".zuvov_banks", "");
    t[Banks] = make("Zuvov Banks", ".syx;.m_b", "");
    for (const FileType& type : t)
        g_store->all.append(&type);
}

const QList<const FileType*>& pAllFileTypes()
{
    return store().all;
}

const FileType& ApplicationZorM_p() { return store().types[ZorM_p]; }
const FileType& ApplicationDsM_m() { return store().types[DsM_m]; }
const FileType& ApplicationZorM_b() { return store().types[ZorM_b]; }
const FileType& ApplicationDsM_l() { return store().types[DsM_l]; }
const FileType& ApplicationZorM_s() { return store().types[ZorM_s]; }
const FileType& ApplicationZorSyx() { return store().types[ZorSyx]; }
const FileType& ApplicationZuvovData() { return store().types[ZuvovData]; }
const FileType& ZuvovProgramsM_L() { return store().types[ProgramsM_L]; }
const FileType& BankCollection() { return store().types[Collection]; }
const FileType& ZuvovBanks() { return store().types[Banks]; }

} // namespace MH_FileTypes
