#include "core/library/new_sup_module.h"

#include "core/app/Files_Module.h"
#include "core/banks/BankReception.h"
#include "core/base/ToolWindowsView.h"
#include "core/library/Library_Class.h"
#include "core/midi/MIDI_Module.h"

namespace new_sup_module {

std::unique_ptr<Library_Class> PLIB;
bool BANK_WIN = false;

void Z08_RECEIVE_BANK(long long bank)
{
    MIDI_Module::Receive_TYPE = bank + 1;
    BankReception::instance().Show();
}

void Z08_LOAD_BANK(long long bank)
{
    Files_Module::F_LOAD(Files_Module::FileKind::ProgramBank, QString(), bank, 0);
}

void Z08_SAVE_BANK(long long bank)
{
    Files_Module::F_SAVE(Files_Module::FileKind::ProgramBank, QString(), bank, QByteArray());
}

namespace {
void showBankManager(long long view)
{
    if (ToolWindowsView* windows = ToolWindowsView::Installed())
        windows->ShowBankManager(view);
}
} // namespace

void Z08_SHOW_BANKS()
{
    showBankManager(0);
}

void Z08_SHOW_LIB()
{
    showBankManager(1);
}

void Z08_SHOW_PHAN()
{
    showBankManager(2);
}

QString checkFileName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (QStringLiteral("/\\|.,:;").contains(c))
            c = QLatin1Char(' ');
    qsizetype first = 0;
    qsizetype last = out.size();
    while (first < last && out.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && out.at(last - 1) == QLatin1Char(' '))
        --last;
    return out.mid(first, last - first);
}

} // namespace new_sup_module
