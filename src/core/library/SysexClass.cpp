#include "core/library/SysexClass.h"

#include "core/base/Model.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/midi/ZOR_Zip.h"
#include "core/program/New_Fun_Module.h"
#include "platform/Dialogs.h"

namespace {

constexpr qsizetype kDumpSize = 300;
constexpr qsizetype kDataOffset = 6;
constexpr char kProgramDump = 0x02;

bool otherModel(const QByteArray& dump)
{
    const long long id = quint8(dump.at(2));
    const long long selected = ModuleNew::ZUVOV_MODEL;
    const bool known = id == ModuleNew::MODEL_DESKTOP || id == ModuleNew::MODEL_KEYBOARD || id == ModuleNew::MODEL_X4;
    return known && selected != 0 && id != selected;
}

} // namespace

bool SysexClass::WholeProgramDump(const QByteArray& message)
{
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
    if (message.size() != kDumpSize)
        return;
    SYX.append(message);
    ++Count;
}

void SysexClass::Extract(const QByteArray& content)
{
    Count = 0;
    SYX.clear();
    const QList<QByteArray> messages = New_Fun_Module::Sort_Sysex_File(content);
    for (const QByteArray& message : messages)
        additem(message);
    // A message of the instrument's maker begun after the last complete one
    // is one that the file lost the end of.
    const qsizetype lastEnd = content.lastIndexOf(char(0xF7));
    const qsizetype open = content.indexOf(QByteArrayView("\xF0\x01", 2), lastEnd + 1);
    cutOff_ = open >= 0 || (content.size() > lastEnd + 1 && quint8(content.back()) == 0xF0);
}

long long SysexClass::syxType(long long index) const
{
    if (index < 0 || index >= Count)
        return 0;
    const QByteArray& message = SYX.at(index);
    return message.size() == kDumpSize && message.at(3) == kProgramDump ? 5 : 0;
}

SysexClass::Outcome SysexClass::check() const
{
    if (cutOff_)
        return Outcome::Incomplete;
    if (Count == 0)
        return Outcome::NoPrograms;
    for (long long i = 0; i < Count; ++i) {
        if (syxType(i) != 5)
            continue;
        const QByteArray& dump = SYX.at(i);
        if (!WholeProgramDump(dump))
            return Outcome::Damaged;
        if (otherModel(dump))
            return Outcome::OtherModel;
    }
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
    if (current < 0 || current >= Library_Class::CATEGORY_COUNT)
        current = 0;
    for (long long i = 0; i < Count; ++i) {
        if (syxType(i) != 5)
            continue;
        QByteArray record = ZOR_Zip::UnPackData(SYX.at(i).mid(kDataOffset, ZOR_Zip::PACKED_SIZE));
        long long category = current;
        if (ownCategory) {
            // A byte that names no category of the library files under the first.
            category = quint8(record.at(MH_Program::CATEGORY_OFFSET));
            if (category >= Library_Class::CATEGORY_COUNT)
                category = 0;
        }
        library->AddItem(record, category);
    }
    return true;
}
