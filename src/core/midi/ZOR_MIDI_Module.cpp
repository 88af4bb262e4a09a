#include "core/midi/ZOR_MIDI_Module.h"

#include "core/base/SetupView.h"
#include "core/globals/PGlobals_Module.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/on_line_module.h"
#include "core/program/Declaration_Module.h"

#include <algorithm>

namespace ZOR_MIDI_Module {

namespace {

inline int byteAt(const QByteArray& m, int i)
{
    return static_cast<unsigned char>(m.at(i));
}

bool isZuvovDevice(int id)
{
    return id == 0x25 || id == 0x27 || id == 0x29;
}

} // namespace

void MIDIExclRec(const QByteArray& message)
{
    // Nothing is echoed while received data is applied, and the flag is clear
    // again however the handling ends.
    Declarations::GonotGuard gonot;
    if (message.size() < 4)
        return;
    if (byteAt(message, 3) == 0x06 && byteAt(message, 1) == 0x7E) {
        DeviceInq(message);
        return;
    }
    const int id = byteAt(message, 2);
    if (!isZuvovDevice(id))
        return;
    switch (byteAt(message, 3)) {
    case 0x02:
        on_line_module::ON_LINE = true;
        Program_Module::Sound_Dump(message);
        break;
    case 0x03:
        on_line_module::ON_LINE = true;
        Program_Module::Panel_Dump(message);
        break;
    case 0x0F:
        on_line_module::ON_LINE = true;
        if (MIDI_Module::Win_MIDI_IO) {
            if (SetupView* setup = SetupView::Installed()) {
                setup->SetStatus(OnLineText(id));
                setup->SetOnLine();
            }
        }
        PGlobals_Module::Main_Dump(message);
        break;
    default:
        break;
    }
}

QByteArray BuildRequest(const QByteArray& header, long long type, long long bank, long long program)
{
    QByteArray r = header;
    switch (type) {
    case REQ_PROGRAM:
        r.append(char(0x05));
        r.append(char(bank & 0xFF));
        r.append(char(program & 0xFF));
        break;
    case REQ_EDIT_BUFFER:
        r.append(char(0x06));
        break;
    case REQ_GLOBALS:
        r.append(char(0x0E));
        break;
    default:
        return QByteArray();
    }
    r.append(char(0xF7));
    return r;
}

void Dump_Request(long long type, long long bank, long long program)
{
    if (MIDI_Module::MIDI_DIS) {
        // The first request after the exit question is the one it swallows.
        MIDI_Module::MIDI_DIS = false;
        return;
    }
    const QByteArray request = BuildRequest(Declarations::QHEAD, type, bank, program);
    if (!request.isEmpty())
        Declaration_Module::MIDIOutXBuffer = request;
    if (type == REQ_EDIT_BUFFER || type == REQ_GLOBALS)
        on_line_module::OnLine_test();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

std::optional<QString> DeviceInqText(const QByteArray& reply)
{
    if (reply.size() < 13)
        return std::nullopt;
    const int m = byteAt(reply, 10);
    const QString voice = QString::number(byteAt(reply, 12)) + QLatin1Char('.') + QString::number(byteAt(reply, 11));
    auto text = [&](const char* name, int first, int second) {
        return QStringLiteral(" ZOR - ") + QLatin1String(name) + QStringLiteral(" - Main Software version: ")
             + QString::number(first) + QLatin1Char('.') + QString::number(second)
             + QStringLiteral(" Voice Software version: ") + voice;
    };
    switch (byteAt(reply, 6)) {
    case 0x25:
        // The Desktop reports its main version with the nibbles the other way round.
        return text("Vazur Avizoru", m % 16, m / 16);
    case 0x27:
        return text("Viviz Izirodir", m / 16, m % 16);
    case 0x29:
        return text("Zazav e4", m / 16, m % 16);
    default:
        return QStringLiteral("Connected - Device Unknown");
    }
}

void DeviceInq(const QByteArray& reply)
{
    if (const auto text = DeviceInqText(reply))
        if (SetupView* setup = SetupView::Installed())
            setup->SetStatus(*text);
}

QString OnLineText(int deviceId)
{
    switch (deviceId) {
    case 0x25:
        return QStringLiteral("ZOR:  Vazur Avizoru ON-LINE");
    case 0x27:
        return QStringLiteral("ZOR:  Viviz Izirodir ON-LINE");
    case 0x29:
        return QStringLiteral("ZOR:  Zazav e4 ON-LINE");
    default:
        return QString();
    }
}

bool DataBytesOnly(const QByteArray& message)
{
    if (message.size() < 2)
        return true;
    return std::all_of(message.cbegin() + 1, message.cend() - 1,
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString Display_Excl(const QByteArray& message)
{
    QString out;
    out.reserve(message.size() * 3);
    for (int i = 0; i < message.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QString::number(byteAt(message, i), 16).toUpper();
    }
    return out;
}

} // namespace ZOR_MIDI_Module
