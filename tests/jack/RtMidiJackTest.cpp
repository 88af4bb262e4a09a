// The real MIDI path: the program's client and ports on a JACK server of its
// own (dummy driver, no sound hardware needed), talking to an instrument played
// by a second RtMidi client on the same server.

#include "core/midi/MidiFixture.h"
#include "support/JackServer.h"

#include "app/Declaration_Module.h"
#include "midi/MIDIInPortInClass.h"
#include "midi/Program_Module.h"
#include "midi/ZOR_MIDI_Module.h"
#include "midi/ZOR_Zip.h"
#include "midi/ZZZZZ.h"
#include "platform/RtMidiBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <rtmidi/RtMidi.h>

#include <functional>
#include <mutex>

namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// The instrument's MIDI in and out as other JACK clients.
class Instrument {
public:
    Instrument()
        : in_(RtMidi::UNIX_JACK, "Vazur Avizoru In"), out_(RtMidi::UNIX_JACK, "Vazur Avizoru")
    {
        in_.ignoreTypes(false, false, false);
        in_.setCallback(&Instrument::onMessage, this);
        in_.openVirtualPort("MIDI In");
        out_.openVirtualPort("MIDI Out");
    }

    void send(const QByteArray& message)
    {
        out_.sendMessage(reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
    }

    QList<QByteArray> heard()
    {
        std::lock_guard lock(mutex_);
        return heard_;
    }

private:
    static void onMessage(double, std::vector<unsigned char>* message, void* self)
    {
        auto* instrument = static_cast<Instrument*>(self);
        std::lock_guard lock(instrument->mutex_);
        instrument->heard_.append(QByteArray(reinterpret_cast<const char*>(message->data()), qsizetype(message->size())));
    }

    std::mutex mutex_;
    QList<QByteArray> heard_;
    RtMidiIn in_;
    RtMidiOut out_;
};

QByteArray programBlock(int seed)
{
    QByteArray block(ZOR_Zip::UNPACKED_SIZE, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 7 + seed) & 0xFF);
    return block;
}

// The instrument's answer to a program request: F0 01 25 02 bank program, the
// packed block, F7.
QByteArray programDump(int bank, int program, const QByteArray& block)
{
    QByteArray dump = QByteArray::fromHex("F0012502");
    dump.append(char(bank));
    dump.append(char(program));
    dump += ZOR_Zip::PackData(block);
    dump.append(char(0xF7));
    return dump;
}

using RtMidiOnJack = MidiFixture;

TEST_F(RtMidiOnJack, ProgramRequestAndDumpTravelBetweenProgramAndInstrument)
{
    JackServer jack;
    const QString failure = jack.start();
    if (!failure.isEmpty())
        GTEST_SKIP() << "jackd cannot start: " << failure.toStdString();

    // The server answers once a client can be made.
    auto backend = std::make_unique<RtMidiBackend>(RtMidiBackend::Api::Jack);
    const bool answered = waitFor(
        [&] {
            if (!jack.running() || backend->openClient(QStringLiteral("probe")))
                return true;
            QThread::msleep(100);
            return false;
        },
        20000);
    if (!jack.running())
        GTEST_SKIP() << "jackd cannot start: " << jack.output().toStdString();
    ASSERT_TRUE(answered) << "the JACK server did not answer";
    backend->closeClient();
    RtMidiBackend* rt = backend.get();
    MidiBackend::setInstance(std::move(backend));
    // The output's gaps run on the event loop's own timers, as in the program.
    TestEnvironment::realTime(true);

    {
        Instrument instrument;
        QList<QPair<int, QByteArray>> received;
        QObject::connect(rt, &MidiBackend::received,
                         [&](int port, const QByteArray& bytes) { received.append({port, bytes}); });

        // The choices a previous run saved, by entry text.
        MIDI_Module::MIDI_IN_STRING = QStringLiteral("Vazur Avizoru:MIDI Out");
        MIDI_Module::MIDI_OUT_STRING = QStringLiteral("Vazur Avizoru In:MIDI In");
        MIDI_Module::MIDI_KBD_STRING.clear();
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        MIDI_OSX_Module::Initialize_MIDI_OSX();

        ASSERT_TRUE(rt->clientOpen());
        const QStringList sources = MIDI_Module::MIDIPORT_IN_NAME.mid(1, int(MIDI_Module::MIDIPORT_IN_COUNT));
        const QStringList destinations = MIDI_Module::MIDIPORT_OUT_NAME.mid(1, int(MIDI_Module::MIDIPORT_OUT_COUNT));
        EXPECT_EQ(sources, QStringList{QStringLiteral("Vazur Avizoru:MIDI Out")});
        EXPECT_EQ(destinations, QStringList{QStringLiteral("Vazur Avizoru In:MIDI In")});
        ASSERT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
        ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
        EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);

        // The program asks for bank B, program 8.
        ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, 1, 7);
        ASSERT_TRUE(waitFor([&] { return !instrument.heard().isEmpty(); }, 5000)) << "the request did not arrive";
        EXPECT_EQ(instrument.heard(), QList<QByteArray>{hex("F0 01 25 05 01 07 F7")});

        // The instrument answers with the 300-byte program dump, which lands in
        // bank memory and the edit buffer.
        const QByteArray block = programBlock(3);
        const QByteArray dump = programDump(1, 7, block);
        ASSERT_EQ(dump.size(), 300);
        instrument.send(dump);
        ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }, 5000)) << "the dump did not arrive";
        ASSERT_EQ(received.size(), 1);
        EXPECT_EQ(received[0].first, MIDI_OSX_Module::MIDIOSXPortIN->number());
        EXPECT_EQ(received[0].second, dump);
        EXPECT_EQ(Declaration_Module::ZUV_PROG[1][7]->GetData(), block);
        EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), block);
        EXPECT_EQ(Program_Module::Cur_SBn, 1);
        EXPECT_EQ(Program_Module::Cur_SPr, 7);

        // The program writes a program to bank C, slot 128; it goes out in the
        // slices the program sends and reaches the instrument whole, once.
        MH_Program written;
        written.SetData(programBlock(9));
        ZZZZZ::Send_Write_Program(written, 2, 127);
        const QByteArray expected = programDump(2, 127, programBlock(9));
        ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= 2; }, 5000)) << "the write did not arrive";
        QThread::msleep(50);
        EXPECT_EQ(instrument.heard().mid(1), QList<QByteArray>{expected});

        // Now that the program's own ports exist, a new listing still leaves them out.
        MIDI_OSX_Module::GetDeviceNamesOSX();
        EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 1);
        EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 1);

        // At quit, what still waits behind a message's gap goes out before the
        // ports close.
        const qsizetype before = instrument.heard().size();
        MIDI_Module::Send_sysex(hex("F0 01 25 05 02 03 F7"));
        MIDI_Module::Send_CC(0xB0, 7, 100);
        EXPECT_FALSE(MIDI_OSX_Module::OutputIdle());
        MIDI_OSX_Module::KillMIDI_OSX();
        EXPECT_FALSE(rt->clientOpen());
        ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= before + 2; }, 5000))
            << "the queued messages did not arrive";
        EXPECT_EQ(instrument.heard().mid(before), (QList<QByteArray>{hex("F0 01 25 05 02 03 F7"), hex("B0 07 64")}));
    }
    TestEnvironment::realTime(false);
    MidiBackend::setInstance(nullptr);
    jack.stop();
}

} // namespace
