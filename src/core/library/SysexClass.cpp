/*
 * Turns the content of a .syx file into library records. Load_To_PrgLibrary keeps a fixed order:
 * Extract splits the content and sorts each message through additem, check() turns the flags this
 * leaves into one verdict, and only then is the user asked and the library changed. A refusal or a
 * cancel therefore comes before the first AddItem. Counts and flags start afresh with each
 * Extract.
 */
#include "core/library/SysexClass.h"

#include "core/base/Model.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/program/New_Fun_Module.h"
#include "platform/Dialogs.h"

namespace {

using ZOR_MIDI_Module::FileDump;

constexpr qsizetype kDumpSize = 300;
constexpr char kProgramDump = 0x02;

int selectedModel()
{
    return int(ModuleNew::ZUVOV_MODEL);
}

// A dump of one of ZOR's models other than the selected one.
bool ofAnotherModel(const QByteArray& message)
{
    if (message.size() < 3)
        return false;
    // The third byte is taken as the model number. A number without an instrument name is turned
    // down; a damaged dump of another model still counts, since only Other is rejected.
    const int id = quint8(message.at(2));
    return id != selectedModel() && !ZOR_MIDI_Module::InstrumentName(id).isEmpty()
           && ZOR_MIDI_Module::DumpInFile(message, id) != FileDump::Other;
}

} // namespace

bool SysexClass::WholeProgramDump(const QByteArray& message)
{
    // The size test comes first because front(), back() and at(3) need a message that long. The
    // loop then covers bytes 1 to 298, between F0 and F7.
    if (message.size() != kDumpSize || quint8(message.front()) != 0xF0 || quint8(message.back()) != 0xF7
        || message.at(3) != kProgramDump)
        return false;
    for (qsizetype i = 1; i < kDumpSize - 1; ++i)
        if (quint8(message.at(i)) >= 0x80)
            return false;
    return true;
}

void SysexClass::additem(const QByteArray& message)
{
    switch (ZOR_MIDI_Module::DumpInFile(message, selectedModel())) {
    case FileDump::Program:
    case FileDump::EditBuffer:
        SYX.append(message);
        ++Count;
        return;
    case FileDump::Damaged:
        damaged_ = true;
        break;
    case FileDump::Other:
        otherModel_ = otherModel_ || ofAnotherModel(message);
        break;
    }
    ++LeftOut;
}

void SysexClass::Extract(const QByteArray& content)
{
    Count = 0;
    LeftOut = 0;
    SYX.clear();
    damaged_ = false;
    otherModel_ = false;
    const QList<QByteArray> messages = New_Fun_Module::Sort_Sysex_File(content);
    for (const QByteArray& message : messages)
        additem(message);
    // A message of the instrument's maker begun after the last complete one
    // is one that the file lost the end of.
    const qsizetype lastEnd = content.lastIndexOf(char(0xF7));
    // Without any F7 lastEnd is -1 and the search starts at byte 0. With the last F7 at 299 and F0
    // 01 at 300, the file counts as cut off. An F0 that is the very last byte has lost its 01, so
    // it is tested apart; the size test there also keeps back() off empty content.
    const qsizetype open = content.indexOf(QByteArrayView("\xF0\x01", 2), lastEnd + 1);
    cutOff_ = open >= 0 || (content.size() > lastEnd + 1 && quint8(content.back()) == 0xF0);
}

long long SysexClass::syxType(long long index) const
{
    return index >= 0 && index < Count ? 5 : 0;
}

SysexClass::Outcome SysexClass::check() const
{
    // The order decides which reason wins: a cut or damaged file is refused even when Count is
    // above 0, and another model matters only when nothing was kept.
    if (cutOff_)
        return Outcome::Incomplete;
    if (damaged_)
        return Outcome::Damaged;
    if (Count == 0)
        return otherModel_ ? Outcome::OtherModel : Outcome::NoPrograms;
    return Outcome::Added;
}

QString SysexClass::RefusalText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Incomplete:
        return QStringLiteral("The file is incomplete: its last message is cut off. Nothing was added to the library.");
    case Outcome::Damaged:
        return QStringLiteral("The file is damaged: a program in it holds invalid bytes. Nothing was added to the library.");
    case Outcome::OtherModel:
        return QStringLiteral("The file holds programs of another instrument model. Nothing was added to the library.");
    case Outcome::Added:
    case Outcome::Cancelled:
    case Outcome::NoPrograms:
        break;
    }
    return QString();
}

QString SysexClass::LeftOutText(long long leftOut)
{
    QString model = ZOR_MIDI_Module::InstrumentName(selectedModel());
    model = model.isEmpty() ? QStringLiteral("the selected model") : QStringLiteral("the ") + model;
    return leftOut == 1
               ? QStringLiteral("1 message of the file was left out: it is no program or edit-buffer dump of ") + model
                     + QLatin1Char('.')
               : QString::number(leftOut)
                     + QStringLiteral(" messages of the file were left out: they are no program or edit-buffer dumps of ")
                     + model + QLatin1Char('.');
}

bool SysexClass::Load_To_PrgLibrary(const QByteArray& content)
{
    Extract(content);
    Library_Class* library = new_sup_module::PLIB.get();
    outcome_ = check();
    if (outcome_ != Outcome::Added || !library)
        return false;

    const int answer = Dialogs::MsgBox(QStringLiteral("Sort bank programs into corresponding library categories?"),
                                       Dialogs::YesNoCancel);
    if (answer != Dialogs::Yes && answer != Dialogs::No) {
        outcome_ = Outcome::Cancelled;
        return false;
    }
    const bool ownCategory = answer == Dialogs::Yes;
    long long current = library->Current_Cat;
    // AddItem ignores a category outside the library, so without this fallback the programs would
    // be dropped silently.
    if (current < 0 || current >= Library_Class::CATEGORY_COUNT)
        current = 0;
    for (long long i = 0; i < Count; ++i) {
        QByteArray record = ZOR_MIDI_Module::DumpBlock(SYX.at(i));
        long long category = current;
        if (ownCategory) {
            // A byte that names no category of the library files under the first.
            category = quint8(record.at(MH_Program::CATEGORY_OFFSET));
            // Byte 31 stays 31, while 32 or 200 becomes 0; AddItem then writes the result into the
            // record too.
            if (category >= Library_Class::CATEGORY_COUNT)
                category = 0;
        }
        library->AddItem(record, category);
    }
    // A damaged dump would already have refused the file, so only messages of kind Other are
    // counted here.
    if (LeftOut > 0)
        Dialogs::MsgBox(LeftOutText(LeftOut));
    return true;
}
