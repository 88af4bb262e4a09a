#include "core/performance/PadFile.h"

#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/performance/PadPresetClass.h"

namespace PadFile {

namespace {
const QString kName = QStringLiteral("soundPad.prfn");
} // namespace

std::optional<QByteArray> File_Load_Pad()
{
    const std::optional<QByteArray> bytes = App::Preference_File_Load_Bin(kName);
    if (!bytes || bytes->size() < PadPresetClass::RECORD_BYTES)
        return std::nullopt;
    QByteArray block(bytes->size(), '\0');
    block.replace(0, PadPresetClass::RECORD_BYTES, bytes->left(PadPresetClass::RECORD_BYTES));
    return block;
}

void File_Save_Pad(const QByteArray& record)
{
    if (!App::Preference_File_Save_Bin(kName, record))
        Migration_Module::FileNotWritten(QStringLiteral("X-Y pad"), App::path_Preferences() + kName);
}

} // namespace PadFile
