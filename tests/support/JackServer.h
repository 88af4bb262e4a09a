#pragma once
// A JACK server on its dummy driver, of one run alone (a name no other run
// uses, set as the process's default server), for the tests and benchmarks
// that take the real MIDI path without sound hardware.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QString>

class JackServer {
public:
    ~JackServer() { stop(); }

    // Starts jackd; the error text when it does not run, else empty.
    QString start()
    {
        name_ = QStringLiteral("zuvov-varnel-%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        qputenv("JACK_DEFAULT_SERVER", name_.toUtf8());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("JACK_NO_AUDIO_RESERVATION"), QStringLiteral("1"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // A long client timeout: a loaded machine (sanitizer builds, parallel
        // tests) must not get the clients thrown out for a slow cycle.
        process_.start(QStringLiteral("jackd"), {QStringLiteral("--no-realtime"), QStringLiteral("-t"), QStringLiteral("10000"),
                                                 QStringLiteral("-n"), name_,
                                                 QStringLiteral("-d"), QStringLiteral("dummy"),
                                                 QStringLiteral("-r"), QStringLiteral("48000"),
                                                 QStringLiteral("-p"), QStringLiteral("1024")});
        if (!process_.waitForStarted(5000))
            return process_.errorString();
        return QString();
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
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }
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
    QString name_;
    QProcess process_;
};
