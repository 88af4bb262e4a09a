#pragma once
// What a program list last showed of its store: the bank lists are told of
// every program written to bank memory, and a list repaints only when one of
// its rows changed.

#include <QByteArray>

#include <vector>

class ProgramList;

class ShownRows {
public:
    // Whether the list's rows now differ from those recorded (always, the
    // first time); records them.
    bool Changed(const ProgramList& list);
    // Records the list's rows as shown (a paint of the whole list).
    void Record(const ProgramList& list);

private:
    std::vector<QByteArray> rows_;
    bool recorded_ = false;
};
