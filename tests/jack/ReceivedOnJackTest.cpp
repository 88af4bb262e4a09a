// What the program takes in over the real MIDI path when the instrument's side
// misbehaves: a system-exclusive message that runs on or never ends, clock
// bytes inside a dump, and a flood of NRPNs while the program is busy.

#include "support/JackFixture.h"
#include "support/NrpnPackets.h"

#include "controls/KelLabel.h"
#include "core/midi/Program_Module.h"
#include "editor/EditX.h"
#include "platform/ReceivedMidiQueue.h"
#include "platform/JackMidiBackend.h"

#include <QFile>
#include <QMap>
#include <QThread>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>

namespace {

using ReceivedOnJack = OnJack;

// Another JACK client on the instrument's output: it counts what the
// instrument sent that has crossed the server, on its own thread, so that a
// test whose main thread is busy can pace the instrument by it.
class Tap {
public:
    Tap() : in_(RtMidi::UNIX_JACK, "Tap")
    {
        in_.setCallback(&Tap::onMessage, this);
        for (unsigned k = 0; k < in_.getPortCount(); ++k)
            if (in_.getPortName(k).find("Vazur Avizoru:MIDI Out") != std::string::npos)
                in_.openPort(k, "In");
    }
    ~Tap() { in_.closePort(); }

    bool open() { return in_.isPortOpen(); }
    // Waits, without the event loop, until that many messages crossed.
    bool heard(int messages) const
    {
        QElapsedTimer clock;
        clock.start();
        while (count_.load() < messages) {
            if (clock.elapsed() > 20000)
                return false;
            QThread::msleep(1);
        }
        return true;
    }

private:
    static void onMessage(double, std::vector<unsigned char>*, void* self) { ++static_cast<Tap*>(self)->count_; }

    std::atomic<int> count_{0};
    RtMidiIn in_;
};

// A message far longer than any the instrument sends, sent in events as a
// flood would come: it is dropped where it arrives, and the dump after it is
// taken as usual.
TEST_F(ReceivedOnJack, AMessageLongerThanTheInstrumentsLongestIsDroppedWhereItArrives)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    qsizetype longest = 0;
    QObject::connect(rt, &MidiBackend::received,
                     [&](int, const QByteArray& bytes) { longest = std::max(longest, bytes.size()); });

    instrument.send(hex("F0 01 25 02"));
    for (int k = 0; k < 100; ++k) {
        instrument.send(QByteArray(1000, '\x11'));
        QThread::msleep(2); // lets the instrument's side pass it on: its buffer holds a few of these
    }
    instrument.send(hex("F7"));
    const QByteArray block = build::Block::pattern(3, 7);
    instrument.send(build::programDump(block, 0x25, 1, 7));
    ASSERT_TRUE(waitFor([&] { return Declaration_Module::ZUV_PROG[1][7]->GetData() == block; }, 5000))
        << "the dump after it was not taken";
    EXPECT_EQ(longest, 300) << "only the dump was handed on";
}

// A source that sends a system-exclusive message of the given length with no
// end, as fast as the server's cycles take it, and then a program dump.
class EndlessMessage {
public:
    EndlessMessage()
    {
        client_ = jack_client_open("Endless", JackNoStartServer, nullptr);
        if (!client_)
            return;
        port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(client_, &EndlessMessage::process, this);
        jack_activate(client_);
    }

    ~EndlessMessage()
    {
        if (client_)
            jack_client_close(client_);
    }

    bool made() const { return port_ != nullptr; }
    // Starts a message of that length and the dump after it; the one before
    // has gone out.
    void start(long long bytes, const QByteArray& after)
    {
        going_ = false;
        left_ = bytes;
        after_ = after;
        begun_ = false;
        done_ = false;
        going_ = true;
    }
    // Everything, the dump after the message included, has gone out.
    bool done() const { return done_.load(); }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto* e = static_cast<EndlessMessage*>(self);
        void* buffer = jack_port_get_buffer(e->port_, frames);
        jack_midi_clear_buffer(buffer);
        if (!e->going_.load() || e->done_.load())
            return 0;
        if (!e->begun_) {
            const unsigned char begin[] = {0xF0, 0x01, 0x25, 0x02};
            if (jack_midi_event_write(buffer, 0, begin, sizeof begin) != 0)
                return 0;
            e->begun_ = true;
        }
        static const std::vector<unsigned char> data(4096, 0x11);
        while (e->left_ > 0) {
            const size_t room = std::min<size_t>(jack_midi_max_event_size(buffer), data.size());
            const size_t n = std::min<size_t>(room, size_t(e->left_));
            if (n == 0 || jack_midi_event_write(buffer, 0, data.data(), n) != 0)
                return 0;
            e->left_ -= (long long)n;
        }
        if (jack_midi_max_event_size(buffer) < size_t(e->after_.size()))
            return 0;
        jack_midi_event_write(buffer, 0, reinterpret_cast<const unsigned char*>(e->after_.constData()),
                              size_t(e->after_.size()));
        e->done_ = true;
        return 0;
    }

    long long left_ = 0;
    QByteArray after_;
    bool begun_ = false;
    std::atomic<bool> going_{false};
    std::atomic<bool> done_{false};
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
};

// The memory the process holds now, in bytes.
long long residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// A hundred megabytes of one system-exclusive message that never ends: the
// program holds no more of it than the limit, and the dump after it is
// taken.
TEST_F(ReceivedOnJack, AMessageThatNeverEndsCostsNoMemoryAndTheDumpAfterItIsTaken)
{
    // Cycles a millisecond apart: the message crosses in seconds.
    ground.server.stop();
    const QString failure = ground.server.start(JackServer::Cycles::Synchronous, 1000);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(ground.server.waitUntilAnswering(20)) << "the JACK server did not answer";
    EndlessMessage endless;
    ASSERT_TRUE(endless.made());
    MIDI_Module::MIDI_IN_STRING = QStringLiteral("Endless:out");
    MIDI_Module::MIDI_OUT_STRING.clear();
    MIDI_Module::MIDI_KBD_STRING.clear();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    ASSERT_TRUE(startMidi()) << "the JACK server did not answer";
    ASSERT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    qsizetype longest = 0;
    QObject::connect(rt, &MidiBackend::received,
                     [&](int, const QByteArray& bytes) { longest = std::max(longest, bytes.size()); });

    // A first, shorter one takes what reading any such message takes once:
    // the buffers of the server and of this process.
    long long before = 0;
    for (const long long bytes : {10LL * 1000 * 1000, 100LL * 1000 * 1000}) {
        before = residentBytes();
        const QByteArray block = build::Block::pattern(3, int(bytes / (1000 * 1000)));
        endless.start(bytes, build::programDump(block, 0x25, 1, 7));
        ASSERT_TRUE(waitFor([&] { return endless.done(); }, 100000)) << "the message did not go out";
        ASSERT_TRUE(waitFor([&] { return Declaration_Module::ZUV_PROG[1][7]->GetData() == block; }, 20000))
            << "the dump after it was not taken";
    }
    const long long after = residentBytes();
    EXPECT_LT(after - before, 10LL * 1000 * 1000) << "before " << before << ", after " << after;
    EXPECT_EQ(longest, 300) << "only the dump was handed on";
}

// A dump whose later events begin with a clock or active sensing byte, as a
// merger puts them between: the real-time bytes are taken on their own and
// the dump whole.
TEST_F(ReceivedOnJack, ADumpWithRealTimeBytesAtTheStartOfItsEventsArrivesWhole)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    QList<QByteArray> received;
    QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray& bytes) { received << bytes; });
    const QByteArray block = build::Block::pattern(4, 9);
    const QByteArray dump = build::programDump(block, 0x25, 1, 9);
    instrument.send(dump.left(100));
    instrument.send(hex("F8") + dump.mid(100, 100));
    instrument.send(hex("FE") + dump.mid(200));
    ASSERT_TRUE(waitFor([&] { return Declaration_Module::ZUV_PROG[1][9]->GetData() == block; }, 20000))
        << "the dump did not arrive whole";
    EXPECT_EQ(received, (QList<QByteArray>{hex("F8"), hex("FE"), dump}));
}

// The instrument's longest message is a program dump of 300 bytes: one of
// 1,000 bytes is still handed on, one of 1,100 bytes or of 2 KB is dropped
// where it arrives.
TEST_F(ReceivedOnJack, AMessageOfAThousandBytesIsTakenAndLongerOnesAreDroppedWhereTheyArrive)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    QList<qsizetype> sizes;
    QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray& bytes) { sizes << bytes.size(); });
    const QByteArray marker = hex("B0 07 01");
    int markers = 0;
    for (const int bytes : {1000, 1100, 2048}) {
        instrument.send(hex("F0 7D") + QByteArray(bytes - 3, '\x11') + hex("F7"));
        instrument.send(marker);
        ++markers;
        ASSERT_TRUE(waitFor([&] { return sizes.count(marker.size()) == markers; }, 10000)) << bytes;
    }
    EXPECT_EQ(sizes, (QList<qsizetype>{1000, 3, 3, 3}));
}

// While the program's main thread is busy, the instrument sends thousands of
// NRPNs for five parameters: what waits for the main thread stays within the
// bound, and the newest value of each parameter arrives.
TEST_F(ReceivedOnJack, AFloodOfNrpnsWhileTheProgramIsBusyWaitsWithinTheBound)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    // The data entries handed on: each ends an NRPN.
    int delivered = 0;
    QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray& bytes) {
        for (qsizetype k = 0; k + 2 < bytes.size(); k += 3)
            if ((quint8(bytes[k]) & 0xF0) == 0xB0 && bytes[k + 1] == 38)
                ++delivered;
    });

    auto nrpn = [](int number, int value) {
        const char bytes[] = {char(0xB0), 99, char(number / 128), char(0xB0), 98, char(number % 128),
                              char(0xB0), 6,  char(value / 128),  char(0xB0), 38, char(value % 128)};
        return QByteArray(bytes, 12);
    };
    // The main thread takes nothing meanwhile: it only sends.
    const int count = int(ReceivedMidiQueue::LIMIT) * 4;
    for (int k = 0; k < count; ++k) {
        instrument.send(nrpn(300 + k % 5, k % 128));
        if (k % 100 == 99)
            QThread::msleep(10); // lets the instrument's side pass them on
    }
    instrument.send(nrpn(310, 77)); // the last
    ASSERT_TRUE(waitFor(
        [&] {
            return MIDI_Module::PAR_MSB * 128 + MIDI_Module::PAR_LSB == 310 && MIDI_Module::VAL_LSB == 77;
        },
        10000))
        << "the last NRPN did not arrive";
    // Each parameter's older NRPNs waited as one: far fewer were handed on
    // than were sent.
    EXPECT_LT(delivered, count / 2);
}

// While the program's main thread is busy, the instrument sends three rounds
// of changes to 1,500 parameters, each NRPN as its four controllers: once the
// program takes them in, each parameter has the last value sent for it and no
// value that was never sent for it, and the status line shows the last change.
TEST_F(ReceivedOnJack, ChangesSentWhileTheProgramIsBusyEndOnTheLastOneSent)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    Tap tap;
    ASSERT_TRUE(tap.open());
    // What the program makes of the messages, as its input filter reads them.
    QMap<int, int> received;
    fixture::NrpnReader reader;
    bool stray = false;
    QMap<int, QList<int>> sent;
    QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray& bytes) {
        reader.read(bytes, [&](int number, int value) {
            received[number] = value;
            stray = stray || !sent.value(number).contains(value);
        });
    });

    const int parameters = 1500;
    int messages = 0;
    int number = 0, value = 0;
    // The main thread takes nothing meanwhile: it only sends, a few NRPNs at a
    // time, each lot once the one before has crossed the server.
    for (int change = 0; change < 3 * parameters; ++change) {
        number = 1000 + change % parameters;
        value = (change * 37) % 16384;
        sent[number].append(value);
        for (const QByteArray& m : fixture::nrpnPackets(number, value))
            instrument.send(m);
        messages += 4;
        if (change % 50 == 49) {
            ASSERT_TRUE(tap.heard(messages)) << "the instrument's side did not pass them on";
        }
    }
    const QString last = QStringLiteral("Rec. NRPN Index: %1 Val: %2").arg(number).arg(value);
    ASSERT_TRUE(waitFor([&] { return EditX::instance().StatLab->Caption() == last; }, 20000))
        << "the status line shows " << EditX::instance().StatLab->Caption().toStdString();
    EXPECT_FALSE(stray) << "a parameter was set to a value never sent for it";
    ASSERT_EQ(received.size(), parameters);
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        EXPECT_EQ(received.value(it.key(), -1), it.value().last()) << "parameter " << it.key();
}

} // namespace
