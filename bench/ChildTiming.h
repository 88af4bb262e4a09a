#pragma once
// Times measured in a process of their own: the helper program does its work
// once and writes how long it took, in milliseconds, to standard output.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <benchmark/benchmark.h>

// Runs the helper program (beside the benchmark program) with its arguments
// once per iteration and reports the times it writes as the iterations' own.
inline void measureInChild(benchmark::State& state, const QString& name, const QStringList& arguments = {})
{
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    for (auto _ : state) {
        QProcess child;
        child.start(program, arguments);
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring program failed");
            return;
        }
        bool ok = false;
        const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
        if (!ok) {
            state.SkipWithError("no time reported");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
