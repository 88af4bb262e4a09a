#include "core/phantom/PhantomClass.h"

#include "core/app/FileH.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/base/Programs.h"
#include "core/midi/ZZZZZ.h"
#include "platform/Dialogs.h"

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
// elsewhere) is taken byte for byte.
QString nameFromBytes(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    return decoder.hasError() ? QString::fromLatin1(bytes) : text;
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
// place is the only one. A file made otherwise falls back to the first marker
// after whole banks, then to its first occurrence after the first bank.
qsizetype markerAt(const QByteArray& file)
{
    qsizetype firstAtBoundary = -1;
    for (qsizetype at = PhantomClass::BANK_BYTES; at + kMarker.size() <= file.size(); at += PhantomClass::BANK_BYTES) {
        const QByteArrayView here = QByteArrayView(file).sliced(at);
        if (!here.startsWith(kMarker))
            continue;
        if (firstAtBoundary < 0)
            firstAtBoundary = at;
        const QByteArrayView names = here.sliced(kMarker.size());
        if (names.endsWith(kLineEnd) && names.count(kLineEnd) == at / PhantomClass::BANK_BYTES)
            return at;
    }
    return firstAtBoundary >= 0 ? firstAtBoundary : file.indexOf(kMarker, PhantomClass::BANK_BYTES);
}

bool sameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

PhantomClass::PhantomClass() : NEW_LINE("\r\n", 2)
{
    for (ProgramRef& program : PHAN_P)
        program = std::make_shared<MH_Program>();
    // As PreLoad_PHANTOM, keeping what the read found.
    const QString path = Path_PhantomData();
    WholeFile::Status status = WholeFile::Status::Missing;
    const QByteArray file = FileH::Load_Binary_File(path, &status);
    if (Collection_Load(file))
        return;
    if (status == WholeFile::Status::Unreadable || !file.isEmpty()) {
        // A file that is there but holds no collection is kept for the user to
        // recover, not replaced by this run's collection at quit.
        keepFile_ = path;
        NewRejModule::TellUnreadable(QStringLiteral("The phantom bank file could not be read, so a new collection is started."),
                                     QStringLiteral("the phantom banks are next saved"), path);
    }
    EXE_AddInitializedBank();
}

void PhantomClass::empty()
{
    uCount = -1;
    DATA.clear();
    BANK_NAME.clear();
}

void PhantomClass::add_Bank(const QByteArray& data, const QString& name)
{
    if (data.size() != BANK_BYTES)
        return;
    // The lists hold exactly the banks 0 to uCount.
    const qsizetype count = std::clamp<qsizetype>(uCount + 1, 0, DATA.size());
    DATA.resize(count);
    BANK_NAME.resize(count);
    DATA.append(QByteArray(data.constData(), data.size()));
    BANK_NAME.append(name.toUtf8().size() < 3 ? QString::number(count + 1) : name);
    uCount = count;
}

void PhantomClass::EXE_AddInitializedBank()
{
    MH_Program initial;
    initial.INITIALIZE();
    add_Bank(initial.GetData().repeated(128), QStringLiteral("INITIAL PROGRAMS"));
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
        out += BANK_NAME.value(i).toUtf8() + NEW_LINE;
    return out;
}

bool PhantomClass::Collection_Load(const QByteArray& file)
{
    empty();
    if (file.size() < BANK_BYTES)
        return false;
    const qsizetype marker = markerAt(file);
    if (marker < BANK_BYTES)
        return false;
    const qsizetype banks = marker / BANK_BYTES;
    for (qsizetype i = 0; i < banks; ++i) {
        DATA.append(file.mid(i * BANK_BYTES, BANK_BYTES));
        BANK_NAME.append(numberedName(i)); // kept when the file has no line for it
    }
    uCount = banks - 1;

    const QByteArrayView names = QByteArrayView(file).sliced(marker + kMarker.size());
    qsizetype start = 0;
    qsizetype bank = 0;
    for (qsizetype at = 0; at < names.size() && bank < banks; ++at) {
        if (names[at] != '\r')
            continue;
        // A CR straight after a CR ends an empty line too.
        if (at > start)
            BANK_NAME[bank] = nameFromBytes(names.sliced(start, at - start).toByteArray());
        start = at + 2;
        ++bank;
    }
    return true;
}

bool PhantomClass::PreLoad_PHANTOM(const QString& path)
{
    return Collection_Load(FileH::Load_Binary_File(path));
}

void PhantomClass::PreSave_PHANTOM(const QString& path)
{
    if (uCount < 0)
        return;
    const QString what = QStringLiteral("phantom banks");
    if (!keepFile_.isEmpty() && sameFile(path, keepFile_)) {
        if (!NewRejModule::KeepUnreadable(path)) {
            Migration_Module::FileNotWritten(what, path);
            return;
        }
        keepFile_.clear();
    }
    if (!ZZZZZ::Save_Settings(path, Collection_Bytes()))
        Migration_Module::FileNotWritten(what, path);
}

void PhantomClass::Select_Bank()
{
    if (phan_BANK < 0 || phan_BANK > uCount || phan_BANK >= DATA.size())
        return;
    const QByteArray& bank = DATA[phan_BANK];
    for (int p = 0; p < int(PHAN_P.size()); ++p)
        PHAN_P[p]->SetData(bank.mid(p * MH_Program::BLOCK_SIZE, MH_Program::BLOCK_SIZE));
}

void PhantomClass::Update_Row(long long row)
{
    if (phan_BANK < 0 || phan_BANK > uCount || phan_BANK >= DATA.size() || row < 0 || row >= static_cast<long long>(PHAN_P.size()))
        return;
    const QByteArray block = PHAN_P[row]->GetData().left(MH_Program::BLOCK_SIZE);
    DATA[phan_BANK].replace(int(row) * MH_Program::BLOCK_SIZE, int(block.size()), block);
}

bool PhantomClass::EXE_AddCurrentProg(const QString& name, long long category, bool ask)
{
    if (!ACTIVE)
        return false;
    if (ask) {
        if (uCount < 0) {
            Dialogs::MsgBox(QStringLiteral("No banks avaiable!"));
            return false;
        }
        if (phan_BANK < 0 || phan_PROG < 0) {
            Dialogs::MsgBox(QStringLiteral("Select program destination."));
            return false;
        }
    } else if (phan_BANK < 0 || phan_PROG < 0) {
        return false;
    }
    if (phan_BANK > uCount || phan_BANK >= DATA.size() || phan_PROG >= static_cast<long long>(PHAN_P.size()))
        return false;
    MH_Program& destination = *PHAN_P[phan_PROG];
    if (ask) {
        MH_Program initial;
        initial.INITIALIZE();
        const QString slotName = QString::fromLatin1(destination.trimName());
        if (QString::fromLatin1(initial.Name()).compare(slotName, Qt::CaseInsensitive) != 0
            && Dialogs::MsgBox(QStringLiteral("Replace ") + slotName + QLatin1Char('?'), Dialogs::YesNoCancel)
                   != Dialogs::Yes)
            return false;
    }
    MH_Program stored;
    stored.SetData(Declaration_Module::EVL_EDIT ? Declaration_Module::EVL_EDIT->GetData() : QByteArray());
    stored.SetName(name.toLatin1());
    stored.SetCat(category);
    destination.SetData(stored.GetData());
    Update_Row(phan_PROG);
    return true;
}
