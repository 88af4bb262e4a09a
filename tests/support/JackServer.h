#pragma once
// A JACK server on its dummy driver, of one run alone (a name no other running
// server has, set as the process's default server), for the tests and
// benchmarks that take the real MIDI path without sound hardware.
//
// JACK's registry holds eight servers and frees the place of a server that
// died without cleaning up only when a server of the same name starts again:
// the names come from a small pool, so that places left by killed runs are
// taken back instead of filling the registry until no server can start.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <csignal>
#include <sys/prctl.h>

class JackServer {
public:
    // A synchronous server waits for every client's cycle before it starts the
    // next, up to the client timeout: a test process starved of the processor
    // slows the cycles down instead of missing one, and with it what the
    // cycle carried. A test whose clients are killed on purpose wants the
    // asynchronous server, which does not wait out a dead client at each cycle.
    enum class Cycles { Synchronous, Asynchronous };

    ~JackServer() { stop(); }

    // Starts jackd; the error text when it does not run, else empty. A wait
    // (microseconds) runs the dummy driver's cycles that far apart instead of
    // a period's time, for a test that wants many cycles soon.
    QString start(Cycles cycles = Cycles::Synchronous, int waitUs = 0)
    {
        QString failure;
        for (int place = 0; place < 16; ++place) {
            name_ = QStringLiteral("zuvov-varnel-test-%1").arg(place);
            failure = startNamed(cycles, waitUs);
            if (!failure.isEmpty())
                return failure;
            // A name another run's server holds makes jackd leave without
            // starting; only a server that says it starts is ours. On a loaded
            // machine either may take a while: a server taken for ours while
            // it was still leaving would be the other run's, and go with it.
            if (startedAsOurs())
                return QString();
            failure = output();
        }
        return failure;
    }

    // True once the server answers a client, asked from a child process so that
    // no JACK client swells the calling one.
    bool waitUntilAnswering(int seconds)
    {
        QProcess wait;
        wait.start(QStringLiteral("jack_wait"), {QStringLiteral("-w"), QStringLiteral("-t"), QString::number(seconds)});
        return wait.waitForFinished((seconds + 5) * 1000) && wait.exitCode() == 0 && running();
    }

    bool running() { return process_.state() == QProcess::Running; }
    // The server's name, which JACK_DEFAULT_SERVER holds while it runs.
    QString name() const { return name_; }
    QString output() { return QString::fromLocal8Bit(said_ + process_.readAll()); }
    QByteArray environment() const { return "JACK_DEFAULT_SERVER=" + name_.toUtf8(); }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    // Waits until jackd says it starts (true) or leaves (false), keeping what
    // it said for output().
    bool startedAsOurs()
    {
        said_.clear();
        for (int waited = 0; waited < 20000; waited += 50) {
            said_ += process_.readAll();
            if (said_.contains("JACK server starting"))
                return true;
            if (process_.state() == QProcess::NotRunning)
                return false;
            process_.waitForReadyRead(50);
        }
        return process_.state() == QProcess::Running;
    }

    QString startNamed(Cycles cycles, int waitUs)
    {
        qputenv("JACK_DEFAULT_SERVER", name_.toUtf8());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("JACK_NO_AUDIO_RESERVATION"), QStringLiteral("1"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // A run killed by its timeout never reaches stop(): the server ends with
        // it rather than holding a place in the registry for good.
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // A long client timeout: a loaded machine (sanitizer builds, parallel
        // tests) must not get the clients thrown out for a slow cycle.
        QStringList arguments{QStringLiteral("--no-realtime"), QStringLiteral("-t"), QStringLiteral("10000"),
                              QStringLiteral("-n"), name_};
        if (cycles == Cycles::Synchronous)
            arguments << QStringLiteral("--sync");
        arguments << QStringLiteral("-d") << QStringLiteral("dummy") << QStringLiteral("-r") << QStringLiteral("48000")
                  << QStringLiteral("-p") << QStringLiteral("1024");
        if (waitUs > 0)
            arguments << QStringLiteral("-w") << QString::number(waitUs);
        process_.start(QStringLiteral("jackd"), arguments);
        if (!process_.waitForStarted(5000))
            return process_.errorString();
        return QString();
    }

    QString name_;
    QProcess process_;
    QByteArray said_;
};
