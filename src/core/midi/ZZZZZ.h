#pragma once
// The program's own question box, and the reading and writing of whole files.
// Building, sending and taking in whole programs belong to the program model
// (core/program/ZZZZZ_Programs.h).

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace ZZZZZ {

// Shows the modal question box; the pressed button lands in
// Declaration_Module::OKSelect, which reads Cancel when no button was pressed.
void MOKBox(const QString& text);
// The answers of MOKBox in Declaration_Module::OKSelect.
constexpr long long MOK_CANCEL = 0;
constexpr long long MOK_OK = 1;
constexpr long long MOK_NO = 2;

// Whole-file reading and writing (kept with the data files, app/ZZZZZ_Files.cpp).
// The whole content of the file; empty when it is missing, empty or cannot be
// read. status, when given, tells those apart.
QByteArray Open_File(const QString& path, WholeFile::Status* status = nullptr);
// Replaces the file at path with the bytes (never a folder); true when written.
bool Save_Settings(const QString& path, const QByteArray& data);

} // namespace ZZZZZ
