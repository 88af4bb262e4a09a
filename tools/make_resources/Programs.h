#pragma once
// The initial programs and the factory banks, built from the readable table of
// sounds (tools/factory_banks.txt).

#include "FactoryBlock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Programs {

// One sound of the table: its name, category and parameter settings.
struct Setting {
    QByteArray key;
    int value;
    int model; // -1 for every model, else the one it applies to
};
struct Sound {
    QByteArray name;
    int category = 0;
    QList<Setting> settings;
    QList<QList<int>> sequences; // up to four tracks of 16 steps; empty: as the initial program
};
struct Table {
    Sound init;
    QList<Sound> sounds;
};

// Reads the table; a line that cannot be read is described in errors.
bool Parse(const QByteArray& text, Table& table, QStringList& errors);

// The 256-byte block of a sound on a model (the initial program's values first).
// A value outside its parameter's range is reported in errors.
QByteArray Block(const Table& table, const Sound& sound, FactoryBlock::Model model, QStringList& errors);

// The factory banks of a model, banks of 128 blocks one after the other: the
// sounds of the table first, then variations of them.
QByteArray Banks(const Table& table, FactoryBlock::Model model, int bankCount, QStringList& errors);

// The file contents.
QByteArray InitialProgramFile(const QByteArray& block, int deviceId);
QByteArray AllBanksFile(const QByteArray& banks);

// Reads the table file and writes the two initial programs and three factory bank files.
bool WriteAll(const QString& folder, const QString& tablePath, QStringList& errors);

} // namespace Programs
