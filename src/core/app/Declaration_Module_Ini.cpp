// The general settings file "zizadeze.ini": 50 lines beside the program, one
// value per line, shared by every model.

#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/SettingsText.h"
#include "core/base/Flags.h"
#include "core/base/Model.h"
#include "core/base/Notes.h"
#include "core/midi/MIDI_Module.h"

#include <algorithm>

namespace Declarations {
std::array<QByteArray, 101> sss;
} // namespace Declarations

namespace Declaration_Module {

QByteArray CubasePatchFileName;
QByteArray CakePatchFileName;
bool WoodON = false;
bool LIVEEDIT = false;
long long GrMode = 0;
long long SeqFun_Win = 0;

namespace {

constexpr int kLinesKept = 101;
constexpr int kLinesWritten = 50;

// Set when the file was there at the read but could not be read (or held more
// than the reader keeps): its values are unknown, so before it is first
// replaced it is kept beside itself, and the user is told once.
bool g_keepAside = false;
// Set when that notice said that a folder stands in the file's place, so that
// nothing is saved there: the saves of the run (the model choice, the quit)
// do not say it again while the folder is there.
bool g_toldFolder = false;

// The model chosen for the next start; 0 while none was chosen in this run.
long long g_nextModel = 0;

QString iniPath()
{
    return NewRejModule::app_App_Path() + INI_File_Name();
}

// Whether the line begins with a number, as LeadingNumber reads one.
bool HoldsNumber(const QByteArray& line)
{
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == ' ' || line.at(i) == '\t'))
        ++i;
    if (i < line.size() && (line.at(i) == '-' || line.at(i) == '+'))
        ++i;
    return i < line.size() && line.at(i) >= '0' && line.at(i) <= '9';
}

void readIni()
{
    using SettingsText::LeadingNumber;
    const SettingsText::FileContent file = SettingsText::ReadFile(iniPath(), kLinesKept);
    if (file.status == SettingsText::ReadStatus::Unreadable
        || file.status == SettingsText::ReadStatus::Damaged) {
        if (!g_keepAside) {
            NewRejModule::TellUnreadable(QStringLiteral("The general settings file could not be read, so the "
                                                        "settings start from their defaults."),
                                         QStringLiteral("the settings are next saved"), iniPath());
            g_toldFolder = NewRejModule::FolderInPlace(iniPath());
        }
        g_keepAside = true;
        return;
    }
    g_keepAside = false;
    g_toldFolder = false;
    if (file.status != SettingsText::ReadStatus::Read)
        return;
    for (int n = 0; n < kLinesKept; ++n)
        Declarations::sss[n] = SettingsText::LineAt(file.lines, n);
    const auto& sss = Declarations::sss;
    MIDI_Module::MIDI_IN_NUMBER = LeadingNumber(sss[2]);
    MIDI_Module::MIDI_OUT_NUMBER = LeadingNumber(sss[3]);
    MIDI_Module::MIDI_KBD_NUMBER = LeadingNumber(sss[4]);
    // Channel and velocity go into MIDI bytes: keep them in their ranges.
    Key_Piano_Module::MIDI_CH = std::clamp(LeadingNumber(sss[29]), 0LL, 15LL);
    CubasePatchFileName = sss[30];
    CakePatchFileName = sss[31];
    // A velocity line without a number keeps the usual velocity rather than
    // making every note silent.
    if (HoldsNumber(sss[32]))
        Key_Piano_Module::MIDIVolume = std::clamp(LeadingNumber(sss[32]), 0LL, 127LL);
    else
        Key_Piano_Module::MIDIVolume = 100;
    ModuleNew::ZUVOV_MODEL = LeadingNumber(sss[49]);
}

void writeIni()
{
    const QString what = QStringLiteral("general settings");
    // The values, the model chosen included, stay for the run.
    if (g_keepAside && g_toldFolder && NewRejModule::FolderInPlace(iniPath()))
        return;
    if (!NewRejModule::ReadyToReplace(g_keepAside, what, iniPath()))
        return;
    using SettingsText::NumberText;
    QList<QByteArray> lines(kLinesWritten);
    lines[0] = Declarations::sss[0];
    lines[1] = Declarations::sss[1];
    lines[2] = NumberText(MIDI_Module::MIDI_IN_NUMBER);
    lines[3] = NumberText(MIDI_Module::MIDI_OUT_NUMBER);
    lines[4] = NumberText(MIDI_Module::MIDI_KBD_NUMBER);
    lines[29] = NumberText(Key_Piano_Module::MIDI_CH);
    lines[30] = CubasePatchFileName;
    lines[31] = CakePatchFileName;
    lines[32] = NumberText(Key_Piano_Module::MIDIVolume);
    lines[48] = Declarations::sss[48];
    lines[49] = NumberText(g_nextModel != 0 ? g_nextModel : ModuleNew::ZUVOV_MODEL);
    if (!SettingsText::WriteFile(iniPath(), SettingsText::JoinLines(lines)))
        Migration_Module::FileNotWritten(what, iniPath());
}

} // namespace

void ReadWriteIni(ReadWrite mode)
{
    switch (mode) {
    case ReadWrite::Read:
        readIni();
        break;
    case ReadWrite::Write:
        writeIni();
        break;
    }
}

void StoreNextModel(long long model)
{
    g_nextModel = model;
    writeIni();
}

void ResetIniForTest()
{
    g_keepAside = false;
    g_toldFolder = false;
    g_nextModel = 0;
}

} // namespace Declaration_Module
