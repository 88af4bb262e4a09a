#include "core/library/LibraryFiling.h"

#include "core/base/Model.h"
#include "core/library/LibraryNotice.h"
#include "core/library/Library_Class.h"
#include "core/library/SysexClass.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "platform/Dialogs.h"

namespace LibraryFiling {

namespace {

constexpr qsizetype kDumpSize = 300;
constexpr int kBankPrograms = 128;

using ZOR_MIDI_Module::FileDump;

// What a message is to the selected model.
FileDump dumpOf(const QByteArray& message)
{
    return ZOR_MIDI_Module::DumpInFile(message, int(ModuleNew::ZUVOV_MODEL));
}

// A category byte outside the library's 32 files under the first.
long long ownCategory(const QByteArray& record)
{
    const long long category = quint8(record.at(MH_Program::CATEGORY_OFFSET));
    return category < Library_Class::CATEGORY_COUNT ? category : 0;
}

// Add_Program without the notice: the readers leave it to their callers.
bool fileProgram(const MH_Program::Block& block, long long category)
{
    auto& library = new_sup_module::PLIB;
    if (!library || !block || block->size() != MH_Program::BLOCK_SIZE)
        return false;
    // A category byte from outside the library's 32 goes to "- Not Assigned -".
    if (category < 0 || category >= Library_Class::CATEGORY_COUNT)
        category = 0;
    // The library's record takes the category byte; the caller's block (the
    // edit buffer's own, say) keeps what it held.
    QByteArray record = *block;
    library->AddItem(record, category);
    library->SetCurrentCategory(category);
    return true;
}

enum class Sysex { Taken, Settled, Declined };

// The system-exclusive reader. Settled: it refused the file for a reason it
// has told the user, or the user cancelled; no other reader should try.
Sysex sysexReader(const QByteArray& content)
{
    if (content.isEmpty())
        return Sysex::Declined;
    SysexClass sysex;
    if (sysex.Load_To_PrgLibrary(content))
        return Sysex::Taken;
    const SysexClass::Outcome outcome = sysex.LastOutcome();
    if (outcome == SysexClass::Outcome::Cancelled)
        return Sysex::Settled;
    const QString text = SysexClass::RefusalText(outcome);
    if (text.isEmpty())
        return Sysex::Declined;
    Dialogs::MsgBox(text);
    return Sysex::Settled;
}

bool noReader(const QByteArray& content)
{
    Dialogs::MsgBox(content.isEmpty()
                        ? QStringLiteral("The file is empty. Nothing was added to the library.")
                        : QStringLiteral("The file holds no program library, bank or program. Nothing was added to "
                                         "the library."));
    return false;
}

bool libraryFile(const QByteArray& content)
{
    if (!new_sup_module::PLIB || !new_sup_module::PLIB->file_Load(content))
        return false;
    // A file cut short gave what came before the cut: the user learns what is lost.
    const QString cut = new_sup_module::PLIB->CutShortText();
    if (!cut.isEmpty())
        Dialogs::MsgBox(cut, Dialogs::IconExclamation);
    return true;
}

} // namespace

bool Add_Program(const MH_Program::Block& block, long long category, bool notice)
{
    if (!fileProgram(block, category))
        return false;
    if (notice)
        LibraryNotice::Raise();
    return true;
}

bool Add_Program_Bank(const QByteArray& content)
{
    auto& library = new_sup_module::PLIB;
    if (!library || content.size() != kBankPrograms * kDumpSize)
        return false;
    for (int j = 0; j < kBankPrograms; ++j)
        if (dumpOf(content.sliced(j * kDumpSize, kDumpSize)) != FileDump::Program)
            return false;
    for (int j = 0; j < kBankPrograms; ++j) {
        QByteArray record = ZOR_MIDI_Module::DumpBlock(content.sliced(j * kDumpSize, kDumpSize));
        library->AddItem(record, ownCategory(record));
    }
    return true;
}

bool Add_Program_Single(const QByteArray& content)
{
    MH_Program::Block block;
    if (content.size() == MH_Program::BLOCK_SIZE)
        block = std::make_shared<QByteArray>(content);
    else if (dumpOf(content) == FileDump::Program)
        block = std::make_shared<QByteArray>(ZOR_MIDI_Module::DumpBlock(content));
    else
        return false;
    return fileProgram(block, ownCategory(*block));
}

bool Import_Data(const QByteArray& content)
{
    if (Add_Program_Bank(content) || libraryFile(content) || Add_Program_Single(content))
        return true;
    switch (sysexReader(content)) {
    case Sysex::Taken: return true;
    case Sysex::Settled: return false;
    case Sysex::Declined: break;
    }
    return noReader(content);
}

bool Load_Library(const QByteArray& content)
{
    if (libraryFile(content))
        return true;
    // A bare program block holds no message; a program dump is left to the
    // collection reader, which asks where it goes.
    if (content.size() != MH_Program::BLOCK_SIZE) {
        switch (sysexReader(content)) {
        case Sysex::Taken: return true;
        case Sysex::Settled: return false;
        case Sysex::Declined: break;
        }
    }
    return Add_Program_Single(content) || noReader(content);
}

} // namespace LibraryFiling
