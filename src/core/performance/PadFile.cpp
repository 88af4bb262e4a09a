#include "core/performance/PadFile.h"

#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/performance/PadPresetClass.h"

namespace PadFile {

namespace {

const QString kName = QStringLiteral("soundPad.prfn");
const QString kWhat = QStringLiteral("X-Y pad");

// Set once the file was found there but not readable as a pad file: the user
// has been told, and it is kept beside itself before it is first replaced.
bool g_told = false;
bool g_keepAside = false;

QString path()
{
    return App::path_Preferences() + kName;
}

} // namespace

std::optional<QByteArray> File_Load_Pad()
{
    const std::optional<QByteArray> bytes = App::Preference_File_Load_Bin(kName);
    if (bytes && bytes->isEmpty())
        return std::nullopt; // nothing there to keep
    if (!bytes || bytes->size() < PadPresetClass::RECORD_BYTES) {
        if (!g_told) {
            g_told = true;
            g_keepAside = true;
            NewRejModule::TellUnreadable(QStringLiteral("The X-Y pad file could not be read, so the pad starts "
                                                        "without the preset it kept."),
                                         QStringLiteral("the pad is next saved"), path());
        }
        return std::nullopt;
    }
    g_keepAside = false; // what is there now is read, and may be replaced
    QByteArray block(bytes->size(), '\0');
    block.replace(0, PadPresetClass::RECORD_BYTES, bytes->left(PadPresetClass::RECORD_BYTES));
    return block;
}

void File_Save_Pad(const QByteArray& record)
{
    if (!NewRejModule::ReadyToReplace(g_keepAside, kWhat, path()))
        return;
    if (!App::Preference_File_Save_Bin(kName, record))
        Migration_Module::FileNotWritten(kWhat, path());
}

void ResetForTest()
{
    g_told = false;
    g_keepAside = false;
}

} // namespace PadFile
