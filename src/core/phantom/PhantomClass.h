#pragma once
// The phantom banks: whole program banks kept outside the instrument, the
// working copies of the bank on show and the recorded selection.
//
// Bank collection file (the phantom bank file and ".zuvov_banks" files): the
// banks of 32768 bytes back to back, the ten bytes "endofbanks", then each
// bank's name followed by CR LF.

#include "core/base/SingleInstances.h"
#include "core/program/MH_Program.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class PhantomClass {
public:
    static constexpr int BANK_BYTES = 128 * MH_Program::BLOCK_SIZE;

    // Reads the phantom bank file; when that gives no collection, starts one
    // with a bank of initialised programs.
    PhantomClass();

    // Index of the last bank; -1 = no bank.
    long long uCount = -1;
    QList<QByteArray> DATA;
    QStringList BANK_NAME;
    QByteArray NEW_LINE;
    // True while the phantom panel shows the phantom banks (not a factory bank).
    bool ACTIVE = false;
    // Working copies of the 128 programs on show.
    std::array<ProgramRef, 128> PHAN_P;
    // The selection as last recorded; -1 = none.
    long long phan_BANK = -1;
    long long phan_PROG = -1;

    // Writes the collection to the file at path; nothing for an empty
    // collection. A phantom bank file that could not be read at start-up is
    // first kept beside itself. A file that could not be written is reported
    // to Migration_Module::FileNotWritten.
    void PreSave_PHANTOM(const QString& path);
    // Replaces the collection with the one in the file at path; false, with the
    // collection left empty, when the file holds none.
    bool PreLoad_PHANTOM(const QString& path);
    // The phantom bank file in the program's per-model folder.
    QString Path_PhantomData() const;
    // Appends a bank of exactly 32768 bytes; anything else is ignored. A name
    // shorter than 3 bytes becomes the bank's number, counted from 1.
    void add_Bank(const QByteArray& data, const QString& name);
    // Appends a bank of 128 initialised programs, "INITIAL PROGRAMS".
    void EXE_AddInitializedBank();

    // The collection as the bytes of its file; empty for an empty collection.
    QByteArray Collection_Bytes() const;
    // Replaces the collection with the one in a collection file's bytes; false
    // when they hold none (fewer than 32768 bytes, or no marker after a whole
    // bank), the collection then left empty.
    bool Collection_Load(const QByteArray& file);
    // Opens the recorded bank: its programs become the working copies.
    void Select_Bank();
    // Writes working copy row back into the open bank.
    void Update_Row(long long row);
    // Stores the edit buffer, named and categorised, into the selected slot.
    bool EXE_AddCurrentProg(const QString& name, long long category, bool ask);

private:
    // The phantom bank file as found at start-up when it was there but could
    // not be read or held no collection: it is moved aside, for the user to
    // recover, before it is first replaced.
    QString keepFile_;
    void empty();
};

