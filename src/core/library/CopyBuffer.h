#pragma once
// The program copy buffer shared by the bank lists, the library, the
// snapshots and the phantom banks: copies of programs and the number of them
// that count. Only its own functions change either.
//
// Emptying the buffer sets its count to 0 and leaves the old entries behind,
// to be overwritten by the next ones appended; what it holds is entries 0 to
// Count() - 1. Readers that look at every entry (size, iteration) see the
// left-behind ones too, as they always have.

#include "core/program/MH_Program.h"

#include <QList>

class CopyBuffer {
public:
    using const_iterator = QList<ProgramRef>::const_iterator;

    // The number of programs held. A reference, so that the library can keep
    // it under its old name as a read-only view.
    const long long& Count() const { return count_; }
    // Entries 0 to Count() - 1, never more than there are.
    QList<ProgramRef> Held() const;

    // Every entry, left-behind ones included.
    qsizetype size() const { return programs_.size(); }
    bool isEmpty() const { return programs_.isEmpty(); }
    const ProgramRef& operator[](qsizetype k) const { return programs_[k]; }
    ProgramRef value(qsizetype k) const { return programs_.value(k); }
    const ProgramRef& first() const { return programs_.first(); }
    QList<ProgramRef> mid(qsizetype from, qsizetype length = -1) const { return programs_.mid(from, length); }
    const_iterator begin() const { return programs_.begin(); }
    const_iterator end() const { return programs_.end(); }

    // The count becomes 0; the entries stay until overwritten.
    void Clear();
    // The entry goes at Count(), over whatever was left there, and counts.
    void Append(ProgramRef entry);

private:
    QList<ProgramRef> programs_;
    long long count_ = 0;
};
