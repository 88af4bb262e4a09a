// The real MIDI path: the program's client and ports on a JACK server of its
// own (dummy driver, no sound hardware needed), talking to an instrument played
// by another JACK client on the same server; the MIDI setup window and the
// operating-system update on that path.

#include "support/JackFixture.h"

#include "core/app/Declaration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/setup/OSUpdateSender.h"
#include "gui/controls/Probe.h"
#include "platform/JackMidiBackend.h"
#include "setup/ADOSUP.h"
#include "setup/MIDI_IO.h"
#include "setup/M_UP.h"
#include "setup/MidiListClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <functional>
#include <mutex>
#include <optional>

namespace {

using MidiOnJack = OnJack;

// A copy of the program in a process of its own, with its own files but the
// ports the test saved, connected to the instrument both ways and then killed
// with no chance to close its client.
class KilledCopy {
public:
    bool prepare()
    {
        if (!home_.isValid())
            return false;
        QFile ini(home_.filePath(QStringLiteral("zizadeze.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(QByteArray(49, '\n') + "37\n");
        ini.close();
        return QFile::copy(NewRejModule::app_App_Path() + QStringLiteral("deviridad.ini"),
                           home_.filePath(QStringLiteral("deviridad.ini")));
    }

    bool connectAndKill()
    {
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZUVOV_VARNEL_MIDI_API"), QStringLiteral("jack"));
        env.insert(QStringLiteral("ZUVOV_VARNEL_HOME"), home_.path());
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zuvov-varnel"), QStringList());
        if (!copy.waitForStarted(5000))
            return false;
        const bool connected = waitFor(&connectedToTheInstrument, 60000);
        copy.kill();
        copy.waitForFinished(5000);
        return connected;
    }

private:
    static bool connectedToTheInstrument()
    {
        const QMap<QString, QStringList> connections = jackConnections();
        const auto toTheCopy = [&](const QString& port) {
            const QStringList peers = connections.value(port);
            return std::any_of(peers.cbegin(), peers.cend(),
                               [](const QString& peer) { return peer.startsWith(QStringLiteral("Zuvov Varnel")); });
        };
        return toTheCopy(QStringLiteral("Vazur Avizoru:MIDI Out")) && toTheCopy(QStringLiteral("Vazur Avizoru In:MIDI In"));
    }

    QTemporaryDir home_;
};

// The instrument's ports, saved as a previous run chose them.
void saveTheInstrumentsPorts()
{
    MIDI_Module::MIDI_IN_STRING = QStringLiteral("Vazur Avizoru:MIDI Out");
    MIDI_Module::MIDI_OUT_STRING = QStringLiteral("Vazur Avizoru In:MIDI In");
    MIDI_Module::MIDI_KBD_STRING.clear();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
}

// A server that does not wait out a killed client at each cycle, the
// instrument in a process of its own on it (what the JACK library does to
// the clients of the program's process while the program asks again must not
// reach it), its ports saved as the program's, and a copy of the program
// ready to be killed.
class AfterAKilledCopy : public MidiOnJack {
protected:
    void SetUp() override
    {
        MidiOnJack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString failure = ground.restartAsynchronous();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        instrument.emplace();
        ASSERT_TRUE(instrument->waitUntilReady(30000)) << "the instrument did not start";
        saveTheInstrumentsPorts();
        ASSERT_TRUE(copy.prepare()) << "the copy's files cannot be made";
    }

    void TearDown() override
    {
        instrument.reset();
        MidiOnJack::TearDown();
    }

    std::optional<InstrumentProcess> instrument;
    KilledCopy copy;
};

// A JACK server that still holds the clients of a copy of the program that
// was killed while connected answers no new client until it has given them
// up, one client timeout each.
TEST_F(AfterAKilledCopy, WhileTheServerWaitsForAKilledClientTheProgramGoesOnSaysSoAndConnectsOnceItAnswers)
{
    ASSERT_TRUE(copy.connectAndKill()) << "the other copy did not connect to the instrument";

    // The event loop's turns while the server makes the program wait.
    int turnsWhileWaiting = 0;
    int turnsAfterTheWord = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!MIDI_OSX_Module::ClientOpening())
            return;
        ++turnsWhileWaiting;
        if (!TestEnvironment::dialogs().messages().isEmpty())
            ++turnsAfterTheWord;
    });
    probe.start();
    QElapsedTimer clock;
    clock.start();
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    // The server is still waiting for the killed copy (a client timeout is
    // 10 s): start-up returned without the answer.
    EXPECT_TRUE(MIDI_OSX_Module::ClientOpening()) << "start-up waited for the server";
    ASSERT_TRUE(waitFor([] { return !MIDI_OSX_Module::ClientOpening(); }, 110000)) << "the server never answered";
    const qint64 answered = clock.elapsed();
    probe.stop();
    RecordProperty("answered_ms", int(answered));

    EXPECT_GT(turnsWhileWaiting, 0) << "the program stood still while the server waited";
    const QStringList told = TestEnvironment::dialogs().messages();
    const bool saidSo = !told.isEmpty() && told[0].startsWith(QStringLiteral("The MIDI service has not answered"));
    if (answered > MIDI_OSX_Module::kClientWaitToldMs + 500) {
        EXPECT_TRUE(saidSo) << "the wait was not told; it took " << answered << " ms";
        EXPECT_GT(turnsAfterTheWord, 0) << "the program stood still after saying so";
    }
    EXPECT_FALSE(told.contains(QStringLiteral("Couldn't create a MIDI Client...")));
    ASSERT_TRUE(rt->clientOpen());
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);

    // And the saved ports carry messages both ways.
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, 1, 7);
    const QByteArray request = hex("F0 01 25 05 01 07 F7");
    ASSERT_TRUE(waitFor([&] { return instrument->heard().contains(request); }, 20000)) << "the request did not arrive";
    // Only the editor's own requests for the edit buffer may come before it.
    const QList<QByteArray> heard = instrument->heard();
    for (const QByteArray& before : heard.mid(0, heard.indexOf(request)))
        EXPECT_EQ(before, hex("F0 01 25 06 F7"));
    MIDI_Module::PAR_LSB = 255;
    instrument->send(hex("B0 62 05"));
    ASSERT_TRUE(waitFor([] { return MIDI_Module::PAR_LSB == 5; }, 20000)) << "nothing came in";
}

// A copy of the program killed while connected, and the program started
// again at once, twenty times over: every start is heard by the instrument
// and hears its answer, however long the server took to let the killed copy
// go.
TEST_F(AfterAKilledCopy, EveryStartRightAfterACopyWasKilledHearsTheInstrumentAndIsHeard)
{
    for (int start = 0; start < 20; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(copy.connectAndKill()) << "the other copy did not connect to the instrument";
        ASSERT_TRUE(startMidi(110000)) << "the server never answered";
        ASSERT_TRUE(rt->clientOpen());
        ASSERT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
        ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
        // The program asks for B:start+1; the instrument answers with it.
        const qsizetype asked = instrument->heard().size();
        const QByteArray request = hex("F0 01 25 05 01") + char(start) + hex("F7");
        ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, 1, start);
        ASSERT_TRUE(waitFor([&] { return instrument->heard().mid(asked).contains(request); }, 20000))
            << "the request did not arrive";
        const QByteArray block = build::Block::pattern(start, 5);
        instrument->send(build::programDump(block, 0x25, 1, start));
        ASSERT_TRUE(waitFor([&] { return Declaration_Module::ZUV_PROG[1][start]->GetData() == block; }, 20000))
            << "the answer did not arrive";
        MIDI_OSX_Module::KillMIDI_OSX();
    }
}

// A JACK server's socket held by a stand-in that takes each client's request
// and answers nothing for a while, then drops it: as the server does while it
// waits for clients of a killed program, once per client timeout. JACK clients
// are refused after the wait.
class BusyServer {
public:
    BusyServer(const QString& serverName, int holdMs, int requests)
    {
        path_ = QStringLiteral("/dev/shm/jack_%1_%2_0").arg(serverName).arg(getuid()).toStdString();
        ::unlink(path_.c_str());
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd_, 8) != 0)
            return;
        listening_ = true;
        thread_ = std::thread([this, holdMs, requests] {
            while (served_ < requests && !stop_) {
                pollfd waiting{fd_, POLLIN, 0};
                if (::poll(&waiting, 1, 100) <= 0)
                    continue;
                const int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0)
                    continue;
                for (int held = 0; held < holdMs && !stop_; held += 10)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                ::close(client);
                ++served_;
            }
            ::unlink(path_.c_str());
        });
    }

    ~BusyServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            ::close(fd_);
        ::unlink(path_.c_str());
    }

    bool listening() const { return listening_; }
    int served() const { return served_; }

private:
    std::string path_;
    int fd_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

// A server that keeps the program waiting and then refuses it, again and
// again: the program goes on asking until the server answers.
TEST_F(MidiOnJack, AServerThatRefusesAfterLongWaitsAgainAndAgainIsAskedUntilItAnswers)
{
    MIDI_Module::MIDI_IN_STRING.clear();
    MIDI_Module::MIDI_OUT_STRING.clear();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    // The stand-in takes a name of its own: the stopped server's name goes
    // back to the pool, where a run beside this one may take it meanwhile.
    const QString name = QStringLiteral("zuvov-varnel-busy-%1").arg(QCoreApplication::applicationPid());
    ground.server.stop();
    qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
    {
        // Six requests of 2.5 s: three of the program's requests at least,
        // each refused after the wait.
        constexpr int REQUESTS = 6;
        BusyServer busy(name, 2500, REQUESTS);
        ASSERT_TRUE(busy.listening());
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        ASSERT_TRUE(waitFor([&] { return busy.served() == REQUESTS || !MIDI_OSX_Module::ClientOpening(); }, 90000));
        EXPECT_TRUE(MIDI_OSX_Module::ClientOpening()) << "the program stopped asking after " << busy.served()
                                                      << " refusals";
    }
    // The server answers again.
    const QString failure = ground.server.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(waitFor([] { return !MIDI_OSX_Module::ClientOpening(); }, 60000)) << "never asked again";
    EXPECT_TRUE(rt->clientOpen());
    EXPECT_FALSE(TestEnvironment::dialogs().messages().contains(QStringLiteral("Couldn't create a MIDI Client...")));
}

TEST_F(MidiOnJack, ProgramRequestAndDumpTravelBetweenProgramAndInstrument)
{
    Instrument instrument;
    QList<QPair<int, QByteArray>> received;
    QObject::connect(rt, &MidiBackend::received,
                     [&](int port, const QByteArray& bytes) { received.append({port, bytes}); });

    // The choices a previous run saved, by entry text.
    connectInstrument();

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
    ASSERT_TRUE(waitFor([&] { return !instrument.heard().isEmpty(); }, 20000)) << "the request did not arrive";
    EXPECT_EQ(instrument.heard(), QList<QByteArray>{hex("F0 01 25 05 01 07 F7")});

    // The instrument answers with the 300-byte program dump, which lands in
    // bank memory and the edit buffer.
    const QByteArray block = build::Block::pattern(3, 7);
    const QByteArray dump = build::programDump(block, 0x25, 1, 7);
    ASSERT_EQ(dump.size(), 300);
    instrument.send(dump);
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }, 20000)) << "the dump did not arrive";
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
    written.SetData(build::Block::pattern(9, 7));
    ZZZZZ::Send_Write_Program(written, 2, 127);
    const QByteArray expected = build::programDump(build::Block::pattern(9, 7), 0x25, 2, 127);
    ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= 2; }, 20000)) << "the write did not arrive";
    ASSERT_TRUE(instrument.heardAllSent());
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
    ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= before + 2; }, 20000))
        << "the queued messages did not arrive";
    EXPECT_EQ(instrument.heard().mid(before), (QList<QByteArray>{hex("F0 01 25 05 02 03 F7"), hex("B0 07 64")}));
}

namespace {

// Another client of a synchronous server that holds up every cycle: it sleeps
// in its process callback, so that the server's cycles come that far apart.
class SlowCycles {
public:
    explicit SlowCycles(int milliseconds) : milliseconds_(milliseconds)
    {
        client_ = jack_client_open("slow cycles", JackNoStartServer, nullptr);
        if (!client_)
            return;
        jack_set_process_callback(client_, &SlowCycles::process, this);
        jack_activate(client_);
    }

    ~SlowCycles()
    {
        if (client_)
            jack_client_close(client_);
    }

    // True once two of its slow cycles have run.
    bool holding(int milliseconds)
    {
        return client_ && waitFor([&] { return cycles_.load() >= 2; }, milliseconds);
    }

private:
    static int process(jack_nframes_t, void* self)
    {
        auto* slow = static_cast<SlowCycles*>(self);
        ++slow->cycles_;
        std::this_thread::sleep_for(std::chrono::milliseconds(slow->milliseconds_));
        return 0;
    }

    int milliseconds_;
    std::atomic<int> cycles_{0};
    jack_client_t* client_ = nullptr;
};

} // namespace

// A program written just before the quit, while the server's cycles come
// more than a second apart: the quit waits until every message has gone out,
// and all of it reaches the instrument.
TEST_F(MidiOnJack, AtQuitEveryMessageHandedOverReachesTheInstrumentThoughTheCyclesAreSlow)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    MIDI_Module::Send_CC(0xB0, 7, 100);
    ASSERT_TRUE(instrument.heardAllSent());
    const qsizetype before = instrument.heard().size();
    SlowCycles slow(1200);
    ASSERT_TRUE(slow.holding(20000)) << "the slow client did not run";

    MH_Program written;
    written.SetData(build::Block::pattern(9, 7));
    ZZZZZ::Send_Write_Program(written, 2, 127);
    MIDI_Module::Send_sysex(hex("F0 01 25 05 02 03 F7"));
    MIDI_Module::Send_CC(0xB0, 7, 101);
    MIDI_OSX_Module::KillMIDI_OSX();
    EXPECT_FALSE(rt->clientOpen());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QStringLiteral(" | ")).toStdString();
    const QList<QByteArray> expected{build::programDump(build::Block::pattern(9, 7), 0x25, 2, 127),
                                     hex("F0 01 25 05 02 03 F7"), hex("B0 07 65")};
    ASSERT_TRUE(waitFor([&] { return instrument.heard().size() >= before + 3; }, 20000))
        << "what was handed over did not all arrive: " << instrument.heard().size() - before;
    EXPECT_EQ(instrument.heard().mid(before), expected);
}

namespace {

// What another client of the server is told of ports and clients leaving it,
// in the order the server tells it.
class Departures {
public:
    Departures()
    {
        client_ = jack_client_open("departures", JackNoStartServer, nullptr);
        if (!client_)
            return;
        jack_set_port_registration_callback(client_, &Departures::port, this);
        jack_set_client_registration_callback(client_, &Departures::client, this);
        jack_activate(client_);
    }

    ~Departures()
    {
        if (client_)
            jack_client_close(client_);
    }

    bool watching() const { return client_ != nullptr; }

    // Everything the server had to tell before now: a client opened and closed
    // after it is told of after it.
    QStringList told(int milliseconds)
    {
        jack_client_t* marker = jack_client_open("departures-marker", JackNoStartServer, nullptr);
        if (!marker)
            return {};
        jack_client_close(marker);
        waitFor([&] { return events().contains(QStringLiteral("client departures-marker")); }, milliseconds);
        QStringList all = events();
        all.removeAll(QStringLiteral("client departures-marker"));
        return all;
    }

private:
    QStringList events()
    {
        std::lock_guard lock(mutex_);
        return events_;
    }

    static void port(jack_port_id_t, int registered, void* self)
    {
        if (registered)
            return;
        auto* departures = static_cast<Departures*>(self);
        std::lock_guard lock(departures->mutex_);
        departures->events_.append(QStringLiteral("port"));
    }

    static void client(const char* name, int registered, void* self)
    {
        if (registered)
            return;
        auto* departures = static_cast<Departures*>(self);
        std::lock_guard lock(departures->mutex_);
        departures->events_.append(QStringLiteral("client ") + QString::fromUtf8(name));
    }

    jack_client_t* client_ = nullptr;
    std::mutex mutex_;
    QStringList events_;
};

} // namespace

// At quit the program's ports leave the server before its one client does:
// another client is never told of a port whose client has already gone.
TEST_F(MidiOnJack, AtQuitEveryPortOfTheProgramLeavesBeforeItsClient)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    // The output's port is made with its first message.
    MIDI_Module::Send_CC(0xB0, 7, 100);
    ASSERT_TRUE(instrument.heardAllSent());
    Departures departures;
    ASSERT_TRUE(departures.watching());
    ASSERT_TRUE(departures.told(20000).isEmpty());

    MIDI_OSX_Module::KillMIDI_OSX();
    const QStringList told = departures.told(20000);
    ASSERT_EQ(told.count(QStringLiteral("port")), 2) << told.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(told.mid(0, 2), (QStringList{QStringLiteral("port"), QStringLiteral("port")}))
        << told.join(QStringLiteral(", ")).toStdString();
    ASSERT_EQ(told.size(), 3) << told.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(told[2].startsWith(QStringLiteral("client Zuvov Varnel"))) << "the program's client left last";
}

// The MIDI setup window on the real MIDI path, as a new user meets it.
TEST_F(MidiOnJack, ABurstOfShortDumpsSentAtOnceIsToldInOneBox)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    qsizetype received = 0;
    QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray& bytes) { received += bytes.size(); });
    QByteArray burst;
    for (int k = 0; k < 50; ++k)
        burst += hex("F0 01 25 03 0B F7");
    instrument.send(burst);
    // The whole burst has come in, and the events it raised have run.
    ASSERT_TRUE(waitFor([&] { return received >= burst.size() && !messages().isEmpty(); }, 20000))
        << "the burst did not arrive";
    QCoreApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 3 B F7\n\n49 more "
                                                     "short dumps came with it.")});
}

class SetupOnJack : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        Declarations::MACX = true;
        // A first run: nothing chosen yet.
        MIDI_Module::MIDI_IN_STRING.clear();
        MIDI_Module::MIDI_OUT_STRING.clear();
        MIDI_Module::MIDI_KBD_STRING.clear();
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        ground.start();
        rt = ground.rt;
    }

    void TearDown() override
    {
        if (MIDI_IO::exists())
            delete &MIDI_IO::instance();
        ground.stop();
    }

    static MIDI_IO& window() { return MIDI_IO::instance(); }
    static QString status() { return window().StatC->text(); }
    static bool answeredStatus() { return status().startsWith(QStringLiteral(" ZOR - Vazur Avizoru - Main Software")); }

    // Opens the window and chooses the instrument's ports in it.
    void connectInWindow()
    {
        MIDI_Module::Show_MIDI_Setup();
        if (!QTest::qWaitForWindowActive(&window(), 1000))
            window().Event_Activate();
        probe::click(*window().Cbo, QPoint(40, 11));
        probe::click(*window().cbi, QPoint(40, 11));
    }

    // Closes the window once everything the instrument has sent has come in:
    // an answer that came after the close would make the window anew, hidden,
    // as any message for it does. The instrument's active sensing sent last
    // tells (a connection keeps its order).
    void closeOnceAllSentHasComeIn(Instrument& instrument)
    {
        bool sensed = false;
        const QMetaObject::Connection c = QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray& b) {
            if (b == hex("FE"))
                sensed = true;
        });
        instrument.send(hex("FE"));
        const bool in = waitFor([&] { return sensed; }, 20000);
        QObject::disconnect(c);
        ASSERT_TRUE(in) << "what the instrument sent did not come in";
        window().close();
    }

    JackGround ground;
    JackMidiBackend* rt = nullptr;
};

TEST_F(SetupOnJack, TheWindowListsConnectsAndPollsAndFollowsTheInstrumentUnpluggedAndBack)
{
    std::optional<Instrument> instrument(std::in_place);
    ASSERT_TRUE(startMidi());
    ASSERT_TRUE(rt->clientOpen());
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);

    MIDI_Module::Show_MIDI_Setup();
    if (!QTest::qWaitForWindowActive(&window(), 1000))
        window().Event_Activate();
    MIDI_IO& w = window();
    // Only the instrument's ports: none of the program's own.
    ASSERT_EQ(w.cbi->RowCount(), 1);
    ASSERT_EQ(w.Cbo->RowCount(), 1);
    EXPECT_EQ(w.cbi->PortName[0], QStringLiteral("Vazur Avizoru:MIDI Out"));
    EXPECT_EQ(w.Cbo->PortName[0], QStringLiteral("Vazur Avizoru In:MIDI In"));
    EXPECT_EQ(w.Cbo->ListIndex(), -1) << "nothing chosen yet";
    EXPECT_EQ(status(), QStringLiteral("Not Connected"));

    // Choosing the ports connects them; each choice asks the instrument.
    probe::click(*w.Cbo, QPoint(40, 11));
    probe::click(*w.cbi, QPoint(40, 11));
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, QStringLiteral("Vazur Avizoru In:MIDI In"));
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, QStringLiteral("Vazur Avizoru:MIDI Out"));
    ASSERT_TRUE(waitFor([&] { return instrument->answerInquiries(); }, 20000)) << "no inquiry reached the instrument";
    // An answer to an inquiry that came before the input was connected is
    // lost: every later inquiry is answered too.
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000))
        << status().toStdString();

    // "Poll" asks again, and the answer comes back again.
    w.Gtt->click();
    EXPECT_EQ(status(), QStringLiteral("Not Connected"));
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000));
    ASSERT_TRUE(waitFor([&] { return !w.TimerConn->isActive(); }, 10000)) << "settled";
    EXPECT_EQ(status(), QStringLiteral(" ZOR - Vazur Avizoru - Main Software version: 4.1 Voice Software version: 1.3"));

    // Unplugged: the window notices, lists what is left and blinks.
    instrument.reset();
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Not Connected"); }, 20000));
    EXPECT_EQ(w.cbi->RowCount(), 0);
    EXPECT_EQ(w.Cbo->ListIndex(), -1);
    ASSERT_TRUE(waitFor([&] { return w.StatC->isHidden(); }, 10000)) << "blinks";
    ASSERT_TRUE(waitFor([&] { return !w.StatC->isHidden(); }, 10000)) << "blinks";

    // Plugged in again: connected again by name, asked, and on line.
    instrument.emplace();
    ASSERT_TRUE(waitFor([&] { return instrument->answerInquiries(); }, 20000)) << "not asked after the replug";
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000))
        << status().toStdString();
    EXPECT_EQ(w.Cbo->ListIndex(), 0);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    ASSERT_TRUE(waitFor([&] { return !w.TimerConn->isActive() && !w.StatC->isHidden(); }, 10000));
    instrument.reset();
}

TEST_F(SetupOnJack, PortsBackUnderTheirNamesWhileTheWindowWasClosedDeliverAgainOnceItOpens)
{
    std::optional<Instrument> instrument(std::in_place);
    ASSERT_TRUE(startMidi());
    connectInWindow();
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000));
    window().close();
    ASSERT_FALSE(MIDI_IO::exists());

    // Unplugged and plugged in again with nobody watching: the ports return
    // under the same names, without the program's connections.
    instrument.reset();
    QThread::msleep(200);
    instrument.emplace();

    MIDI_Module::Show_MIDI_Setup();
    if (!QTest::qWaitForWindowActive(&window(), 1000))
        window().Event_Activate();
    EXPECT_EQ(window().cbi->ListIndex(), 0);
    EXPECT_EQ(window().Cbo->ListIndex(), 0);
    ASSERT_TRUE(waitFor([&] { return instrument->answerInquiries(); }, 20000)) << "the inquiry went nowhere";
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000))
        << "the answer did not come in: " << status().toStdString();

    // And what the instrument sends of itself arrives too.
    MIDI_Module::PAR_LSB = 255;
    instrument->send(hex("B0 62 05"));
    ASSERT_TRUE(waitFor([&] { return MIDI_Module::PAR_LSB == 5; }, 20000));
    instrument.reset();
}

TEST_F(SetupOnJack, PortsBackUnderTheirNamesWhileTheWindowStaysClosedDeliverAgain)
{
    std::optional<Instrument> instrument(std::in_place);
    ASSERT_TRUE(startMidi());
    connectInWindow();
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000));
    closeOnceAllSentHasComeIn(*instrument);
    ASSERT_FALSE(MIDI_IO::exists());

    // Unplugged, and plugged in again once the program has seen it go.
    instrument.reset();
    ASSERT_TRUE(waitFor([] { return MIDI_Module::MIDI_IN_NUMBER == -1; }, 20000)) << "the unplugging went unseen";
    instrument.emplace();
    ASSERT_TRUE(waitFor([] { return MIDI_Module::MIDI_IN_NUMBER == 0 && MIDI_Module::MIDI_OUT_NUMBER == 0; }, 20000))
        << "the ports were not found again";

    // Both directions work again, the window still closed.
    MIDI_Module::PAR_LSB = 255;
    ASSERT_TRUE(waitFor(
        [&] {
            instrument->send(hex("B0 62 05"));
            return MIDI_Module::PAR_LSB == 5;
        },
        20000))
        << "nothing came in";
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, 1, 7);
    ASSERT_TRUE(waitFor([&] { return instrument->heard().contains(hex("F0 01 25 05 01 07 F7")); }, 20000))
        << "the request went nowhere";
    EXPECT_FALSE(MIDI_IO::exists());
    instrument.reset();
}

// "Poll" pressed and the window closed before the instrument answers: the
// answer that comes after it still finds the instrument unplugged and back
// watched, the window closed.
TEST_F(SetupOnJack, AnAnswerComingAfterTheWindowClosedLeavesTheInstrumentWatched)
{
    std::optional<Instrument> instrument(std::in_place);
    ASSERT_TRUE(startMidi());
    connectInWindow();
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000));
    ASSERT_TRUE(waitFor([&] { return !window().TimerConn->isActive(); }, 10000)) << "settled";
    instrument->answerInquiries(); // what was asked before is answered now, not after
    qsizetype answers = 0;
    QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray& bytes) {
        if (bytes.startsWith(QByteArray::fromHex("F07E0006")))
            ++answers;
    });
    window().Gtt->click();
    window().close();
    ASSERT_FALSE(MIDI_IO::exists());
    ASSERT_TRUE(waitFor([&] { return instrument->answerInquiries(); }, 20000)) << "the poll went nowhere";
    ASSERT_TRUE(waitFor([&] { return answers > 0; }, 20000)) << "the answer did not come in";

    instrument.reset();
    ASSERT_TRUE(waitFor([] { return MIDI_Module::MIDI_IN_NUMBER == -1; }, 20000)) << "the unplugging went unseen";
    instrument.emplace();
    ASSERT_TRUE(waitFor([] { return MIDI_Module::MIDI_IN_NUMBER == 0 && MIDI_Module::MIDI_OUT_NUMBER == 0; }, 20000))
        << "the ports were not found again";
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_PROGRAM, 1, 7);
    ASSERT_TRUE(waitFor([&] { return instrument->heard().contains(hex("F0 01 25 05 01 07 F7")); }, 20000))
        << "the request went nowhere";
    EXPECT_TRUE(!MIDI_IO::exists() || window().isHidden()) << "nothing showed the window";
    instrument.reset();
}

TEST_F(SetupOnJack, AnUpdateFileArrivesWholeWithItsPacingAndTheInstrumentIsAskedAfter)
{
    std::optional<Instrument> instrument(std::in_place);
    ASSERT_TRUE(startMidi());
    connectInWindow();
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000));
    const qsizetype before = instrument->heard().size();

    // Twelve messages of 256 bytes: each fills a packet, so each is followed
    // by the instrument's 50 ms; 3072 bytes are given one whole second.
    QByteArray file;
    QList<QByteArray> messages;
    for (int m = 0; m < 12; ++m) {
        QByteArray message("\xF0\x01", 2);
        for (int k = 1; k < 254; ++k)
            message.append(char((m * 13 + k * 7) & 0x7F));
        message.append(char(0xF7));
        messages.append(message);
        file += message;
    }
    const QString path = QDir(TestEnvironment::dataFolder()).absoluteFilePath(QStringLiteral("vazur-os.syx"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    auto& dialogs = TestEnvironment::dialogs();
    dialogs.onModal([&](QDialog& d) {
        dialogs.choosePath(path);
        static_cast<ADOSUP&>(d).PushBut->click();
        return 0;
    });
    bool done = false;
    QElapsedTimer clock;
    dialogs.onModal([&](QDialog& d) {
        auto& up = static_cast<M_UP&>(d);
        clock.start();
        up.StartCom->click();
        done = waitFor([&] { return up.Sender.state() == OSUpdateSender::State::Done; }, 15000);
        return 0;
    });
    ZOR_FileL_Module::OSUPDATER();
    ASSERT_TRUE(done);
    ASSERT_TRUE(waitFor([&] { return instrument->heard().size() >= before + 13; }, 20000));

    const QList<QByteArray> heard = instrument->heard().mid(before);
    const QList<qint64> at = instrument->heardAt().mid(before);
    EXPECT_EQ(heard.mid(0, 12), messages) << "byte for byte, in order";
    EXPECT_EQ(heard.value(12), QByteArray::fromHex("F07E7F0601F7")) << "then the device inquiry";
    // JACK hands events over once per process cycle (1024 frames at 48 kHz,
    // about 21 ms), so the times seen may lie that much apart from the sending.
    constexpr qint64 CYCLE = 22;
    EXPECT_GE(at[11] - at[0], 11 * 50 - CYCLE) << "50 ms after each message";
    EXPECT_GE(at[12] - at[11], 50 + 2000 - CYCLE) << "2 s after the end";
    EXPECT_GE(clock.elapsed(), 500 + 12 * 50 + 2000) << "Start's 500 ms before the first byte";
    // How long the waits may last on a busy machine is not this test's to
    // bound: the pauses asked for are counted exactly under the tests' own
    // clock (UpdateSending in the setup's tests).

    // The instrument answers and the setup window goes on line.
    ASSERT_TRUE(waitFor([&] { instrument->answerInquiries(); return answeredStatus(); }, 20000));
    instrument.reset();
}

} // namespace
