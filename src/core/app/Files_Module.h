#pragma once
// The load and save dispatcher: every window that opens or saves one of the
// program's data files names the file kind by a code; the dispatcher shows the
// dialog, reads or writes the whole file and calls the kind's reader or writer.
//
// Kinds: 6 all-banks file, 8 one program bank, 11 one program, 12 sequence
// templates, 13 snapshot load, 14 snapshot save, 15 raw sysex data (the caller
// takes the bytes from FILEMANData); 5, 7, 9 and 10 have a type but little else.

#include "core/app/MH_FileTypes.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Files_Module {

// The bytes of the file last loaded, or last handed to a save.
extern QByteArray FILEMANData;
// The default extension of the kind last prepared (".m_b").
extern QString DefExt;

// Loads a file of the kind through an open dialog and hands it to the kind's
// reader; bank is used by kind 8. name and spare are not used.
void F_LOAD(long long kind, const QString& name, long long bank, long long spare);
// Collects the kind's bytes and saves them through a save dialog suggesting
// name; bank is used by kind 8, text by kinds 9, 11 and 14.
void F_SAVE(long long kind, const QString& name, long long bank, const QByteArray& text);
// Prepares and runs the kind's dialog: mode 1 loads, 2 saves. True when a file
// was chosen (and, when saving, written).
bool SetFileDial(long long kind, long long mode, const QString& name);
// Shows the open (1) or save (2) dialog for a file type; true when a file was
// chosen, its path then in ZOR_FileL_Module::FILEMANFileName.
bool ShowMeOpen(long long mode, const MH_FileTypes::FileType* fileType, const QString& name);
// Whether ext is one of the program's seven extensions (letter case ignored).
bool CheckExtensions(const QString& ext);
// The whole content of a file: no bytes when it is missing or empty, nothing
// at all when it cannot be read.
std::optional<QByteArray> Load_File(const QString& path);

} // namespace Files_Module
