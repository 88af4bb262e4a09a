#pragma once
// Filing the program and edit-buffer dumps of a system-exclusive (.syx)
// collection into the library, each under its own category or all under the
// current one, as the user chooses. Only the selected model's whole dumps are
// filed; every other message is left out, and the user is told how many.
// One object serves one file.

#include <QByteArray>
#include <QList>
#include <QString>

class SysexClass {
public:
    // What became of the last Load_To_PrgLibrary.
    enum class Outcome {
        Added,       // the user chose Yes or No
        Cancelled,   // the user cancelled the question
        NoPrograms,  // no dump of the selected model in the content
        Incomplete,  // a message at the end was cut off
        Damaged,     // a dump of the selected model holds a byte of 80 hex or above
        OtherModel,  // no dump of the selected model, but dumps of another of ZOR's models
    };

    // The messages kept from the content: the selected model's whole program
    // and edit-buffer dumps, in file order.
    long long Count = 0;
    QList<QByteArray> SYX;
    // How many messages of the content were not kept.
    long long LeftOut = 0;

    // Splits the content and, unless the file is refused, asks how to sort,
    // adds every kept dump to the library and tells how many messages were
    // left out (LeftOutText). True after Yes or No; false when
    // the file was refused (the library is as it was, nothing asked) or the
    // user cancelled. The reason is in LastOutcome().
    bool Load_To_PrgLibrary(const QByteArray& content);
    // Keeps the selected model's whole dumps of the content, in file order,
    // and counts the other messages.
    void Extract(const QByteArray& content);
    // 5 for a kept dump; 0 for an index outside the kept ones.
    long long syxType(long long index) const;
    Outcome LastOutcome() const { return outcome_; }
    // What the user is told about a refused file; empty for Added, Cancelled
    // and NoPrograms (the caller may yet find a reader for it).
    static QString RefusalText(Outcome outcome);
    // What the user is told after filing when messages were left out.
    static QString LeftOutText(long long leftOut);

    // Whether a 300-byte message is a sound program dump: F0 first, F7 last,
    // 02 as its fourth byte and every byte between below 80 hex.
    static bool WholeProgramDump(const QByteArray& message);

private:
    void additem(const QByteArray& message);
    // Why the kept messages cannot be filed, or Added when they can.
    Outcome check() const;

    bool cutOff_ = false;
    bool damaged_ = false;
    bool otherModel_ = false;
    Outcome outcome_ = Outcome::NoPrograms;
};
