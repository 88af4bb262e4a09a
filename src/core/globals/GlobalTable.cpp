#include "core/globals/GlobalTable.h"

#include "core/base/Model.h"

namespace PGlobals_Module {

namespace {

// Which routines put a control's value into the window.
enum Shown { NOWHERE = 0, FILLED = 1, ON_RECEIVE = 2, BOTH = FILLED | ON_RECEIVE };

GlobalParameter slider(long long maximum, long long offset, long long send, long long receive, int shown)
{
    GlobalParameter p;
    p.control = GlobalControl::Slider;
    p.maximum = maximum;
    p.offset = offset;
    p.sendNrpn = send;
    p.receiveNrpn = receive;
    p.filled = shown & FILLED;
    p.shownOnReceive = shown & ON_RECEIVE;
    return p;
}

GlobalParameter popUp(QStringList rows, long long nrpn, int shown = BOTH)
{
    GlobalParameter p;
    p.control = GlobalControl::PopUp;
    p.maximum = rows.size() - 1;
    p.rows = std::move(rows);
    p.sendNrpn = nrpn;
    p.receiveNrpn = nrpn;
    p.filled = shown & FILLED;
    p.shownOnReceive = shown & ON_RECEIVE;
    return p;
}

GlobalParameter checkBox(long long nrpn, int shown = BOTH)
{
    GlobalParameter p;
    p.control = GlobalControl::CheckBox;
    p.maximum = 1;
    p.sendNrpn = nrpn;
    p.receiveNrpn = nrpn;
    p.filled = shown & FILLED;
    p.shownOnReceive = shown & ON_RECEIVE;
    return p;
}

GlobalParameter channel()
{
    QStringList rows{QStringLiteral("All Channels")};
    for (int n = 1; n <= 16; ++n)
        rows << QStringLiteral("Channel ") + QString::number(n);
    GlobalParameter p = popUp(std::move(rows), 386);
    p.control = GlobalControl::Channel;
    return p;
}

// Indices 0 to 7 read the same on every model.
GlobalTable common()
{
    GlobalTable t{};
    t[0] = slider(24, 12, 384, 384, BOTH);  // "Master Transpose", shown as -12 to 12
    t[1] = slider(100, 50, 385, 385, BOTH); // "Master Fine Tune", shown as -50 to 50
    t[2] = channel();                       // "MIDI Channel"
    t[3] = popUp({QStringLiteral("Internal"), QStringLiteral("Internal with send"), QStringLiteral("External"),
                  QStringLiteral("External with send")},
                 388); // "MIDI Clock Select"
    t[4] = popUp({QStringLiteral("NRPN"), QStringLiteral("CC"), QStringLiteral("Off")}, 390); // "Parameter Send:"
    t[5] = popUp({QStringLiteral("All"), QStringLiteral("NRPN only"), QStringLiteral("CC only"), QStringLiteral("Off")},
                 391);    // "Parameter Receive:"
    t[6] = checkBox(394); // "MIDI Controller Send/Receive Off/On"
    t[7] = checkBox(395); // "MIDI Sysex Send/Receive Off/On"
    return t;
}

const QStringList kOutSelect{QStringLiteral("MIDI Out"), QStringLiteral("MIDI Thru")};
const QStringList kAudioOut{QStringLiteral("Stereo"), QStringLiteral("Mono")};
const QStringList kCurves{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};

// The Keyboard's indices 8 to 17, which the x4 shares but for the rows of 13.
GlobalTable keyboardLike(const QStringList& pedalRows)
{
    GlobalTable t = common();
    t[8] = popUp(kOutSelect, 406); // "MIDI Out Select: "
    t[9] = popUp({QStringLiteral("Off"), QStringLiteral("Out 1"), QStringLiteral("Out 4"), QStringLiteral("Out 5"),
                  QStringLiteral("Out 8"), QStringLiteral("Out 12"), QStringLiteral("Out 16")},
                 387);             // "Poly Chain"
    t[10] = checkBox(389);         // "Local Control On/Off"
    t[11] = popUp(kAudioOut, 400); // "Audio Out"
    t[12] = popUp({QStringLiteral("Relative"), QStringLiteral("PassThru"), QStringLiteral("Jump")},
                  404);            // "Pot Mode"
    t[13] = popUp(pedalRows, 397); // "Damper Polarity"
    t[14] = popUp({QStringLiteral("Foot Control"), QStringLiteral("Breath"), QStringLiteral("Expression"),
                   QStringLiteral("Volume"), QStringLiteral("LP Filter"), QStringLiteral("LP Filter Half")},
                  396);            // "Pedal"
    t[15] = checkBox(393);         // "Pressure Enable Off/On"
    t[16] = popUp(kCurves, 399);   // "Pressure Curve"
    t[17] = popUp(kCurves, 398);   // "Velocity Curve"
    return t;
}

GlobalTable makeDK()
{
    GlobalTable t = common();
    t[8] = popUp(kAudioOut, 405);  // "Audio Out:"
    t[9] = popUp(kOutSelect, 406); // "MIDI Out Select: "
    // Hidden controls: the display routine leaves them alone, a received value
    // still sets the pop-up and the check box.
    t[14] = popUp({QStringLiteral("Normal"), QStringLiteral("Arp")}, 396, ON_RECEIVE); // "Pedal Mode"
    t[20] = slider(28, 14, 403, -1, NOWHERE); // "Balance Tweak": 403 is no Desktop global when received
    t[21] = checkBox(392, ON_RECEIVE);        // "MIDI Program Change Off/On"
    return t;
}

GlobalTable makeKB()
{
    GlobalTable t = keyboardLike({QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("Arp +"),
                                  QStringLiteral("Arp -")});
    t[20] = slider(28, 14, 403, 403, BOTH); // "Balance Tweak", shown as -14 to 14
    return t;
}

GlobalTable makeX4()
{
    GlobalTable t = keyboardLike({QStringLiteral("Sustain Normally Open"), QStringLiteral("Sustain Normally Closed"),
                                  QStringLiteral("Arp Latch Normally Open"),
                                  QStringLiteral("Arp Latch Normally Closed")});
    t[18] = popUp({QStringLiteral("Normal"), QStringLiteral("ReLatch")}, 414); // "Arpeggiator Latch Mode:"
    // The slider of index 20 lies outside the window: nothing shows or sends it.
    t[20] = slider(28, 14, -1, -1, NOWHERE);
    // "Balance Tweak 1:" to "4:", hidden and disabled, beyond the dump.
    for (int i = 21; i <= 24; ++i)
        t[i] = slider(28, 14, -1, -1, FILLED);
    return t;
}

long long indexOf(const GlobalTable& table, long long nrpn)
{
    if (nrpn < 0)
        return -1;
    for (int i = 0; i < GLOBAL_COUNT; ++i)
        if (table[i].receiveNrpn == nrpn)
            return i;
    return -1;
}

} // namespace

const GlobalTable& TableDK()
{
    static const GlobalTable table = makeDK();
    return table;
}

const GlobalTable& TableKB()
{
    static const GlobalTable table = makeKB();
    return table;
}

const GlobalTable& TableX4()
{
    static const GlobalTable table = makeX4();
    return table;
}

const GlobalTable* TableOf(long long model)
{
    switch (model) {
    case ModuleNew::MODEL_DESKTOP:
        return &TableDK();
    case ModuleNew::MODEL_KEYBOARD:
        return &TableKB();
    case ModuleNew::MODEL_X4:
        return &TableX4();
    default:
        return nullptr;
    }
}

long long GlobalIndexDK(long long nrpn)
{
    return indexOf(TableDK(), nrpn);
}

long long GlobalIndexKB(long long nrpn)
{
    return indexOf(TableKB(), nrpn);
}

long long GlobalIndexX4(long long nrpn)
{
    return indexOf(TableX4(), nrpn);
}

long long LastGlobalNrpn(long long model)
{
    switch (model) {
    case ModuleNew::MODEL_DESKTOP:
        return 406;
    case ModuleNew::MODEL_KEYBOARD:
        return 410;
    case ModuleNew::MODEL_X4:
        return 414;
    default:
        return -1;
    }
}

} // namespace PGlobals_Module
