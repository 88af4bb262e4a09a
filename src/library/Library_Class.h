#pragma once
// The program library: 32 categories of 256-byte program records, each with a
// name, and the program copy buffer shared by bank lists, library, snapshots and
// phantom banks.

#include "program/MH_Program.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

class Library_Class {
public:
    static constexpr int CATEGORY_COUNT = 32;

    Library_Class();
    virtual ~Library_Class() = default;

    // Record size in bytes.
    static constexpr int ItemSize = 256;
    // The records of category n, one after the other; entries 0 to 31 used.
    std::array<QByteArray, 33> DATAS;
    // Category names, entries 0 to 31 used (declared 0 to 50).
    std::array<QString, 51> Cat_Label;
    // The category the library list shows and acts on.
    long long Current_Cat = 0;
    // The program copy buffer and the number of programs in it.
    QList<ProgramRef> COPY;
    long long COPY_COUNT = 0;

    // The default name of a category; the empty text outside 0 to 31.
    static QString Default_Category(long long category);

    // Writes the category into byte 117 of the record itself, then appends it
    // to the category; a category outside 0 to 31 is ignored.
    virtual void AddItem(QByteArray& record, long long category);
    // Whole records in the category; 0 outside 0 to 31.
    virtual long long getCatSize(long long category) const;

    // Appends the program to the copy buffer (emptied first when clear is true);
    // the entry takes the program's block.
    virtual void copy_Add_OneProgram(const MH_Program& program, bool clear);
};
