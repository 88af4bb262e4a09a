#pragma once
// What the tests on the real MIDI path share: a JACK server of their own with
// the JACK back end installed on it, an instrument as another JACK client,
// waiting on the event loop for what travels between them, and everything
// closed again after each test.

#include "core/app/Declaration_Module.h"
#include "core/banks/BankReception.h"
#include "core/banks/BankTransmission.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "platform/JackMidiBackend.h"
#include "support/JackServer.h"
#include "support/LibrarianFixture.h"
#include "support/MidiFixture.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <rtmidi/RtMidi.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

inline bool waitFor(const std::function<bool()>& done, int milliseconds)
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

// The real-time waits made before MIDI had started: the start-up's own (the
// notice of a service slow to answer), which no transfer made.
inline unsigned long long g_waitsBeforeMidi = 0;

// The program's MIDI start-up, waited for: the client is made without holding
// up the program, and the ports follow once the server has answered.
inline bool startMidi(int milliseconds = 20000)
{
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    const bool answered = waitFor([] { return !MIDI_OSX_Module::ClientOpening(); }, milliseconds);
    g_waitsBeforeMidi = TestEnvironment::realTimeWaitsMade();
    return answered;
}

// No transfer can send anything more of its own: the bank transmission's,
// the bank reception's and the write queue's timers have stopped, no pause
// made since MIDI started is pending, and the output has nothing waiting.
// (The watchdog of a request waits for the instrument's answer: a test of
// that answer gives it.)
inline bool transfersAtRest()
{
    const BankTransmission& transmission = BankTransmission::instance();
    const BankReception& reception = BankReception::instance();
    return !transmission.Sending && !transmission.TimerSend->isActive() && !reception.Timer1->isActive()
        && !reception.TimerREC->isActive() && !ProgramWriteQueue::instance().Sending()
        && TestEnvironment::realTimeWaitingSince(g_waitsBeforeMidi) == 0 && MIDI_OSX_Module::OutputIdle();
}

// The instrument's MIDI in and out as other JACK clients. It notes when each
// message arrived, and answers the device inquiry when asked to.
class Instrument {
public:
    Instrument()
        : in_(RtMidi::UNIX_JACK, "Vazur Avizoru In"), out_(RtMidi::UNIX_JACK, "Vazur Avizoru")
    {
        clock_.start();
        in_.ignoreTypes(false, false, false);
        in_.setCallback(&Instrument::onMessage, this);
        in_.openVirtualPort("MIDI In");
        out_.openVirtualPort("MIDI Out");
    }

    // Both ports go before either client closes: libjack takes a port from a
    // client's list while its notification thread may walk it, and a closing
    // client returns just as those notifications go out (the program's MIDI
    // closes in the same order).
    ~Instrument() { unplug(); }

    // Its ports leave the server, as when it is unplugged; what it heard until
    // then stays to be read.
    void unplug()
    {
        out_.closePort();
        in_.closePort();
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

    // Milliseconds after the instrument was made at which each message arrived.
    QList<qint64> heardAt()
    {
        std::lock_guard lock(mutex_);
        return heardAt_;
    }

    // Answers every device inquiry heard since the last call, as a Desktop
    // with main software 4.1 and voice software 1.3; true when it answered.
    bool answerInquiries()
    {
        const QList<QByteArray> all = heard();
        bool answered = false;
        for (; answered_ < all.size(); ++answered_)
            if (all[answered_] == QByteArray::fromHex("F07E7F0601F7")) {
                send(QByteArray::fromHex("F07E000602012501000014030100F7"));
                answered = true;
            }
        return answered;
    }

    // Waits until everything the program will send has reached the
    // instrument: until no transfer can send more (transfersAtRest), then for
    // a marker sent after it (a connection keeps its order), which is not
    // kept among the messages heard. False when a transfer never came to
    // rest or the marker never came.
    bool heardAllSent(int milliseconds = 20000)
    {
        static const QByteArray marker = QByteArray::fromHex("F07D7A767EF7");
        if (!waitFor(&transfersAtRest, milliseconds))
            return false;
        MIDI_OSX_Module::MIDIActionOutSYX(marker);
        if (!waitFor([&] { return heard().contains(marker); }, milliseconds))
            return false;
        std::lock_guard lock(mutex_);
        for (qsizetype k = heard_.size() - 1; k >= 0; --k)
            if (heard_[k] == marker) {
                heard_.removeAt(k);
                heardAt_.removeAt(k);
                if (k < answered_)
                    --answered_;
            }
        return true;
    }

private:
    static void onMessage(double, std::vector<unsigned char>* message, void* self)
    {
        auto* instrument = static_cast<Instrument*>(self);
        std::lock_guard lock(instrument->mutex_);
        instrument->heard_.append(QByteArray(reinterpret_cast<const char*>(message->data()), qsizetype(message->size())));
        instrument->heardAt_.append(instrument->clock_.elapsed());
    }

    std::mutex mutex_;
    QElapsedTimer clock_;
    QList<QByteArray> heard_;
    QList<qint64> heardAt_;
    qsizetype answered_ = 0;
    RtMidiIn in_;
    RtMidiOut out_;
};

// The same instrument in a process of its own (zv_jack_instrument), for a test
// whose program makes the JACK library close the clients of the test's own
// process. It has no device inquiry answers: only what it heard and sending.
class InstrumentProcess {
public:
    InstrumentProcess()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zv_jack_instrument"), QStringList());
    }

    ~InstrumentProcess()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // True once both of its ports exist.
    bool waitUntilReady(int milliseconds)
    {
        return waitFor([&] { read(); return ready_; }, milliseconds);
    }

    void send(const QByteArray& message)
    {
        process_.write("send " + message.toHex() + "\n");
        process_.waitForBytesWritten(1000);
    }

    QList<QByteArray> heard()
    {
        read();
        return heard_;
    }

    // Killed, with no chance to close its clients; what it heard until then
    // stays to be read.
    void kill()
    {
        process_.kill();
        process_.waitForFinished(10000);
        read();
    }

private:
    void read()
    {
        pending_ += process_.readAllStandardOutput();
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QByteArray line = pending_.left(end).trimmed();
            pending_.remove(0, end + 1);
            if (line == "ready")
                ready_ = true;
            else if (line.startsWith("heard "))
                heard_.append(QByteArray::fromHex(line.mid(6)));
        }
    }

    QProcess process_;
    QByteArray pending_;
    bool ready_ = false;
    QList<QByteArray> heard_;
};

// The other ports each port of the JACK server is connected to, as jack_lsp
// tells them (asked from a child process, which adds no client here).
inline QMap<QString, QStringList> jackConnections()
{
    QMap<QString, QStringList> connections;
    QProcess lsp;
    lsp.start(QStringLiteral("jack_lsp"), {QStringLiteral("-c")});
    if (!lsp.waitForFinished(10000))
        return connections;
    QString port;
    for (const QString& line : QString::fromUtf8(lsp.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        if (line.front().isSpace())
            connections[port].append(line.trimmed());
        else
            connections[port = line];
    }
    return connections;
}

// A JACK server on its dummy driver with the JACK back end installed on it.
class JackGround {
public:
    // Starts the server and installs the back end on it: skips the running
    // test where jackd cannot start here, and fails it where the server does
    // not answer. The back end is in `rt` once both are in place.
    void start()
    {
        const QString failure = startServer();
        if (failure.startsWith(QStringLiteral("jackd cannot start")))
            GTEST_SKIP() << failure.toStdString();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // The server started anew as one that does not wait out a killed client
    // at each cycle; the reason when it does not answer, else empty.
    QString restartAsynchronous()
    {
        server.stop();
        const QString failure = server.start(JackServer::Cycles::Asynchronous);
        if (!failure.isEmpty())
            return failure;
        return server.waitUntilAnswering(20) ? QString() : QStringLiteral("the JACK server did not answer");
    }

    // The program's MIDI closed, the back end removed and the server stopped.
    void stop()
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        MidiBackend::setInstance(nullptr);
        rt = nullptr;
        server.stop();
    }

    JackServer server;
    // The installed back end, while the server runs.
    JackMidiBackend* rt = nullptr;

private:
    // The reason when the server or the back end cannot be had here, else empty.
    QString startServer()
    {
        const QString failure = server.start();
        if (!failure.isEmpty())
            return QStringLiteral("jackd cannot start: ") + failure;
        auto backend = std::make_unique<JackMidiBackend>();
        const bool answered = waitFor(
            [&] {
                if (!server.running() || backend->openClient(QStringLiteral("probe")))
                    return true;
                QThread::msleep(100);
                return false;
            },
            20000);
        if (!server.running())
            return QStringLiteral("jackd cannot start: ") + server.output();
        if (!answered)
            return QStringLiteral("the JACK server did not answer");
        backend->closeClient();
        rt = backend.get();
        MidiBackend::setInstance(std::move(backend));
        return QString();
    }
};

// A test on the real MIDI path: the server started and the back end installed
// before each test (skipped where jackd cannot start here), the event loop's
// own timers pacing the output, and after it the librarian's single instances
// closed and everything else too.
class OnJack : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        ground.start();
        if (!ground.rt)
            return;
        rt = ground.rt;
        TestEnvironment::realTime(true);
    }

    void TearDown() override
    {
        librarian::closeAll();
        ground.stop();
        TestEnvironment::realTime(false);
        MidiFixture::TearDown();
    }

    // Connects the program to the instrument's ports.
    static void connectInstrument()
    {
        MIDI_Module::MIDI_IN_STRING = QStringLiteral("Vazur Avizoru:MIDI Out");
        MIDI_Module::MIDI_OUT_STRING = QStringLiteral("Vazur Avizoru In:MIDI In");
        MIDI_Module::MIDI_KBD_STRING.clear();
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        ASSERT_TRUE(startMidi()) << "the JACK server did not answer";
    }

    JackGround ground;
    JackMidiBackend* rt = nullptr;
};
