#pragma once
// Common ground of the global-settings tests: the simulated instrument of the
// selected model connected, the global block at zero, no window open, the
// program on channel 1, and recording views standing where the global
// settings window and the MIDI setup window will be.

#include "support/MidiFixture.h"

#include "core/base/GlobalsView.h"
#include "core/base/SetupView.h"
#include "core/globals/PGlobals_Module.h"
#include "core/performance/Key_Piano_Module.h"

#include <QStringList>
#include <map>
#include <vector>

// Records what the core puts into the global settings window's controls. With
// echo on it behaves as the window's controls do: each value set raises the
// control's change event, which the window hands to PGlobals_Module::UserChange.
class RecordingGlobalsView : public GlobalsView {
public:
    // Each call as "VS 0 = 12", "Qsp 0 = 0", "qSc 2 = 5", "qSk 6 = 1", in order.
    QStringList calls;
    // What each control shows now.
    std::map<long long, long long> slider, row;
    std::map<long long, QString> label;
    std::map<long long, bool> ticked;
    bool echo = false;

    void SetSlider(long long index, long long position) override
    {
        record(QStringLiteral("VS"), index, QString::number(position));
        slider[index] = position;
        changed(index, position);
    }
    void SetLabel(long long index, const QString& text) override
    {
        record(QStringLiteral("Qsp"), index, text);
        label[index] = text;
    }
    void SetPopupRow(long long index, long long r) override
    {
        record(QStringLiteral("qSc"), index, QString::number(r));
        row[index] = r;
        changed(index, r);
    }
    void SetCheckBox(long long index, bool on) override
    {
        record(QStringLiteral("qSk"), index, QString::number(on ? 1 : 0));
        ticked[index] = on;
        changed(index, on ? 1 : 0);
    }

private:
    void record(const QString& set, long long index, const QString& value)
    {
        calls << set + QLatin1Char(' ') + QString::number(index) + QStringLiteral(" = ") + value;
    }
    void changed(long long index, long long value)
    {
        if (echo)
            PGlobals_Module::UserChange(index, value);
    }
};

// Records the channels the MIDI setup window's selector is told to show.
class RecordingSetupView : public SetupView {
public:
    std::vector<long long> channels;
    void SetOffLine() override {}
    void SetOnLine() override {}
    void SetStatus(const QString&) override {}
    void ShowMe() override {}
    void SetChannel(long long n) override { channels.push_back(n); }
};

class GlobalsFixture : public MidiFixture {
protected:
    explicit GlobalsFixture(long long model = ModuleNew::MODEL_DESKTOP) : model_(model), synth(int(model)) {}

    void SetUp() override
    {
        MidiFixture::SetUp();
        selectModel(model_);
        synth.connectProgram();
        PGlobals_Module::MAIN_PAR.fill(0);
        Declaration_Module::Win_Main = false;
        MIDI_Module::Win_MIDI_IO = false;
        Key_Piano_Module::MIDI_CH = 0;
        GlobalsView::Install(&view);
        SetupView::Install(&setup);
    }

    void TearDown() override
    {
        GlobalsView::Install(nullptr);
        SetupView::Install(nullptr);
        MidiFixture::TearDown();
    }

    static void selectModel(long long model)
    {
        ModuleNew::ZUVOV_MODEL = model;
        Declarations::QHEAD = Declarations::BuildHeader(model);
    }

    // Every message sent since the last clear, as "B0 63 03".
    static QStringList sentMessages()
    {
        QStringList out;
        for (const QByteArray& m : sent())
            out << QString::fromLatin1(m.toHex(' ').toUpper());
        return out;
    }

    // The four controller messages of an NRPN on a channel.
    static QStringList nrpnMessages(long long number, long long value, long long channel)
    {
        const QString status = QStringLiteral("B%1 ").arg(channel, 1, 16).toUpper();
        auto cc = [&](int controller, long long data) {
            return status
                 + QStringLiteral("%1 %2")
                       .arg(controller, 2, 16, QLatin1Char('0'))
                       .arg(data, 2, 16, QLatin1Char('0'))
                       .toUpper();
        };
        return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
    }

    // The global dump of a model id with the given values, two nibbles each.
    static QByteArray globalDump(int id, const QList<int>& values)
    {
        QByteArray m = hex("F0 01");
        m.append(char(id));
        m.append(char(0x0F));
        for (int v : values) {
            m.append(char(v & 0x0F));
            m.append(char(v >> 4));
        }
        m.append(char(0xF7));
        return m;
    }

    // Opens the selected model's window as its open event does, and clears
    // what that showed.
    void openWindow()
    {
        PGlobals_Module::WindowOpened();
        view.calls.clear();
    }

    long long model_;
    SimulatedInstrument synth;
    RecordingGlobalsView view;
    RecordingSetupView setup;
};

// The same with the Keyboard selected and a Keyboard answering.
class KeyboardGlobals : public GlobalsFixture {
protected:
    KeyboardGlobals() : GlobalsFixture(ModuleNew::MODEL_KEYBOARD) {}
};
