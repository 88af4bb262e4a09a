#pragma once
// The phantom banks: whole program banks kept outside the instrument, the
// working copies of the bank on show and the recorded selection.

#include "program/MH_Program.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class PhantomClass {
public:
    static constexpr int BANK_BYTES = 128 * MH_Program::BLOCK_SIZE;

    PhantomClass();
    virtual ~PhantomClass() = default;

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

    // Appends a bank of exactly 32768 bytes; anything else is ignored.
    virtual void add_Bank(const QByteArray& data, const QString& name);
    // Opens the recorded bank: its programs become the working copies.
    virtual void Select_Bank();
    // Writes working copy row back into the open bank.
    virtual void Update_Row(long long row);
    // Stores the edit buffer, named and categorised, into the selected slot.
    virtual bool EXE_AddCurrentProg(const QString& name, long long category, bool ask);
};

namespace FileH {
// The phantom bank collection, one for the whole run.
extern PhantomClass* PhC;
} // namespace FileH
