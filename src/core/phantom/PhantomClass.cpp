#include "core/phantom/PhantomClass.h"

#include "core/app/FileH.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/library/LibraryFile.h"
#include "core/midi/ZZZZZ.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace FileH {
std::unique_ptr<PhantomClass> PhC;
} // namespace FileH

namespace {

const QByteArray kMarker = QByteArrayLiteral("endofbanks");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Names are written as UTF-8; a name that is not valid UTF-8 (from a file made
// elsewhere) is taken byte for byte. A decoder keeps the bytes of a character
// left unfinished at the end for more to come and reports no error, so the
// text must give the same bytes back.
QString nameFromBytes(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    return decoder.hasError() || text.toUtf8() != bytes ? QString::fromLatin1(bytes) : text;
}

QString numberedName(qsizetype bank)
{
    return QStringLiteral("BANK ") + QString::number(bank + 1);
}

// Where the marker begins, or -1 when no whole bank precedes it. A bank can
// hold any bytes, its first ones the marker's too, so the marker is taken
// where the writer puts it: after a whole number of banks and followed by one
// line per bank and nothing else. Before the writer's marker the lines after a
// place outnumber the banks before it, after it they are too few, so that
// place is the only one, and asWritten tells that it was found. A file made
// otherwise falls back to the first marker after whole banks, then to its
// first occurrence after the first bank.
qsizetype markerAt(const QByteArray& file, bool* asWritten)
{
    *asWritten = false;
    qsizetype firstAtBoundary = -1;
    for (qsizetype at = PhantomClass::BANK_BYTES; at + kMarker.size() <= file.size(); at += PhantomClass::BANK_BYTES) {
        const QByteArrayView here = QByteArrayView(file).sliced(at);
        if (!here.startsWith(kMarker))
            continue;
        if (firstAtBoundary < 0)
            firstAtBoundary = at;
        const QByteArrayView names = here.sliced(kMarker.size());
        if (names.endsWith(kLineEnd) && names.count(kLineEnd) == at / PhantomClass::BANK_BYTES) {
            *asWritten = true;
            return at;
        }
    }
    return firstAtBoundary >= 0 ? firstAtBoundary : file.indexOf(kMarker, PhantomClass::BANK_BYTES);
}

// Whether the bytes begin with a whole system-exclusive message, as a .syx
// file does: F0, data bytes, F7.
bool beginsAsSysex(QByteArrayView file)
{
    if (file.isEmpty() || uchar(file[0]) != 0xF0)
        return false;
    for (qsizetype at = 1; at < file.size(); ++at)
        if (uchar(file[at]) >= 0x80)
            return uchar(file[at]) == 0xF7;
    return false;
}

// Whether the bytes are one of the program's other files, whose program
// blocks a reader of collections would take out of step: a library or
// snapshot file (the library's start marker first, or a library's end), an
// all-banks, bank data or sequence template file (the bank data's start
// marker first), or a bank or single program file of dumps (a message first).
bool otherFile(const QByteArray& file)
{
    return file.startsWith(ZOR_FileL_Module::LIBR_START) || file.startsWith(ZOR_FileL_Module::DATA_START)
           || beginsAsSysex(QByteArrayView(file).first(std::min<qsizetype>(file.size(), PhantomClass::BANK_BYTES)))
           || LibraryFile::EndsAsLibrary(file);
}

// Whether bytes without a marker, and no other file of the program's, begin
// as a collection file does: with a bank of 128 program blocks. Their sound
// and sequencer bytes hold small values that text never has, so a text file
// (no byte below 32 but line ends and tabs) is none. Their names are what the
// instrument or the user gave them, control bytes included, but the
// instrument's characters and what is typed here are almost all below 128,
// and some are letters or digits; random bytes (half their bytes at 128 or
// more) and bytes all alike are none.
bool beginsAsCollection(QByteArrayView file)
{
    if (file.size() < PhantomClass::BANK_BYTES)
        return false;
    bool text = true;
    bool legible = false;
    qsizetype high = 0;
    for (qsizetype at = 0; at < PhantomClass::BANK_BYTES; ++at) {
        const uchar byte = uchar(file[at]);
        const qsizetype inBlock = at % MH_Program::BLOCK_SIZE;
        const bool name = inBlock >= MH_Program::NAME_OFFSET && inBlock < MH_Program::NAME_OFFSET + MH_Program::NAME_LENGTH;
        if (name) {
            if (byte >= 0x80)
                ++high;
            else if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
                legible = true;
        } else if (byte < 32 && byte != '\t' && byte != '\n' && byte != '\r') {
            text = false;
        }
    }
    // At most a quarter of the name bytes from 128 up.
    constexpr qsizetype nameBytes = qsizetype(PhantomClass::BANK_BYTES / MH_Program::BLOCK_SIZE) * MH_Program::NAME_LENGTH;
    return !text && legible && high * 4 <= nameBytes;
}

bool sameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A name as one line of the file. A line ends at its CR, so a CR in the name
// would end it early and is written as a blank; a line feed is part of the
// name (the reader skips only the one byte after each CR) and is kept.
QByteArray nameLine(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    bytes.replace('\r', ' ');
    return bytes;
}

} // namespace

PhantomClass::PhantomClass() : NEW_LINE("\r\n", 2)
{
    for (ProgramRef& program : PHAN_P)
        program = std::make_shared<MH_Program>();
    const QString path = Path_PhantomData();
    WholeFile::Status status = WholeFile::Status::Missing;
    // A file larger than any collection is not read at all.
    const bool tooLarge = QFileInfo(path).size() > MAX_COLLECTION_FILE;
    const QByteArray file = tooLarge ? QByteArray() : FileH::Load_Binary_File(path, &status);
    if (tooLarge)
        status = WholeFile::Status::Unreadable;
    if (Collection_Load(file)) {
        // Only the banks before a cut came: the file is kept for the user.
        const QString cut = CutShortText(QStringLiteral("The phantom bank file"));
        if (!cut.isEmpty()) {
            keepFile_ = path;
            NewRejModule::TellUnreadable(cut, QStringLiteral("the phantom banks are next saved"), path);
        }
        return;
    }
    if (status == WholeFile::Status::Unreadable || !file.isEmpty()) {
        // A file that is there but holds no collection is kept for the user to
        // recover, not replaced by this run's collection at quit.
        keepFile_ = path;
        NewRejModule::TellUnreadable(QStringLiteral("The phantom bank file could not be read, so a new collection is started."),
                                     QStringLiteral("the phantom banks are next saved"), path);
    }
    EXE_AddInitializedBank();
}

void PhantomClass::SetHome(RowListView* banks, RowListView* programs, RowListView* factory)
{
    homeBanks_ = banks;
    homePrograms_ = programs;
    factoryList_ = factory;
}

void PhantomClass::Unbind(const RowListView* list)
{
    if (!list)
        return;
    if (LIST_BANK == list)
        LIST_BANK = nullptr;
    if (LIST_PROG == list)
        LIST_PROG = nullptr;
    if (homeBanks_ == list || homePrograms_ == list || factoryList_ == list)
        homeBanks_ = homePrograms_ = factoryList_ = nullptr;
}

void PhantomClass::BindHome()
{
    if (!homeBanks_ || !homePrograms_ || (LIST_BANK == homeBanks_ && LIST_PROG == homePrograms_))
        return;
    // The panel's lists still show their rows and selection; the working
    // copies hold what the other window opened last.
    LIST_BANK = homeBanks_;
    LIST_PROG = homePrograms_;
    const long long program = homePrograms_->ListIndex();
    if (ACTIVE) {
        Select_Bank();
    } else if (factoryBank_ >= 0) {
        Change_FactoryList(factoryBank_);
    }
    if (program >= 0 && program < LIST_PROG->RowCount())
        LIST_PROG->SetListIndex(program);
    assert_BP();
}

bool PhantomClass::haveBank(long long bank) const
{
    return bank >= 0 && bank <= uCount && bank < DATA.size() && DATA[bank].size() == BANK_BYTES;
}

bool PhantomClass::add_Bank(const QByteArray& data, const QString& name)
{
    if (data.size() != BANK_BYTES)
        return false;
    const qsizetype count = std::clamp<qsizetype>(uCount + 1, 0, DATA.size());
    if (count >= MAX_BANKS) {
        Dialogs::MsgBox(QStringLiteral("The collection holds 1001 banks, as many as it can. Remove a bank to make room."));
        return false;
    }
    DATA.resize(count);
    BANK_NAME.resize(count);
    DATA.append(QByteArray(data.constData(), data.size()));
    BANK_NAME.append(name.toUtf8().size() < 3 ? QString::number(count + 1) : name);
    uCount = count;
    if (LIST_BANK) {
        LIST_BANK->AddRow({QString::number(LIST_BANK->RowCount() + 1) + QLatin1Char('.'), BANK_NAME.last()});
        LIST_BANK->SetListIndex(LIST_BANK->RowCount() - 1); // opens it
        if (LIST_PROG && LIST_PROG->RowCount() > 0)
            LIST_PROG->SetListIndex(0);
        phan_BANK = LIST_BANK->ListIndex();
        phan_PROG = LIST_PROG ? LIST_PROG->ListIndex() : -1;
    }
    return true;
}

bool PhantomClass::EXE_AddInitializedBank()
{
    MH_Program initial;
    initial.INITIALIZE();
    return add_Bank(initial.GetData().repeated(128), QStringLiteral("INITIAL PROGRAMS"));
}

QByteArray PhantomClass::get_prgData(long long bank, long long program) const
{
    if (!haveBank(bank) || program < 0 || program > 127)
        return QByteArray();
    return DATA[bank].mid(program * MH_Program::BLOCK_SIZE, MH_Program::BLOCK_SIZE);
}

void PhantomClass::set_prgData(long long bank, long long program, const QByteArray& data)
{
    if (!haveBank(bank) || program < 0 || program > 127 || data.size() < MH_Program::BLOCK_SIZE)
        return;
    DATA[bank].replace(program * MH_Program::BLOCK_SIZE, MH_Program::BLOCK_SIZE, data.left(MH_Program::BLOCK_SIZE));
}

QByteArray PhantomClass::export_Str(long long bank) const
{
    return haveBank(bank) ? QByteArray(DATA[bank].constData(), DATA[bank].size()) : QByteArray();
}

QString PhantomClass::Path_PhantomData() const
{
    return NewRejModule::PREFER_FOLDER() + QStringLiteral("zv08_phantombanks.dat");
}

QByteArray PhantomClass::Collection_Bytes() const
{
    const qsizetype count = std::min<qsizetype>(uCount + 1, DATA.size());
    if (count <= 0)
        return QByteArray();
    QByteArray out;
    out.reserve(count * BANK_BYTES + kMarker.size() + count * 20);
    for (qsizetype i = 0; i < count; ++i)
        out += DATA[i];
    out += kMarker;
    for (qsizetype i = 0; i < count; ++i)
        out += nameLine(BANK_NAME.value(i)) + NEW_LINE;
    return out;
}

std::optional<PhantomClass::Collection> PhantomClass::readCollection(const QByteArray& file)
{
    if (file.size() < BANK_BYTES)
        return std::nullopt;
    Collection read;
    bool asWritten = false;
    qsizetype marker = markerAt(file, &asWritten);
    // A file this program wrote as a collection is one whatever its first
    // bytes; any other file of its own is none, cut short or not.
    if (!asWritten && otherFile(file))
        return std::nullopt;
    if (marker < 0 && !file.contains(kMarker)) {
        // No marker at all: a file cut short. The whole banks before the cut
        // are read; what follows them tells where the cut fell. The names are
        // lost. (A marker inside the first bank is no collection.) Bytes that
        // do not begin as a collection does are no collection cut short but
        // some other file.
        if (!beginsAsCollection(file))
            return std::nullopt;
        marker = file.size() / BANK_BYTES * BANK_BYTES;
        const QByteArrayView rest = QByteArrayView(file).sliced(marker);
        read.cut = rest.isEmpty() ? Cut::Boundary : kMarker.startsWith(rest) ? Cut::Marker : Cut::Bank;
    }
    if (marker < BANK_BYTES)
        return std::nullopt;
    const qsizetype inFile = marker / BANK_BYTES;
    const qsizetype banks = std::min<qsizetype>(inFile, MAX_BANKS);
    read.left = inFile - banks;
    read.data.reserve(banks);
    for (qsizetype i = 0; i < banks; ++i) {
        read.data.append(file.mid(i * BANK_BYTES, BANK_BYTES));
        read.names.append(numberedName(i)); // kept when the file has no line for it
    }
    if (read.cut != Cut::None)
        return read;
    const QByteArrayView names = QByteArrayView(file).sliced(marker + kMarker.size());
    qsizetype start = 0;
    qsizetype bank = 0;
    for (qsizetype at = 0; at < names.size() && bank < banks; ++at) {
        if (names[at] != '\r')
            continue;
        // A CR straight after a CR ends an empty line too.
        if (at > start)
            read.names[bank] = nameFromBytes(names.sliced(start, at - start).toByteArray());
        start = at + 2;
        ++bank;
    }
    return read;
}

void PhantomClass::takeCollection(Collection&& read)
{
    DATA = std::move(read.data);
    BANK_NAME = std::move(read.names);
    uCount = DATA.size() - 1;
    cut_ = read.cut;
    cutBanks_ = DATA.size();
    if (read.left > 0)
        Dialogs::MsgBox(QStringLiteral("The collection file holds more banks than the 1001 a collection can: the first 1001 were loaded, ")
                        + QString::number(read.left) + QStringLiteral(" left out."));
}

bool PhantomClass::Collection_Load(const QByteArray& file)
{
    cut_ = Cut::None;
    std::optional<Collection> read = readCollection(file);
    if (!read)
        return false;
    takeCollection(std::move(*read));
    return true;
}

QString PhantomClass::cutText(const QString& file, Cut cut, qsizetype banks, bool loaded)
{
    if (cut == Cut::None)
        return QString();
    QString text = file + QStringLiteral(" is cut short: ");
    text += banks == 1 ? QStringLiteral("the one whole bank before the cut ")
                       : QStringLiteral("the %1 whole banks before the cut ").arg(banks);
    text += loaded ? (banks == 1 ? QStringLiteral("was loaded; ") : QStringLiteral("were loaded; "))
                   : QStringLiteral("can be loaded, but ");
    switch (cut) {
    case Cut::Bank:
        return text + QStringLiteral("the bank the cut runs through, any after it and the bank names are lost.");
    case Cut::Boundary:
        return text + QStringLiteral("any banks after ") + (banks == 1 ? QStringLiteral("it") : QStringLiteral("them"))
               + QStringLiteral(" and the bank names are lost.");
    default:
        return text + QStringLiteral("only the bank names are lost.");
    }
}

QString PhantomClass::CutShortText(const QString& file) const
{
    return cutText(file, cut_, cutBanks_, true);
}

bool PhantomClass::PreLoad_PHANTOM(const QString& path)
{
    return Collection_Load(FileH::Load_Binary_File(path));
}

bool PhantomClass::PreSave_PHANTOM(const QString& path)
{
    const QString what = QStringLiteral("phantom banks");
    const bool keptFile = !keepFile_.isEmpty() && sameFile(path, keepFile_);
    if (keptFile) {
        if (!NewRejModule::KeepUnreadable(path)) {
            Migration_Module::FileNotWritten(what, path);
            return false;
        }
        keepFile_.clear();
    }
    if (uCount < 0) {
        // An emptied collection stays empty: the next start makes a new one.
        if (sameFile(path, Path_PhantomData()) && QFileInfo(path).isFile())
            QFile::remove(path);
        return false;
    }
    if (!ZZZZZ::Save_Settings(path, Collection_Bytes())) {
        Migration_Module::FileNotWritten(what, path);
        return false;
    }
    return true;
}

void PhantomClass::populate(RowListView* banks, RowListView* programs)
{
    LIST_BANK = banks;
    LIST_PROG = programs;
    if (!LIST_BANK || !LIST_PROG)
        return;
    // Emptying the bank list raises its change, which records no selection.
    const long long bank = phan_BANK;
    const long long program = phan_PROG;
    LIST_BANK->DeleteAllRows();
    for (long long i = 0; i <= uCount && i < DATA.size(); ++i)
        LIST_BANK->AddRow({QString::number(i + 1) + QLatin1Char('.'), BANK_NAME.value(i)});
    phan_PROG = program;
    if (bank < LIST_BANK->RowCount()) {
        LIST_BANK->SetListIndex(bank); // opens it, with the recorded program
    } else {
        LIST_BANK->SetListIndex(-1);
        LIST_PROG->DeleteAllRows();
        LIST_PROG->SetListIndex(-1);
    }
    if (program >= 0 && program < LIST_PROG->RowCount())
        LIST_PROG->SetListIndex(program);
    phan_BANK = LIST_BANK->ListIndex();
    phan_PROG = LIST_PROG->ListIndex();
    if (phan_BANK < 0 && LIST_BANK->RowCount() > 0) {
        LIST_BANK->SetListIndex(0);
        phan_BANK = LIST_BANK->ListIndex();
        phan_PROG = LIST_PROG->ListIndex();
    }
}

void PhantomClass::fillProgramRow(long long row)
{
    const MH_Program& program = *PHAN_P[row];
    LIST_PROG->SetCellText(row, 1, QString::fromLatin1(program.Name()));
    LIST_PROG->SetCellText(row, 2, program.Category());
}

void PhantomClass::Select_Bank()
{
    if (!LIST_BANK || !LIST_PROG || LIST_BANK->RowCount() == 0)
        return;
    phan_BANK = LIST_BANK->ListIndex();
    if (!haveBank(phan_BANK))
        return;
    const long long program = phan_PROG;
    LIST_PROG->DeleteAllRows();
    const QByteArray& bank = DATA[phan_BANK];
    for (int p = 0; p < 128; ++p) {
        if (!PHAN_P[p])
            PHAN_P[p] = std::make_shared<MH_Program>();
        // A fresh block: one handed out before stays with its holder.
        PHAN_P[p]->SetData(bank.mid(p * MH_Program::BLOCK_SIZE, MH_Program::BLOCK_SIZE));
        LIST_PROG->AddRow({QStringLiteral("%1").arg(p, 3, 10, QLatin1Char('0')), QString::fromLatin1(PHAN_P[p]->Name()),
                           PHAN_P[p]->Category()});
    }
    LIST_PROG->SetListIndex(program < 128 ? program : -1);
    phan_BANK = LIST_BANK->ListIndex();
    phan_PROG = LIST_PROG->ListIndex();
}

bool PhantomClass::assert_BP()
{
    if (!LIST_BANK || !LIST_PROG)
        return false;
    phan_BANK = LIST_BANK->ListIndex();
    phan_PROG = LIST_PROG->ListIndex();
    return phan_BANK >= 0 && phan_PROG >= 0;
}

std::vector<long long> PhantomClass::get_Selected()
{
    if (!assert_BP())
        return {};
    return LIST_PROG->SelectedRows();
}

void PhantomClass::Update_Row(long long row)
{
    // A factory bank is never written into the collection.
    if (!ACTIVE || !assert_BP() || row < 0 || row > 127 || row >= LIST_PROG->RowCount())
        return;
    fillProgramRow(row);
    set_prgData(phan_BANK, row, PHAN_P[row]->GetData());
}
