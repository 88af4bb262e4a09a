/*
 * Lets the user pick an operating-system update file, checks it and hands it to the transmit
 * window. The bytes travel through MIDI_Module::SYSEXSTR and the kind of sending through
 * OS_Update_Module::OSUPDATETYPE, so both must be set before M_UP is shown. The dialog is made
 * once and reused, as accept and reject merely hide it.
 */
#include "setup/ADOSUP.h"

#include "controls/ControlSupport.h"
#include "core/app/Files_Module.h"
#include "core/base/OSUpdateView.h"
#include "core/midi/MIDI_Module.h"
#include "core/setup/OS_Update_Module.h"
#include "platform/Dialogs.h"
#include "setup/M_UP.h"

#include <QPushButton>

namespace {

ADOSUP* g_dialog = nullptr;

// The core's update dialog: the one ADOSUP, created on first reference.
class UpdateDialogView final : public OSUpdateView {
public:
    void ShowModal() override { ADOSUP::instance().ShowModal(); }
};

QPushButton* button(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setFont(ControlSupport::SystemFont(11));
    b->setGeometry(geometry);
    // A button in a QDialog is auto-default unless told otherwise, and Return would then press it.
    // Sending an update must take a deliberate click.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

ADOSUP& ADOSUP::instance()
{
    if (!g_dialog)
        g_dialog = new ADOSUP;
    return *g_dialog;
}

OSUpdateView& ADOSUP::View()
{
    static UpdateDialogView view;
    return view;
}

ADOSUP::~ADOSUP()
{
    if (g_dialog == this)
        g_dialog = nullptr;
}

ADOSUP::ADOSUP()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Zuvov OS Update"));
    setFixedSize(WIDTH, HEIGHT);
    PushBut = button(this, QStringLiteral("OS Update From File..."), QRect(32, 39, 211, 20));
    PushButton1 = button(this, QStringLiteral("Cancel"), QRect(264, 38, 75, 20));
    connect(PushBut, &QPushButton::clicked, this, [this] { PushBut_Action(FROM_FILE); });
    connect(PushButton1, &QPushButton::clicked, this, &ADOSUP::PushButton1_Action);
}

void ADOSUP::ShowModal()
{
    Dialogs::backend().runModal(*this);
}

void ADOSUP::PushButton1_Action()
{
    reject();
}

void ADOSUP::PushBut_Action(long long index)
{
    switch (index) {
    case FROM_FILE: {
        OS_Update_Module::OSUPDATETYPE = 0;
        const std::optional<QByteArray> bytes = OpenUpdate();
        if (!bytes)
            return; // cancelled: the dialog stays
        // Only whole system-exclusive messages of the maker's that are no
        // dumps reach the instrument.
        const QString problem = OS_Update_Module::CheckUpdateFile(*bytes);
        // An empty text means the file passed. Otherwise SYSEXSTR keeps its former bytes and the
        // dialog stays open for another choice.
        if (!problem.isEmpty()) {
            Dialogs::MsgBox(QStringLiteral("This file is not an operating-system update: ") + problem
                                + QStringLiteral(".\n\nNothing has been sent. Choose the update file (.syx) "
                                                 "for the instrument."),
                            Dialogs::OkOnly | Dialogs::IconStop);
            return;
        }
        MIDI_Module::SYSEXSTR = *bytes;
        M_UP().ShowModal();
        break;
    }
    case 0:
        sendLoaded(1);
        break;
    case 1:
        sendLoaded(2);
        break;
    default:
        break;
    }
    // Reached once the transmit window has closed, or at once for an unknown index. The early
    // returns above skip it to keep the dialog open.
    accept();
}

void ADOSUP::sendLoaded(long long type)
{
    // SYSEXSTR is left as it is, so what goes out is whatever an earlier load put there.
    OS_Update_Module::OSUPDATETYPE = type;
    M_UP().ShowModal();
}

std::optional<QByteArray> ADOSUP::OpenUpdate()
{
    return Files_Module::ReadChosen(Files_Module::FileKind::RawSysex);
}
