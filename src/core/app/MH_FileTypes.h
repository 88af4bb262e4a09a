#pragma once
// The file types that the open and save dialogs offer: each has a display
// name (also the words of the dispatcher's dialog titles) and a list of
// extensions; its filter form offers only files ending in one of them.
// Built once at start-up and constant afterwards.

#include <QList>
#include <QString>
#include <QStringList>

namespace MH_FileTypes {

struct FileType {
    QString Name;
    QString Extensions; // each with its dot, separated by ";" (".m_b;.syx")
    QString MacType;    // kept with the type; no meaning on this platform
    QString MacCreator;
    QString MIMEType;
    QString ConformsTo;
    bool Imported = true;

    // The extensions in their order.
    QStringList extensionList() const;
    // Name patterns for the dialogs' filters ("*.m_b *.syx").
    QString patterns() const;
    // The dialog filter of this type alone: "Zuvov Program Bank (*.m_b *.syx)".
    QString filter() const;
    // Whether a dialog with this type as filter offers the file (letter case ignored).
    bool offers(const QString& fileName) const;
};

// One filter that offers whatever any of the types offers.
QString Join(const QList<const FileType*>& types);
// Whether a joined set of types offers the file.
bool JoinOffers(const QList<const FileType*>& types, const QString& fileName);

// Builds the ten types; later calls change nothing.
void _Initialize();

// Every type in the order of building.
const QList<const FileType*>& pAllFileTypes();

const FileType& ApplicationZorM_p();    // "Zuvov Program"
const FileType& ApplicationDsM_m();     // "Zuvov Main Settings"
const FileType& ApplicationZorM_b();    // "Zuvov Program Bank"
const FileType& ApplicationDsM_l();     // "Zuvov Program Library"
const FileType& ApplicationZorM_s();    // "Sequence Templates"
const FileType& ApplicationZorSyx();    // "Raw Sysex Data"
const FileType& ApplicationZuvovData(); // "Zuvov All Banks Data"
const FileType& ZuvovProgramsM_L();     // "Zuvov Programs"
const FileType& BankCollection();       // "Zuvov Bank Collection"
const FileType& ZuvovBanks();           // "Zuvov Banks"

} // namespace MH_FileTypes
