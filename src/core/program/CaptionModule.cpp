/*
 * Turns stored parameter values into display text and builds the pop-up menus they are picked
 * from. SndValDes chooses a list by caption id, and the table lists share one bounds-checked
 * lookup. Menu items carry the raw value as their tag, so a choice comes back without being
 * translated from its text. Each menu follows the same order: newRoot replaces BaseMenu, items are
 * added, then popUp shows whatever BaseMenu holds. Two results depend on outside state: the
 * caption of destination 44 on the current model, and the end of the destination menu on
 * ModuleNew::MenuFlag.
 */
#include "core/program/CaptionModule.h"

#include "core/base/MenuVariant.h"
#include "core/base/Model.h"
#include "core/program/MH_Program.h"
#include "platform/PopupMenus.h"

#include <QCursor>

#include <algorithm>
#include <iterator>

namespace CaptionModule {

namespace {

// The caption of value v in a list that starts at `first`; `missing` outside it.
template <std::size_t N>
QString fromList(const char* const (&list)[N], long long v, long long first, const QString& missing)
{
    // N is deduced from the array, so lengthening a table widens the accepted range by itself.
    // With first 151 and 16 entries, 151 gives index 0 and 166 gives index 15, while 150 and 167
    // give the missing text.
    if (v < first || v - first >= static_cast<long long>(N))
        return missing;
    return QString::fromLatin1(list[v - first]);
}

QString number(long long v)
{
    return QString::number(v);
}

// The remainder of a note number indexes this table and its length is the octave size, so entries
// must stay in rising pitch order with C first.
const char* const kNotes[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
const char* const kQuarterNotes[24] = {"C",  "C+",  "C#", "C#+", "D",  "D+",  "D#", "D#+",
                                       "E",  "E+",  "F",  "F+",  "F#", "F#+", "G",  "G+",
                                       "G#", "G#+", "A",  "A+",  "A#", "A#+", "B",  "B+"};

// Name followed by the octave; a negative remainder names nothing.
template <std::size_t N>
QString noteName(const char* const (&names)[N], long long value)
{
    const long long steps = static_cast<long long>(N);
    // For 60 in twelve steps the octave is 5 and the remainder 0. Truncation makes -5 yield octave
    // 0 and remainder -5, which would index before the table and so is refused below; -12 divides
    // evenly and still reads "C-1".
    const long long octave = value / steps; // truncates toward zero
    const long long remainder = value - steps * octave;
    if (remainder < 0)
        return QString();
    return QString::fromLatin1(names[remainder]) + number(octave);
}

// Here and in the tables below, an entry's position is the value it names, counted from the list's
// first value. Inserting or reordering entries would therefore relabel values that are already
// stored.
const char* const kShapes[] = {"OFF", "SAW", "TRI", "SAW/TRI"};
const char* const kGlideModes[] = {"Fixed Rate", "Fixed Rate Auto", "Fixed Time", "Fixed Time Auto"};
const char* const kLfoSyncedRates[] = {"32 st",  "16 st",  "8 st",   "6 st",   "4 st",   "3 st",
                                       "2 st",   "1.5 st", "1 st",   "2/3 st", "1/2 st", "1/3 st",
                                       "1/4 st", "1/6 st", "1/8 st", "1/16 st"};
const char* const kLfoShapes[] = {"Triangle", "Reverse Sawtooth", "Sawtooth", "Pulse (square)", "Random"};
const char* const kModSources[] = {
    "OFF",          "Sequence Track 1", "Sequence Track 2", "Sequence Track 3", "Sequence Track 4",
    "LFO 1",        "LFO 2",            "LFO 3",            "LFO 4",            "Filter Envelope",
    "Amp Envelope", "Envelope 3",       "Pitch Bend",       "Mod Wheel",        "Pressure",
    "MIDI Breath",  "MIDI Foot",        "MIDI Expression",  "Velocity",         "Note Number",
    "Noise",        "Env Follow",       "Peak Hold"};
const char* const kClockDivides[] = {"Half Note", "Quarter Note", "8th Note", "8th N 1/2S", "8th N FS",
                                     "8th N T",   "16th N",       "16th N 1/2S", "16th N S", "16th N T",
                                     "32nd N",    "32nd N T",     "64th N T"};
const char* const kTriggers[] = {"Normal", "No Reset", "No Gate", "No G/R", "Key Step", "Audio In"};
const char* const kKeyModes[] = {"Low Note ",    "Low Note RT",  "High Note ",
                                 "High Note RT", "Last Note Hit", "Last Note Hit RT"};
const char* const kVoiceModes[] = {"1 voice", "8 voice", "8 voice detune1", "8 voice detune2", "8 voice detune3"};
const char* const kArpModes[] = {"Up",           "Down",          "Up/Down",      "Assign",     "Random",
                                 "2 Oct Up",     "2 Oct Down",    "2 Oct Up/Down", "2 Oct Assign", "2 Oct Random",
                                 "3 Oct Up",     "3 Oct Down",    "3 Oct Up/Down", "3 Oct Assign", "3 Oct Random"};
const char* const kPlayModes[] = {"NORMAL", "TOGGLE", "AUDIO 1"};
const char* const kVoiceLayouts[] = {"8 Voice", "Stack", "Split"};
const char* const kStepMarks[] = {"REST", "RESET"}; // 126, 127
const char* const kUnisonModes[] = {"1 Voice", "All Voices", "All Detune  1", "All Detune 2", "All Detune  3"};
const char* const kUnisonKeys[] = {"Low Note", "Low Retrig", "High Note", "High Retrig", "Last Note", "Last Retrig"};
const char* const kClockModes[] = {"Internal", "Internal-Sent", "External", "External-Sent"};

// Destinations 0-46; entry 44 depends on the model and is answered apart.
const char* const kDestinations[] = {
    "OFF",           "Osc 1 Freq",    "Osc 2 Freq",      "Osc All Freq",    "Osc Mix",
    "Noise Level",   "Osc 1 Pulse Width", "Osc 2 Pulse Width", "Osc All PW", "Low Pass",
    "Resonance",     "Audio Mod",     "VCA Level",       "Output Pan",      "LFO 1 Freq",
    "LFO 2 Freq",    "LFO 3 Freq",    "LFO 4 Freq",      "LFO All Freq",    "LFO 1 Amt",
    "LFO 2 Amt",     "LFO 3 Amt",     "LFO 4 Amt",       "LFO All Amt",     "Env 1 Amt",
    "Env 2 Amt",     "Env 3 Amt",     "Env All Amounts", "Env 1 Attack",    "Env 2 Attack",
    "Env 3 Attack",  "Env All Attacks", "Env 1 Decay",   "Env 2 Decay",     "Env 3 Decay",
    "Env All Decays", "Env 1 Release", "Env 2 Release",  "Env 3 Release",   "Env All Releases",
    "Mod 1 Amt",     "Mod 2 Amt",     "Mod 3 Amt",       "Mod 4 Amt",       nullptr,
    "Sub Osc 1",     "Sub Osc 2"};

// One destination list; the variants differ only at 47 and 48.
QString destination(long long v, const char* at47, const char* at48)
{
    // This must come before the table lookup, because entry 44 is a null pointer there and would
    // give a blank caption. The model is read on each call, so the text follows a change of model.
    if (v == 44)
        return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4 ? QStringLiteral("Feedback Amount")
                                                              : QStringLiteral("Audio In Vol");
    if (v == 47)
        return QString::fromLatin1(at47);
    if (v == 48)
        return QString::fromLatin1(at48);
    return fromList(kDestinations, v, 0, QString());
}

// Indexed by assignable parameter number. SndParDes105 reads it directly, without the bounds check
// of fromList.
const char* const kAssignable[] = {
    "OSC1 FREQ", "OSC1 Fine Tune", "OSC1 Shape", "OSC1 Glide", "OSC1 Kbd On/Off", "Sub OSC 1",
    "OSC2 FREQ", "OSC2 Fine Tune", "OSC2 Shape", "OSC2 Glide", "OSC2 Kbd On/Off", "Sub OSC 2",
    "Sync Osc 2->1", "Glide Mode", "OSC Slop", "P-Bend Range", "Key Assign", "OSC 1->2 Mix",
    "Noise Level", "Audio In Volume", "Filter Frequency", "Resonance", "Filter Kbd Amount", "Filter Audio Mod",
    "Filter Poles", "Filter Env Amount", "Filter Vel Amount", "Filter Env Delay", "Filter Env Attack",
    "Filter Env Decay", "Filter Env Sustain", "Filter Env Release", "VCA Level", "VCA Env Amount",
    "VCA Vel Amount", "VCA Env Delay", "VCA Env Attack", "VCA Env Decay", "VCA Env Sustain", "VCA Env Release",
    "Preset Volume", "LFO 1 Freq", "LFO 1 Shape", "LFO 1 Amount", "LFO 1 Mod  Destin", "LFO 1 Key Sync",
    "LFO 2 Freq", "LFO 2 Shape", "LFO 2 Amount", "LFO 2 Mod  Destin", "LFO 2 Key Sync",
    "LFO 3 Freq", "LFO 3 Shape", "LFO 3 Amount", "LFO 3 Mod  Destin", "LFO 3 Key Sync",
    "LFO 4 Freq", "LFO 4 Shape", "LFO 4 Amount", "LFO 4 Mod  Destin", "LFO 4 Key Sync",
    "Env 3 Mod Destin", "Env 3 Amount", "Env 3 Vel Amount", "Env 3 Delay", "Env 3 Attack", "Env 3 Decay",
    "Env 3 Sustain", "Env 3 Release", "Repeat Mode", "Mod 1 Source", "Mod 1 Amount", "Mod 1 Destination",
    "Mod 2 Source", "Mod 2 Amount", "Mod 2 Destination", "Mod 3 Source", "Mod 3 Amount", "Mod 3 Destination",
    "Mod 4 Source", "Mod 4 Amount", "Mod 4 Destination", "Mod Wheel Amt", "Mod Wheel  Dest",
    "Pressure Amount", "Pressure  Dest", "Breath Amount", "Breath  Destin", "Velocity Amount", "Velocity Dest",
    "Foot Cntr Amount", "Foot Cntr Dest", "Play Note", "Play Velocity", "Play Mode", "BMP Tempo",
    "Clock Divide", "Arp Mode", "Arp On/Off", "Sequencer Trigger", "Sequencer On/Off", "Sequence 1 Dest",
    "Sequence 2 Dest", "Sequence 3 Dest", "Sequence 4 Dest", "Knob 1", "Knob 2", "Knob 3", "Knob 4"};
// Ties the table to the literal limit 108 in SndParDes105: a lost entry would otherwise let that
// function read past the end, and an added one would go unused.
static_assert(std::size(kAssignable) == 109);

} // namespace

QString KeyListCol(long long note)
{
    return noteName(kNotes, note);
}

QString KeyListCap(long long value)
{
    return noteName(kQuarterNotes, value);
}

QString MainParDes(long long captionId, long long value)
{
    // A clock value outside 0 to 3 gives empty text here, while under any other id every value,
    // negative ones included, is printed as it is.
    if (captionId == 999)
        return fromList(kClockModes, value, 0, QString());
    return number(value);
}

QString SndParDes2(long long v)
{
    if (v < 0)
        return NoCaption;
    // Values 0 to 3 are exactly the indexes of kShapes; a new shape would also need this limit and
    // the offset of 4 below moved.
    if (v <= 3)
        return QString::fromLatin1(kShapes[v]);
    // Pulse widths start at value 4, and the first ten get a leading zero to keep two digits: 4
    // reads "PW 00", 13 reads "PW 09" and 14 reads "PW 10". There is no upper limit, so 103 reads
    // "PW 99" and 104 reads "PW 100".
    if (v <= 13)
        return QStringLiteral("PW 0") + number(v - 4);
    return QStringLiteral("PW ") + number(v - 4);
}

// Lists that answer NoCaption for unnamed values let ParameterMenus leave those values out of the
// menu.
QString SndParDes11(long long v) { return fromList(kGlideModes, v, 0, NoCaption); }
// Falls back to the number instead of the marker, since values below 151 are plain frequencies:
// 150 reads "150", 151 reads "32 st", 166 reads "1/16 st" and 167 is a number again.
QString SndParDes37(long long v) { return fromList(kLfoSyncedRates, v, 151, number(v)); }
QString SndParDes38(long long v) { return fromList(kLfoShapes, v, 0, NoCaption); }
// The five destination variants agree on 0 to 46, which is why the menu can use this one for its
// common items whatever the asking parameter is.
QString SndParDes40(long long v) { return destination(v, "Feedback Gain", "Seq Slew"); }
QString SndParDes401(long long v) { return destination(v, "Feedback Gain", "Seq 1 Slew"); }
QString SndParDes403(long long v) { return destination(v, "Feedback Gain", "Seq 3 Slew"); }
// Here 47 already means the slew, where the three lists above have the feedback gain; 48 carries
// the same text. A destination value can therefore be read only together with its caption id.
QString SndParDes441(long long v) { return destination(v, "Sequencer 1 Slew", "Sequencer 1 Slew"); }
QString SndParDes442(long long v) { return destination(v, "Sequencer 3 Slew", "Sequencer 3 Slew"); }
QString SndParDes65(long long v) { return fromList(kModSources, v, 0, NoCaption); }
QString SndParDes92(long long v) { return fromList(kClockDivides, v, 0, NoCaption); }
QString SndParDes93(long long v) { return QStringLiteral("Range   ") + number(v); }
QString SndParDes94(long long v) { return fromList(kTriggers, v, 0, NoCaption); }
QString SndParDes95(long long v) { return fromList(kKeyModes, v, 0, NoCaption); }
QString SndParDes96(long long v) { return fromList(kVoiceModes, v, 0, NoCaption); }
QString SndParDes97(long long v) { return fromList(kArpModes, v, 0, NoCaption); }
QString SndParDes113(long long v) { return fromList(kPlayModes, v, 0, NoCaption); }
QString SndParDes119(long long v) { return fromList(kVoiceLayouts, v, 0, NoCaption); }
// Only 126 and 127 have a name here, so ParameterMenus called with id 120 and a highest value of
// 127 offers just REST and RESET, still tagged 126 and 127.
QString SndParDes120(long long v) { return fromList(kStepMarks, v, 126, NoCaption); }
QString SndParDes500(long long v) { return fromList(kUnisonModes, v, 0, NoCaption); }
QString SndParDes501(long long v) { return fromList(kUnisonKeys, v, 0, NoCaption); }

QString SndParDes105(long long v)
{
    // The ranges are tested in rising order and each later test relies on the earlier ones having
    // returned.
    if (v >= 0 && v <= 108)
        return QString::fromLatin1(kAssignable[v]);
    // Only negative values and 109 to 119 reach this line, so the inner test separates empty text
    // from the reserved slots.
    if (v <= 119)
        return v < 0 ? QString() : QStringLiteral("  Reserved");
    if (v <= 183) {
        // The steps lie in four runs of 16. An offset of 17 gives 17 / 16 + 1 = 2 and 17 % 16 + 1
        // = 2, so it reads "Seq 2 Step 2".
        const long long step = v - MH_Program::SEQUENCE_OFFSET;
        return QStringLiteral("Seq %1 Step ").arg(step / 16 + 1) + number(step % 16 + 1);
    }
    // 184 reads "Name Character 1" and 199 reads "Name Character 16"; anything higher gives empty
    // text.
    if (v <= 199)
        return QStringLiteral("Name Character ") + number(v - 183);
    return QString();
}

QString SndValDes(long long captionId, long long v)
{
    // An id selects only the wording, and the value is not checked against any parameter's
    // maximum; each list deals with values outside its range in its own way.
    switch (captionId) {
    case 0:
    case 111:
        return KeyListCol(v);
    case 1:
        // Stored without a sign around a centre of 50: 0 reads "-50", 50 reads "0" and 100 reads
        // "50".
        return number(v - 50);
    case 2:
        return SndParDes2(v);
    case 11:
        return SndParDes11(v);
    case 20:
    case 66:
    case 81:
        // Signed amounts centred on 127: 0 reads "-127", 127 reads "0" and 254 reads "127", with
        // no plus sign.
        return number(v - 127);
    case 37:
        return SndParDes37(v);
    case 38:
        return SndParDes38(v);
    case 40:
    case 400:
        // Ids 40 and 400 share their texts; the menu still tells 400 apart, through MenuFlag, by
        // the extra items it adds.
        return SndParDes40(v);
    case 65:
        return SndParDes65(v);
    case 91:
        return number(v) + QStringLiteral(" bpm");
    case 92:
        return SndParDes92(v);
    case 93:
        return SndParDes93(v);
    case 94:
        return SndParDes94(v);
    case 95:
        return SndParDes95(v);
    case 96:
        return SndParDes96(v);
    case 97:
        return SndParDes97(v);
    case 105:
        return SndParDes105(v);
    case 113:
        return SndParDes113(v);
    case 119:
        return SndParDes119(v);
    case 120:
        return SndParDes120(v);
    case 401:
        return SndParDes401(v);
    case 403:
        return SndParDes403(v);
    case 441:
        return SndParDes441(v);
    case 442:
        return SndParDes442(v);
    case 500:
        return SndParDes500(v);
    case 501:
        return SndParDes501(v);
    case 999:
        return MainParDes(999, v);
    default:
        // An id without a list is not an error: its values are shown as numbers, and
        // ParameterMenus then offers every one of them.
        return number(v);
    }
}

// ---------------------------------------------------------------------------
// Value pop-up menus

std::shared_ptr<PopupMenus::Menu> BaseMenu;

namespace {

using PopupMenus::Menu;

// A fresh, empty root for the next pop-up; the previous tree goes.
Menu& newRoot()
{
    // Assigning drops BaseMenu's share of the old tree. A pop-up still open keeps its own share in
    // popUp, so its tree lives on until it closes. The reference returned here is good only until
    // BaseMenu is replaced again.
    BaseMenu = std::make_shared<Menu>();
    return *BaseMenu;
}

void addDestinations(Menu& menu, std::initializer_list<long long> values)
{
    // The tag is the destination number itself, so the order of the list sets only the position in
    // the menu, never the value returned.
    for (long long v : values)
        menu.addItem(SndParDes40(v), v);
}

// Shows the root just built (BaseMenu) at the pointer, xOffset to the left;
// the chosen tag or -1.
long long popUp(long long xOffset)
{
    // Held while it is open, so that a menu opened meanwhile cannot release it.
    const std::shared_ptr<const Menu> root = BaseMenu;
    // Read at the moment of showing, after the items have been built. With the pointer at x 500
    // and an xOffset of 80 the menu opens at x 420; a negative offset moves it to the right.
    const QPoint pointer = QCursor::pos();
    const Menu::Entry* chosen = PopupMenus::exec(*root, QPoint(pointer.x() - int(xOffset), pointer.y()));
    // Dismissal and a submenu title both count as no choice. The menus here tag their items from 0
    // upwards, so -1 cannot be mistaken for a value.
    if (!chosen || chosen->isSubMenu())
        return -1;
    return chosen->tag;
}

} // namespace

long long DestinationMenu(long long xOffset, long long)
{
    // MenuFlag has to be set for the asking parameter before this call, since no argument carries
    // that information.
    Menu& root = newRoot();
    addDestinations(root, {0});
    // 45 and 46, the sub oscillators, come last in the numbering but are listed with the other
    // oscillator destinations. 44 is left out of the common part because not every parameter
    // offers it.
    addDestinations(root.addSubMenu(QStringLiteral("OSC")), {1, 2, 3, 4, 5, 6, 7, 8, 45, 46});
    addDestinations(root, {9, 10, 11, 12, 13});
    addDestinations(root.addSubMenu(QStringLiteral("LFO")), {14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    addDestinations(root.addSubMenu(QStringLiteral("ENVELOPE")),
                    {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39});
    addDestinations(root, {40, 41, 42, 43});

    // The end of the list names what the asking parameter's model and track add.
    switch (ModuleNew::MenuFlag) {
    // These texts are written out instead of taken from the caption lists, so the wording may
    // differ from what is shown after the choice: 44 is offered as "Feedback Amt", but its caption
    // is "Feedback Amount" or "Audio In Vol" depending on the model.
    case 400:
        root.addItem(QStringLiteral("Feedback Amt"), 44);
        root.addItem(QStringLiteral("Feedback Gain"), 47);
        break;
    case 401:
        root.addItem(QStringLiteral("Feedback Amt"), 44);
        root.addItem(QStringLiteral("Feedback Gain"), 47);
        root.addItem(QStringLiteral("Sequencer 1 Slew"), 48);
        break;
    case 403:
        root.addItem(QStringLiteral("Feedback Amt"), 44);
        root.addItem(QStringLiteral("Feedback Gain"), 47);
        root.addItem(QStringLiteral("Sequencer 3 Slew"), 48);
        break;
    case 441:
        // The slew is tagged 47 for flags 441 and 442 but 48 for 401 and 403, matching the caption
        // list of the same number in each case.
        root.addItem(QStringLiteral("Sequencer 1 Slew"), 47);
        break;
    case 442:
        root.addItem(QStringLiteral("Sequencer 3 Slew"), 47);
        break;
    // Any other flag leaves the menu with the common destinations only.
    default:
        break;
    }
    return popUp(xOffset);
}

long long ClockMenu(long long xOffset, long long)
{
    Menu& root = newRoot();
    // Indexes the same table that MainParDes reads for id 999, so the item texts and the later
    // caption agree, and a mode added to the table appears in both.
    for (long long v = 0; v < static_cast<long long>(std::size(kClockModes)); ++v)
        root.addItem(QString::fromLatin1(kClockModes[v]), v);
    return popUp(xOffset);
}

long long ParameterMenus(long long xOffset, long long, long long captionId, long long highest)
{
    Menu& root = newRoot();
    // A parameter value is one byte: nothing above 255 can be stored.
    const long long last = std::min<long long>(highest, 255);
    // Skipping a value leaves a gap without shifting the rest, because each item is tagged with
    // its own v and not with its row. A negative highest adds no items at all.
    for (long long v = 0; v <= last; ++v) {
        const QString text = SndValDes(captionId, v);
        if (text != NoCaption)
            root.addItem(text, v);
    }
    return popUp(xOffset);
}

long long AssignMenu(long long xOffset, long long)
{
    Menu& root = newRoot();
    // Adds a submenu covering first to last, both included, and hands it back so that a caller can
    // append values lying outside that run.
    auto group = [&](const QString& title, long long first, long long last) {
        Menu& sub = root.addSubMenu(title);
        for (long long v = first; v <= last; ++v)
            sub.addItem(SndParDes105(v), v);
        return &sub;
    };
    // Puts values directly on the root, between the submenus, in the order of the calls.
    auto singles = [&](std::initializer_list<long long> values) {
        for (long long v : values)
            root.addItem(SndParDes105(v), v);
    };

    // Taken together, the groups and singles offer each number from 0 to 110 exactly once. When
    // moving one, take it out of its old place too, or it will be listed twice or not at all.
    Menu* osc = group("OSC", 0, 14);
    // Key Assign (16) joins the OSC submenu although 15 does not, so it cannot be part of the run
    // 0 to 14.
    osc->addItem(SndParDes105(16), 16);
    group("LOWPASS FILTER", 20, 31);
    group("VCA", 32, 39);
    group("LFO", 42, 61);
    group("ENVELOPE 3", 62, 70);
    singles({15, 17, 18, 19, 40, 41});
    group("MODULATION", 71, 84);
    group("CONTROLS", 85, 95);
    singles({96, 97, 98, 99, 100, 101, 102, 103, 104});
    group("SEQUENCER MOD/CNTR ", 105, 110);
    for (long long t = 0; t < 4; ++t) {
        // Uses the same offset and run length of 16 as SndParDes105, so each title matches its
        // items: t = 1 gives the title "SEQ 2 STEPS" and items from "Seq 2 Step 1" to "Seq 2 Step
        // 16".
        const long long first = MH_Program::SEQUENCE_OFFSET + 16 * t;
        group(QStringLiteral("SEQ %1 STEPS").arg(t + 1), first, first + 15);
    }
    group("NAME CHAR", 184, 199);
    return popUp(xOffset);
}

} // namespace CaptionModule
