#include "core/midi/MIDI_OSX_Module.h"

#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MidiOutputQueue.h"
#include "core/midi/MidiSettingsFile.h"
#include "platform/Dialogs.h"
#include "platform/MidiBackend.h"
#include "platform/Pause.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <exception>
#include <limits>

namespace MIDI_OSX_Module {

// The ports before the client: the client, destroyed first, still finds them.
std::unique_ptr<MidiPort> outport;
std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
std::unique_ptr<MidiClient> client;
QList<std::shared_ptr<MidiEndpoint>> realSources;
QList<std::shared_ptr<MidiEndpoint>> realDestinations;
std::shared_ptr<MidiEndpoint> currentSource;
std::shared_ptr<MidiEndpoint> currentSourceKBD;
std::shared_ptr<MidiEndpoint> currentDest;

namespace {

// Puts the text at the position, growing the array as far as needed: the
// arrays hold as many entries as the system has endpoints.
void setEntry(QStringList& names, long long position, const QString& text)
{
    while (names.size() <= position)
        names.append(QString());
    names[position] = text;
}

QString entryOf(const std::shared_ptr<MidiEndpoint>& endpoint)
{
    const QString name = endpoint->StringProperty(kMIDIPropertyName).value_or(QString());
    const QString model = endpoint->StringProperty(kMIDIPropertyModel).value_or(QString());
    const QString devices = GetEndpointNames(endpoint);
    QString entry = model + QLatin1Char(':') + name;
    if (!devices.isEmpty())
        entry += QLatin1Char(':') + devices;
    return entry;
}

// Lists the endpoint at the index into the name array and the endpoint list.
// One that cannot be described (it vanished meanwhile) keeps its place as none
// with an empty entry.
template <typename Get>
void listEndpoint(long long index, Get get, QStringList& names, QList<std::shared_ptr<MidiEndpoint>>& endpoints)
{
    std::shared_ptr<MidiEndpoint> endpoint;
    QString entry;
    try {
        if (client && index >= 0 && index <= std::numeric_limits<int>::max())
            endpoint = get(int(index));
        if (endpoint)
            entry = entryOf(endpoint);
    } catch (const std::exception&) {
        endpoint.reset();
        entry.clear();
    }
    if (index >= 0)
        setEntry(names, index + 1, entry);
    endpoints.append(endpoint);
}

// Whole texts, letter case ignored. Every entry holds at least its ":", so an
// empty saved text matches nothing.
bool sameEntry(const QString& saved, const QString& entry)
{
    return !saved.isEmpty() && saved.compare(entry, Qt::CaseInsensitive) == 0;
}

template <typename Port>
void activateInput(Port* port, long long number, std::shared_ptr<MidiEndpoint>& current, QString& entry,
                   void (*deactivate)())
{
    try {
        deactivate();
        if (number < 0) {
            current.reset();
            entry.clear();
            return;
        }
        // A number beyond the listing leaves the port disconnected and the
        // current source and its text as they were.
        if (number >= realSources.size() || !realSources.at(number))
            return;
        current = realSources.at(number);
        if (port)
            port->ConnectSource(current);
        entry = MIDI_Module::MIDIPORT_IN_NAME.value(number + 1);
    } catch (const std::exception&) {
    }
}

unsigned long long lost = 0;

void send(const QByteArray& bytes, bool reportFill)
{
    if (!client) {
        ++lost; // MIDI has not started: nothing reaches a device
        return;
    }
    MidiPacketList list;
    const bool filled = list.FillList({MidiPacket(bytes)});
    if (reportFill && !filled)
        Dialogs::MsgBox(QStringLiteral("bad"));
    if (!client->Send(outport.get(), currentDest, list))
        ++lost;
}

MidiOutputQueue& queue()
{
    static MidiOutputQueue q(&send);
    return q;
}

std::function<void()>& deviceWatch()
{
    static std::function<void()> task;
    return task;
}

// Runs while a client is open; made once the application is there, and
// goes with it.
QPointer<QTimer> watchTimer;

void startDeviceWatch()
{
    if (!watchTimer) {
        watchTimer = new QTimer(QCoreApplication::instance());
        watchTimer->setInterval(kDeviceWatchMs);
        QObject::connect(watchTimer, &QTimer::timeout, [] {
            if (client && client->Handle() != 0 && deviceWatch())
                deviceWatch()();
        });
    }
    watchTimer->start();
}

void stopDeviceWatch()
{
    if (watchTimer)
        watchTimer->stop();
}

} // namespace

namespace {

// What follows once the service has answered for the client.
void clientAnswered();

} // namespace

void Initialize_MIDI_OSX()
{
    if (MidiSettingsFile::Hooks().ReadMIDISettings)
        MidiSettingsFile::Hooks().ReadMIDISettings();

    stopDeviceWatch();
    client.reset(); // an earlier client lets go of its ports first
    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();

    // The service may take long to answer (a JACK server that still waits for
    // a client of a program that ended without closing it): the program goes
    // on meanwhile, and after a few seconds says so.
    client = std::make_unique<MidiClient>();
    client->InitAsync(kClientName, &clientAnswered);
    if (!client->Opening())
        return;
    MidiClient* asked = client.get();
    Platform::After(kClientWaitToldMs, [asked] {
        if (client.get() == asked && asked->Opening())
            Dialogs::MsgBox(QStringLiteral("The MIDI service has not answered for a few seconds, so Zuvov Varnel goes "
                                           "on without MIDI for now: the instrument is connected as soon as the "
                                           "service answers.\n\nA JACK server can take up to half a minute when it "
                                           "still waits for a program that ended without closing its connection."),
                            Dialogs::IconInformation);
    });
}

bool ClientOpening()
{
    return client && client->Opening();
}

namespace {

void clientAnswered()
{
    using namespace MIDI_Module;
    if (client->Handle() == 0)
        Dialogs::MsgBox(QStringLiteral("Couldn't create a MIDI Client..."));

    outport = std::make_unique<MidiPort>();
    client->CreateOutputPort(QStringLiteral("outport"), outport.get());
    client->CreateInputPort(QStringLiteral("inport"), MIDIOSXPortIN.get());
    client->CreateInputPort(QStringLiteral("inport"), MIDIOSXPortKbd.get());

    GetDeviceNamesOSX();

    // The saved entries decide; of several equal entries the last one wins.
    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = -1;
    for (long long k = 0; k < MIDIPORT_IN_COUNT; ++k) {
        const QString entry = MIDIPORT_IN_NAME.value(k + 1);
        if (sameEntry(MIDI_IN_STRING, entry))
            MIDI_IN_NUMBER = k;
        if (sameEntry(MIDI_KBD_STRING, entry))
            MIDI_KBD_NUMBER = k;
    }
    for (long long k = 0; k < MIDIPORT_OUT_COUNT; ++k)
        if (sameEntry(MIDI_OUT_STRING, MIDIPORT_OUT_NAME.value(k + 1)))
            MIDI_OUT_NUMBER = k;

    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();

    if (client->Handle() != 0)
        startDeviceWatch();
}

} // namespace

void GetDeviceNamesOSX()
{
    SetupDestinations();
    SetupSources();
}

void SetupDestinations()
{
    MIDI_Module::MIDIPORT_OUT_COUNT = client ? client->NumberOfDestinations() : 0;
    realDestinations.clear();
    for (long long k = 0; k < MIDI_Module::MIDIPORT_OUT_COUNT; ++k)
        GetOSXDestination(k);
}

void SetupSources()
{
    MIDI_Module::MIDIPORT_IN_COUNT = client ? client->NumberOfSources() : 0;
    realSources.clear();
    for (long long k = 0; k < MIDI_Module::MIDIPORT_IN_COUNT; ++k)
        GetOSXSource(k);
}

void GetOSXDestination(long long index)
{
    listEndpoint(
        index, [](int i) { return client->GetDestination(i); }, MIDI_Module::MIDIPORT_OUT_NAME,
        realDestinations);
}

void GetOSXSource(long long index)
{
    listEndpoint(
        index, [](int i) { return client->GetSource(i); }, MIDI_Module::MIDIPORT_IN_NAME, realSources);
}

QString GetEndpointNames(const std::shared_ptr<MidiEndpoint>& endpoint)
{
    if (!endpoint || !client)
        return QString();
    const std::optional<QByteArray> data = endpoint->BinaryProperty(kMIDIPropertyConnectionUniqueID);
    if (!data)
        return QString();
    QStringList names;
    // Consecutive 4-byte IDs; a partial one at the end is not read.
    for (qsizetype offset = 0; offset + 4 <= data->size(); offset += 4) {
        const qint32 id = qFromLittleEndian<qint32>(data->constData() + offset);
        if (id == 0)
            continue;
        const std::shared_ptr<MidiObject> object = client->FindObjectByUniqueID(id);
        if (!object)
            continue;
        const std::optional<QString> name = object->StringProperty(kMIDIPropertyName);
        if (!name)
            return QString(); // a device that cannot be named leaves the entry without devices
        names.append(*name);
    }
    return names.join(QStringLiteral(", "));
}

void MIDI_IN_OSX_ACTIVATE()
{
    activateInput(MIDIOSXPortIN.get(), MIDI_Module::MIDI_IN_NUMBER, currentSource, MIDI_Module::MIDI_IN_STRING,
                  &MIDI_IN_OSX_DEACTIVATE);
}

void MIDI_KBD_OSX_ACTIVATE()
{
    activateInput(MIDIOSXPortKbd.get(), MIDI_Module::MIDI_KBD_NUMBER, currentSourceKBD,
                  MIDI_Module::MIDI_KBD_STRING, &MIDI_KBD_OSX_DEACTIVATE);
}

void MIDI_OUT_OSX_ACTIVATE()
{
    const long long number = MIDI_Module::MIDI_OUT_NUMBER;
    if (number < 0) {
        currentDest.reset();
        MIDI_Module::MIDI_OUT_STRING.clear();
        return;
    }
    // A number beyond the listing keeps the current destination and its text.
    if (number >= realDestinations.size() || !realDestinations.at(number))
        return;
    currentDest = realDestinations.at(number);
    if (outport)
        outport->ConnectDestination(currentDest);
    MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDIPORT_OUT_NAME.value(number + 1);
}

void MIDI_IN_OSX_DEACTIVATE()
{
    if (MIDIOSXPortIN && currentSource)
        MIDIOSXPortIN->DisconnectSource(currentSource);
}

void MIDI_KBD_OSX_DEACTIVATE()
{
    if (MIDIOSXPortKbd && currentSourceKBD)
        MIDIOSXPortKbd->DisconnectSource(currentSourceKBD);
}

void MIDI_OUT_OSX_DEACTIVATE()
{
    // The output port is never connected: each send names its destination.
}

void MIDIActionOutSYX(const QByteArray& bytes)
{
    queue().Packet(bytes, true);
}

void MIDIActionOutCC(long long status, long long data1, long long data2)
{
    QByteArray bytes(3, '\0');
    bytes[0] = char(status & 0xFF);
    bytes[1] = char(data1 & 0xFF);
    bytes[2] = char(data2 & 0xFF);
    queue().Packet(bytes, false);
}

void OutputGap(int milliseconds)
{
    queue().Gap(milliseconds);
}

bool OutputIdle()
{
    return queue().Idle() && !MidiBackend::instance().sending();
}

namespace {

// Runs the task once the back end has decided on everything handed to it.
void whenDecided(std::function<void()> task)
{
    MidiBackend& backend = MidiBackend::instance();
    if (!backend.sending()) {
        task();
        return;
    }
    QObject::connect(
        &backend, &MidiBackend::outputSettled, &backend, [task = std::move(task)]() mutable { whenDecided(std::move(task)); },
        Qt::SingleShotConnection);
}

} // namespace

void WhenOutputIdle(std::function<void()> task)
{
    // A packet that left the queue may still be on its way through the MIDI
    // service, which only then knows whether it reached the instrument.
    queue().WhenIdle([task = std::move(task)]() mutable { whenDecided(std::move(task)); });
}

unsigned long long OutputLost()
{
    return lost + MidiBackend::instance().undelivered();
}

unsigned long long OutputRecalled()
{
    return MidiBackend::instance().recalled();
}

void SetDeviceWatch(std::function<void()> task)
{
    deviceWatch() = std::move(task);
}

bool DeviceWatchSet()
{
    return bool(deviceWatch());
}

void KillMIDI_OSX()
{
    // Quitting goes on whatever fails here.
    try {
        if (MidiSettingsFile::Hooks().WriteMIDISettings)
            MidiSettingsFile::Hooks().WriteMIDISettings();
    } catch (const std::exception&) {
    }
    try {
        // What was handed over before the quit still reaches the instrument.
        queue().Flush();
    } catch (const std::exception&) {
    }
    stopDeviceWatch();
    unsigned long long leftBehind = 0;
    try {
        // The close waits, for a while, until what was handed over has left.
        const unsigned long long before = MidiBackend::instance().undelivered();
        if (client)
            client->Close();
        leftBehind = MidiBackend::instance().undelivered() - before;
    } catch (const std::exception&) {
    }
    try {
        MIDI_OUT_OSX_DEACTIVATE();
        MIDI_IN_OSX_DEACTIVATE();
        MIDI_KBD_OSX_DEACTIVATE();
    } catch (const std::exception&) {
    }
    if (leftBehind > 0)
        Dialogs::MsgBox(leftBehind == 1 ? QStringLiteral("1 MIDI message did not go out to the instrument before the "
                                                         "program quit.")
                                        : QString::number(leftBehind)
                                              + QStringLiteral(" MIDI messages did not go out to the instrument before "
                                                               "the program quit."));
}

void ResetOutputForTest()
{
    queue().ResetForTest();
    lost = 0;
}

} // namespace MIDI_OSX_Module
