/*
 * Turns a readable text table of sounds into binary program blocks and writes them out as initial
 * program files and bank files. WriteAll drives the work: Parse fills a Table, Block lays the
 * initial values and then a sound's own over a zeroed block, Banks repeats the sounds with
 * variations until the banks are full, and the file builders put the framing around the bytes.
 * Errors gather in one list passed from call to call. Parse and WriteAll judge success by whether
 * that list grew, because it may already hold entries from earlier work. Nothing is written until
 * parsing and building have both passed.
 */
#include "Programs.h"

#include "core/midi/ZOR_Zip.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <functional>

using namespace FactoryBlock;

namespace Programs {

namespace {

constexpr int kProgramsPerBank = 128;
constexpr int kBankBytes = kProgramsPerBank * kBlock;

QString where(int line)
{
    return QStringLiteral("factory table line %1: ").arg(line);
}

// The whole trimmed text has to be a decimal number, so "12x" fails. On failure value becomes 0
// rather than keeping what it held.
bool parseInt(const QByteArray& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

bool validName(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > kNameLength)
        return false;
    // Plain ASCII only: the bytes of an accented UTF-8 letter fall outside 32 to 126 whether char
    // is signed or not.
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 32 && c <= 126; });
}

// Applies a model's part of a sound to a block.
bool applySettings(QByteArray& block, const Sound& sound, Model model, QStringList& errors)
{
    const int family = model == Desktop ? Desktop : Keyboard; // the x4 takes the Keyboard's lines
    bool ok = true;
    for (const Setting& s : sound.settings) {
        // Lines without a prefix carry -1 and pass for each model; a "kb." line reaches both the
        // Keyboard and the x4. Settings run in table order, so a prefixed line has to follow the
        // general line for the same key in its section to win.
        if (s.model >= 0 && s.model != family)
            continue;
        const int index = IndexOf(model, s.key.toStdString());
        if (index < 0)
            continue; // this model has no such parameter
        const Range r = ByteRange(model, index);
        // Table values are reported, not clamped as in Editor, so a typing mistake stops the
        // build. The byte keeps what it had, zero or the initial program's value.
        if (s.value < r.min || s.value > r.max) {
            errors << QStringLiteral("%1: %2 = %3 is outside %4..%5")
                          .arg(QString::fromLatin1(sound.name), QString::fromLatin1(s.key))
                          .arg(s.value)
                          .arg(r.min)
                          .arg(r.max);
            ok = false;
            continue;
        }
        block[index] = char(s.value);
    }
    // A track with an empty list runs no steps here and so keeps the initial program's sequence.
    for (int track = 0; track < sound.sequences.size(); ++track) {
        const QList<int>& steps = sound.sequences.at(track);
        for (int step = 0; step < steps.size(); ++step) {
            // Tracks lie one after the other, 16 bytes each: the fifth step of the second track
            // (track 1, step 4) is at kSteps + 20.
            const int index = kSteps + 16 * track + step;
            const Range r = ByteRange(model, index);
            const int v = steps.at(step);
            if (v < r.min || v > r.max) {
                errors << QStringLiteral("%1: step %2 of track %3 is outside %4..%5")
                              .arg(QString::fromLatin1(sound.name))
                              .arg(step + 1)
                              .arg(track + 1)
                              .arg(r.min)
                              .arg(r.max);
                ok = false;
                continue;
            }
            block[index] = char(v);
        }
    }
    return ok;
}

// Pads with spaces so that no letters of an earlier, longer name remain, and cuts at kNameLength
// so that replace keeps the block's size.
void writeName(QByteArray& block, const QByteArray& name)
{
    const QByteArray padded = name.left(kNameLength).leftJustified(kNameLength, ' ');
    block.replace(kName, kNameLength, padded);
}

// Variations: each changes a few parameters, within every parameter's range.
class Editor {
public:
    // Keeps a reference and edits the caller's block in place, so the block must outlive the
    // editor.
    Editor(QByteArray& block, Model model) : m_block(block), m_model(model) {}

    int get(const char* key) const
    {
        const int i = IndexOf(m_model, key);
        // The cast to quint8 keeps bytes above 127 from reading as negative, which leaves -1 free
        // to mean that the model has no such parameter.
        return i < 0 ? -1 : quint8(m_block.at(i));
    }
    void set(const char* key, int value)
    {
        const int i = IndexOf(m_model, key);
        if (i < 0)
            return;
        const Range r = ByteRange(m_model, i);
        m_block[i] = char(std::clamp(value, r.min, r.max));
    }
    // Works from the sound's own value and stops at the range's ends through set. With a range
    // starting at 0, a value of 20 and a delta of -28 gives -8, stored as 0. A parameter the model
    // lacks is skipped.
    void add(const char* key, int delta)
    {
        const int v = get(key);
        if (v >= 0)
            set(key, v + delta);
    }
    // Both positions count from 0 and are not checked: track must be 0 to 3 and step 0 to 15, or
    // the write lands on other bytes.
    void step(int track, int step, int value)
    {
        const int i = kSteps + 16 * track + step;
        const Range r = ByteRange(m_model, i);
        m_block[i] = char(std::clamp(value, r.min, r.max));
    }
    // Not clamped, unlike set, so the caller must pass a valid category.
    void category(int c) { m_block[kCategory] = char(c); }

private:
    QByteArray& m_block;
    Model m_model;
};

struct Variation {
    const char* suffix; // at most five letters, so that a ten-letter name still fits
    std::function<void(Editor&, int)> apply; // the editor and the sound's position in the table
};

// The order matters: Banks takes one entry per pass through the sounds, so inserting or moving an
// entry changes the factory programs from that pass on. The list is built once, on first use.
const QList<Variation>& variations()
{
    static const QList<Variation> list = {
        {"Dark", [](Editor& e, int) { e.add("lpf_freq", -28); e.add("lpf_res", 6); }},
        {"Brite", [](Editor& e, int) { e.add("lpf_freq", 26); e.add("fenv_vel", 10); }},
        {"Slow",
         [](Editor& e, int) {
             e.add("aenv_attack", 45);
             e.add("fenv_attack", 40);
             e.add("aenv_release", 35);
             e.add("fenv_release", 30);
         }},
        {"Pluck",
         [](Editor& e, int) {
             e.set("aenv_attack", 0);
             e.set("aenv_decay", 40);
             e.set("aenv_sustain", 0);
             e.set("aenv_release", 22);
             e.set("fenv_decay", 32);
             e.set("fenv_sustain", 0);
             // Raises the amount to at least 195 but keeps a stronger one. Where the parameter is
             // missing, get gives -1 and set then ignores the 195.
             e.set("fenv_amt", std::max(e.get("fenv_amt"), 195));
         }},
        {"Wide",
         [](Editor& e, int) {
             e.add("osc2_fine", 6);
             e.set("osc_slop", 4);
             e.set("pan_spread", 100);
             e.set("unison_mode", 2);
             e.set("unison_on", 1);
         }},
        {"Glide",
         [](Editor& e, int) {
             e.set("osc1_glide", 50);
             e.set("osc2_glide", 50);
             e.set("glide_mode", 2);
             e.set("key_mode", 4);
             e.set("unison_mode", 0);
             e.set("unison_on", 1);
         }},
        {"Arp",
         [](Editor& e, int n) {
             e.set("arp_on", 1);
             // Gives modes 0 to 14. As 5 and 3 share no factor, 15 sounds in a row get 15
             // different modes; n = 7 gives 2 + 5 * 1 = 7.
             e.set("arp_mode", n % 5 + 5 * (n % 3));
             e.set("clock_div", 6);
             e.category(25);
         }},
        {"Seq",
         [](Editor& e, int n) {
             e.set("seq_on", 1);
             e.set("seq1_dest", 9);
             e.set("clock_div", 6);
             for (int s = 0; s < 16; ++s)
                 e.step(0, s, 20 + ((s * 37 + n * 11) % 90));
             e.category(20);
         }},
        {"LFO",
         [](Editor& e, int n) {
             e.set("lfo1_dest", 9);
             e.set("lfo1_amt", 45);
             e.set("lfo1_freq", 40 + 4 * (n % 10));
             e.set("lfo1_shape", n % 4);
         }},
        {"Soft",
         [](Editor& e, int) {
             e.add("aenv_vel", 40);
             e.add("fenv_vel", 30);
             e.add("lpf_freq", -12);
             e.add("volume", -12);
         }},
        {"Punch",
         [](Editor& e, int) {
             e.set("aenv_attack", 0);
             e.add("aenv_decay", -15);
             e.set("fenv_attack", 0);
             e.add("fenv_amt", 25);
             e.add("aenv_vel", 25);
         }},
        {"Sub", [](Editor& e, int) { e.add("osc1_sub", 70); e.add("osc2_sub", 40); e.add("lpf_res", -10); }},
        {"Edge", [](Editor& e, int) { e.add("lpf_res", 35); e.add("lpf_audio_mod", 35); e.add("feedback_amt", 50); }},
        {"Thin",
         [](Editor& e, int) {
             // A shape of 0 is left alone, and so is a missing parameter, which reads as -1.
             if (e.get("osc1_shape") > 0)
                 e.set("osc1_shape", 14);
             if (e.get("osc2_shape") > 0)
                 e.set("osc2_shape", 14);
             e.set("lpf_4pole", 0);
         }},
        {"Noise", [](Editor& e, int) { e.add("noise", 45); }},
        {"Drift",
         [](Editor& e, int) {
             e.set("osc_slop", 5);
             e.set("lfo2_freq", 8);
             e.set("lfo2_amt", 6);
             e.set("lfo2_dest", 3);
         }},
    };
    return list;
}

// QSaveFile puts the bytes in a temporary file and replaces the target only in commit, so a failed
// write leaves an existing file as it was.
bool write(const QString& path, const QByteArray& bytes, QStringList& errors)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        errors << path;
        return false;
    }
    return true;
}

} // namespace

// Goes on after a bad line, so one run reports as many mistakes as it can. The table may then hold
// partial or invalid data, and is fit for use only when the result is true.
bool Parse(const QByteArray& text, Table& table, QStringList& errors)
{
    const int before = errors.size();
    Sound* current = nullptr;
    bool haveInit = false;
    const QList<QByteArray> lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        // A comment may start anywhere in a line, so neither a name nor a value can contain '#'.
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line == "[init]") {
            current = &table.init;
            haveInit = true;
            continue;
        }
        if (line.startsWith("[sound]")) {
            table.sounds.append(Sound());
            // Appending may move the list's elements, so current is taken afresh after each
            // append; a pointer to an earlier sound must not be kept.
            current = &table.sounds.last();
            current->name = line.mid(7).trimmed();
            if (!validName(current->name))
                errors << where(n + 1) + QStringLiteral("a name is 1 to 16 printable characters");
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!current || eq < 0) {
            errors << where(n + 1) + QStringLiteral("expected a section or \"key = value\"");
            continue;
        }
        QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "name") {
            current->name = value;
            if (!validName(value))
                errors << where(n + 1) + QStringLiteral("a name is 1 to 16 printable characters");
            continue;
        }
        int number = 0;
        if (key == "category") {
            if (!parseInt(value, number) || number < 0 || number >= kCategories)
                errors << where(n + 1) + QStringLiteral("a category is 0 to 31");
            // Stored even when invalid; the error just added makes Parse return false.
            current->category = number;
            continue;
        }
        // Sequence lines are caught before the prefixes are stripped, so a track cannot be given
        // for one model alone.
        if (key.size() == 4 && key.startsWith("seq") && key.at(3) >= '1' && key.at(3) <= '4') {
            const int track = key.at(3) - '1';
            QList<int> steps;
            // Runs of blanks and tabs collapse to one space first, so columns may be aligned. An
            // empty value still yields one empty item, which is reported as not a number.
            for (const QByteArray& item : value.simplified().split(' ')) {
                if (!parseInt(item, number)) {
                    errors << where(n + 1) + QStringLiteral("a step is a number");
                    break;
                }
                steps.append(number);
            }
            if (steps.size() != 16)
                errors << where(n + 1) + QStringLiteral("a track has 16 steps");
            // Fills the gap when tracks are left out: "seq3" alone gives two empty lists ahead of
            // it, which applySettings passes over.
            while (current->sequences.size() <= track)
                current->sequences.append(QList<int>());
            current->sequences[track] = steps;
            continue;
        }
        int model = -1;
        if (key.startsWith("dk.")) {
            model = Desktop;
            key = key.mid(3);
        } else if (key.startsWith("kb.")) {
            model = Keyboard;
            key = key.mid(3);
        }
        if (!Find(key.toStdString())) {
            errors << where(n + 1) + QStringLiteral("unknown parameter \"%1\"").arg(QString::fromLatin1(key));
            continue;
        }
        if (!parseInt(value, number)) {
            errors << where(n + 1) + QStringLiteral("a value is a number");
            continue;
        }
        current->settings.append({key, number, model});
    }
    if (!haveInit)
        errors << QStringLiteral("factory table: no [init] section");
    if (table.sounds.isEmpty())
        errors << QStringLiteral("factory table: no sounds");
    return errors.size() == before;
}

// Name and category come from the sound itself, not from the initial program: a sound without a
// category line gets 0. They are written last, over whatever the settings put there.
QByteArray Block(const Table& table, const Sound& sound, Model model, QStringList& errors)
{
    QByteArray block(kBlock, '\0');
    applySettings(block, table.init, model, errors);
    // Compares addresses, so the initial program must be passed as table.init itself; a copy would
    // have its settings applied, and its errors reported, twice.
    if (&sound != &table.init)
        applySettings(block, sound, model, errors);
    writeName(block, sound.name);
    block[kCategory] = char(sound.category);
    return block;
}

QByteArray Banks(const Table& table, Model model, int bankCount, QStringList& errors)
{
    const int programCount = bankCount * kProgramsPerBank;
    const int sounds = int(table.sounds.size());
    const QList<Variation>& kinds = variations();
    // Each sound supplies itself plus one program per variation. With 16 variations, 384 programs
    // need at least 23 sounds (23 * 17 = 391) and 512 need 31 (31 * 17 = 527). This also keeps
    // pass - 1 inside the list of variations below.
    if (sounds == 0 || sounds * (kinds.size() + 1) < programCount) {
        errors << QStringLiteral("factory table: %1 sounds and their variations do not fill %2 programs")
                      .arg(sounds)
                      .arg(programCount);
        return QByteArray();
    }
    QList<QByteArray> originals;
    for (const Sound& sound : table.sounds)
        originals.append(Block(table, sound, model, errors));
    QByteArray banks;
    banks.reserve(programCount * kBlock);
    for (int slot = 0; slot < programCount; ++slot) {
        // With 100 sounds, slot 250 is pass 2, n 50: the second variation, "Brite", of the 51st
        // sound. The last pass may stop partway through the sounds.
        const int pass = slot / sounds;
        const int n = slot % sounds;
        // A copy, so each variation starts from the unchanged sound and not from the variation
        // before it.
        QByteArray block = originals.at(n);
        if (pass > 0) {
            const Variation& v = kinds.at(pass - 1);
            Editor editor(block, model);
            v.apply(editor, n);
            writeName(block, table.sounds.at(n).name + ' ' + v.suffix);
        }
        banks += block;
    }
    return banks;
}

// The bytes ahead of the packed data must stay five in number, since the reader counts from the
// start of the file. MIDI allows only values below 0x80 between 0xF0 and 0xF7, which holds for
// deviceId too.
QByteArray InitialProgramFile(const QByteArray& block, int deviceId)
{
    // The program reads the 293 packed bytes from the sixth byte on. Ahead of
    // them stand one blank byte and an edit-buffer dump header, after them the
    // end of the dump, so that the file also loads as a single program file.
    QByteArray file;
    // A char, not a string: appending "\0" would add nothing.
    file += '\0';
    file += char(0xF0);
    file += char(0x01);
    file += char(deviceId);
    file += char(0x03);
    file += ZOR_Zip::PackData(block);
    file += char(0xF7);
    return file;
}

// With 256-byte blocks a bank is 32768 bytes. Three banks and two 13-byte markers make 98330
// bytes; the x4's four banks with four markers make 131124.
QByteArray AllBanksFile(const QByteArray& banks)
{
    const QByteArray start("Zuvov  Data >");
    const QByteArray end("< Zuvov  Data");
    QByteArray file = start + banks.left(3 * kBankBytes) + end;
    if (banks.size() > 3 * kBankBytes) // the x4's fourth bank in its own section
        file += QByteArray("Zuvovx4Data >") + banks.mid(3 * kBankBytes) + QByteArray("< Zuvovx4Data");
    return file;
}

bool WriteAll(const QString& folder, const QString& tablePath, QStringList& errors)
{
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << tablePath;
        return false;
    }
    Table table;
    if (!Parse(file.readAll(), table, errors))
        return false;
    // Counted afresh here because Block and Banks report problems only through the list.
    const int before = errors.size();
    const QByteArray initDesktop = Block(table, table.init, Desktop, errors);
    const QByteArray initKeyboard = Block(table, table.init, Keyboard, errors);
    const QByteArray desktop = Banks(table, Desktop, 3, errors);
    const QByteArray keyboard = Banks(table, Keyboard, 3, errors);
    const QByteArray x4 = Banks(table, X4, 4, errors);
    if (errors.size() != before)
        return false;
    bool ok = write(folder + QStringLiteral("/InitialProgramDK.m_p"), InitialProgramFile(initDesktop, 0x25), errors);
    // The call stands before "&& ok" so that the remaining files are still tried, and their errors
    // listed, after one has failed.
    ok = write(folder + QStringLiteral("/InitialProgramKB.m_p"), InitialProgramFile(initKeyboard, 0x27), errors) && ok;
    ok = write(folder + QStringLiteral("/zuvovbanksDK.dat"), AllBanksFile(desktop), errors) && ok;
    ok = write(folder + QStringLiteral("/zuvovbanksKB.zuv"), AllBanksFile(keyboard), errors) && ok;
    ok = write(folder + QStringLiteral("/X4_AllBanks.zuv"), AllBanksFile(x4), errors) && ok;
    return ok;
}

} // namespace Programs
