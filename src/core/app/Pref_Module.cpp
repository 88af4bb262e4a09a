#include "core/app/Pref_Module.h"

#include "core/app/Declaration_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/SettingsText.h"

#include <QDebug>

namespace Pref_Module {

std::array<long long, 21> Pref_Control{};
std::array<QByteArray, 21> PrefColor;

namespace {

constexpr int kLinesKept = 41;
constexpr int kTextLines = 6;

constexpr int kWheelStep = 0;
constexpr long long kDefaultWheelStep = 1;
// A parameter value is one byte: no step needs to be larger.
constexpr long long kLargestWheelStep = 255;
constexpr int kDragMode = 1;
constexpr long long kDefaultDragMode = 0; // circular
constexpr long long kLastDragMode = 2;

// A file that was there but could not be read is never replaced in this run.
SettingsText::ReadStatus g_found = SettingsText::ReadStatus::Missing;

QString prefPath()
{
    const QString name = Declaration_Module::PREF_File_Name();
    return name.isEmpty() ? QString() : NewRejModule::app_App_Path() + name;
}

void readPref(const QString& path)
{
    SettingsText::FileContent file = SettingsText::ReadFile(path, kLinesKept);
    // The values stand in the first 27 lines; lines beyond the ones kept are
    // dropped, and the next write gives the file its own 27 lines again.
    if (file.status == SettingsText::ReadStatus::Damaged)
        file.status = SettingsText::ReadStatus::Read;
    g_found = file.status;
    if (file.status == SettingsText::ReadStatus::Unreadable) {
        qWarning() << "The preference file could not be read and is left as it is:" << path;
        return;
    }
    if (file.status != SettingsText::ReadStatus::Read)
        return;
    for (int j = 0; j < kTextLines; ++j)
        PrefColor[j] = SettingsText::LineAt(file.lines, j);
    for (int k = 0; k < int(Pref_Control.size()); ++k)
        Pref_Control[k] = SettingsText::LeadingNumber(SettingsText::LineAt(file.lines, k + kTextLines));
    // A damaged file must not stop the controls: a wheel step of 0 changes
    // nothing, and one beyond a value's whole range only jumps to its ends.
    const long long wheel = Pref_Control[kWheelStep];
    if (wheel == 0 || wheel < -kLargestWheelStep || wheel > kLargestWheelStep)
        Pref_Control[kWheelStep] = kDefaultWheelStep;
    if (Pref_Control[kDragMode] < 0 || Pref_Control[kDragMode] > kLastDragMode)
        Pref_Control[kDragMode] = kDefaultDragMode;
}

void writePref(const QString& path)
{
    if (g_found == SettingsText::ReadStatus::Unreadable)
        return;
    QList<QByteArray> lines;
    for (int j = 0; j < kTextLines; ++j)
        lines.append(PrefColor[j]);
    for (long long value : Pref_Control)
        lines.append(SettingsText::NumberText(value));
    if (!SettingsText::WriteFile(path, SettingsText::JoinLines(lines)))
        Migration_Module::FileNotWritten(QStringLiteral("editor preferences"), path);
}

} // namespace

void ReadWritePref(ReadWrite mode)
{
    const QString path = prefPath();
    if (path.isEmpty())
        return;
    switch (mode) {
    case ReadWrite::Read:
        readPref(path);
        break;
    case ReadWrite::Write:
        writePref(path);
        break;
    }
}

void ResetForTest()
{
    g_found = SettingsText::ReadStatus::Missing;
}

} // namespace Pref_Module
