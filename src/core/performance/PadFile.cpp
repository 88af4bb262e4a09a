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

// Whether the bytes begin with a pad record as the pad writes one: a name of
// characters, zero-filled; each row two bytes, FF FF for none or a row
// number below 256; and zeros in every other byte. A damaged file of that
// size is refused whole rather than taken for a preset with its bytes as the
// name (what follows the record is not looked at).
bool holdsRecord(const QByteArray& bytes)
{
    if (bytes.size() < PadPresetClass::RECORD_BYTES)
        return false;
    const auto byte = [&](int at) { return quint8(bytes.at(at)); };
    for (int at = 0; at < 60; ++at)
        if (byte(at) != 0 && byte(at) < 32)
            return false;
    for (int at = 60; at < PadPresetClass::RECORD_BYTES; at += 10) {
        if (!(byte(at) == 0xFF && byte(at + 1) == 0xFF) && byte(at) != 0)
            return false;
        for (int zero = at + 2; zero < at + 10; ++zero)
            if (byte(zero) != 0)
                return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> File_Load_Pad()
{
    const std::optional<QByteArray> bytes = App::Preference_File_Load_Bin(kName);
    if (bytes && bytes->isEmpty())
        return std::nullopt; // nothing there to keep
    if (!bytes || !holdsRecord(*bytes)) {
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
