/*
 * Runs a program drag in steps that share one set of fields. A drag start empties the collection,
 * fills it with copies and, except for the offspring lists, notes the pressed row as source A;
 * rows reported while the pointer moves become source B; the drop compares the drag's text with
 * the taking list's own to choose what happens. Within the banks, the library or the phantom list
 * a single program trades places with the target, while drops between kinds write or add copies.
 * Questions open only after the drop has returned, so the collection has to stay filled until they
 * are answered.
 */
#include "core/banks/drag_Class_Prg.h"

#include "core/banks/Bank_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"
#include "core/library/LibraryNotice.h"
#include "core/library/Library_Class.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "platform/Dialogs.h"

#include <QFont>
#include <QPainter>
#include <QTimer>

namespace {

drag_Class_Prg::PhantomAccess& phantom()
{
    return drag_Class_Prg::Hooks().Phantom;
}

drag_Class_Prg::OffspringAccess& offspring()
{
    return drag_Class_Prg::Hooks().Offspring;
}

// A drop's question opens on the next pass of the event loop, once the drop
// has returned to the platform.
void defer(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

constexpr long long LAST_SLOT = Declaration_Module::PROGRAMS_PER_BANK - 1;

// Has to pass before bankProgram, which indexes the bank array without a check of its own.
bool validSlot(long long row)
{
    return row >= 0 && row <= LAST_SLOT;
}

// The result refers to the live slot and may be null, so callers test it, and Drag_End copies it
// to keep the program through a write.
const ProgramRef& bankProgram(long long bank, long long row)
{
    return Declaration_Module::ZUV_PROG[bank][row];
}

// Borrowed from PLIB, which keeps ownership; null while there is no library, so callers test it
// before use.
Library_Class* library()
{
    return new_sup_module::PLIB.get();
}

// False without a library as well as for a row outside the category. The category itself is not
// checked here.
bool libraryRow(long long category, long long row)
{
    Library_Class* lib = library();
    return lib && row >= 0 && row < lib->getCatSize(category);
}

// Null when the hook is not installed or the row lies past the last slot, so a loop that runs over
// the end of the bank can simply skip the row.
MH_Program* phantomRow(long long row)
{
    const auto& access = phantom();
    if (!access.Program || !validSlot(row))
        return nullptr;
    return access.Program(row);
}

bool yes(const QString& question)
{
    return Dialogs::MsgBox(question, Dialogs::YesNo | Dialogs::IconQuestion) == Dialogs::Yes;
}

// A null program gives an empty text, which lets the questions name a slot that holds nothing.
QString trimmed(const MH_Program* program)
{
    return program ? QString::fromLatin1(program->trimName()) : QString();
}

// Whether the text is one a drag of ours carries.
bool ourText(const QString& text)
{
    return DragSourceOf(text).has_value();
}

// Text that belongs to no list gives an empty optional, which equals no source, so foreign text is
// false here for every kind.
bool isText(const QString& text, DragSource source)
{
    return DragSourceOf(text) == source;
}

void refreshLibrary()
{
    LibraryNotice::Raise();
}

} // namespace

DragSources drag_Class_Prg::DropsTakenBy(DragSource list)
{
    switch (list) {
    case DragSource::TopOffspring:
        return DragSources::All().Without(DragSource::BankView);
    case DragSource::Offspring:
        return {};
    default:
        return DragSources::All();
    }
}

// Built on first use, with every hook empty until start-up fills it. That is why each hook is
// tested before it is called.
drag_Class_Prg::Installed& drag_Class_Prg::Hooks()
{
    static Installed installed;
    return installed;
}

drag_Class_Prg::drag_Class_Prg() = default;

// For a library drag the list number is the category, and for the phantom list it is 0. A negative
// row leaves the source as it was.
void drag_Class_Prg::Source_A(long long list, long long row)
{
    if (row < 0)
        return;
    exBn_A = list;
    exPr_A = row;
}

// Keeps two records: overList_ and overRow_ follow every report, even one outside the rows, while
// exBn_B and exPr_B hold the last real row. targetFrom settles at the drop which of them counts.
void drag_Class_Prg::Source_B(long long list, long long row)
{
    overList_ = list;
    overRow_ = row < 0 ? -1 : row;
    if (row < 0)
        return;
    exBn_B = list;
    exPr_B = row;
}

// Without this, a row passed on the way over another list would remain the target. If bank 2
// reported row 5 and bank 3 takes the drop, source B becomes -1, -1.
void drag_Class_Prg::targetFrom(long long list)
{
    if (overList_ && *overList_ == list && overRow_ >= 0) {
        exBn_B = list;
        exPr_B = overRow_;
    } else {
        exBn_B = -1;
        exPr_B = -1;
    }
}

// Leaves generation_ alone. A question still waiting is dropped after a reset because askLater
// also finds the collection empty.
void drag_Class_Prg::reset()
{
    DRAG.clear();
    exBn_A = exPr_A = exBn_B = exPr_B = -1;
    overList_.reset();
    overRow_ = -1;
}

void drag_Class_Prg::add_Program(const MH_Program& program)
{
    MH_Program copy;
    copy.CopyFrom(program);
    DRAG.push_back(std::move(copy));
}

// Shows the first name, and below it the last one when several programs are dragged; those in
// between are not drawn.
QImage drag_Class_Prg::get_DragPicture() const
{
    QImage picture(160, 48, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    if (DRAG.empty())
        return picture;
    QPainter g(&picture);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(12);
    font.setBold(false);
    g.setFont(font);
    g.setPen(QColor(0xEC, 0xB6, 0x13));
    g.drawText(6, 15, trimmed(&DRAG.front()));
    if (DRAG.size() != 1)
        g.drawText(6, 31, QStringLiteral("... ") + trimmed(&DRAG.back()));
    return picture;
}

// Called after the collection is filled: with nothing collected no drag starts and the item stays
// untouched. A negative list skips source A, which the preceding reset has left at -1.
bool drag_Class_Prg::startDrag(DragItem& item, const QString& text, long long list, long long row)
{
    if (DRAG.empty())
        return false;
    if (list >= 0)
        Source_A(list, row);
    item.Text = text;
    item.Picture = get_DragPicture();
    return true;
}

bool drag_Class_Prg::drag_row_PRG(const std::vector<long long>& selected, DragItem& item, const QString& text,
                                  long long bank, long long row)
{
    // Leaves before the reset, so a press outside the rows keeps the earlier collection and any
    // question still waiting on it.
    if (row < 0)
        return false;
    reset();
    // From here on a question put off by an earlier drag no longer matches and is not asked.
    ++generation_;
    if (!Program_Module::BankInUse(bank) || !validSlot(row))
        return false;
    // Empty slots are passed over, so the collection can be smaller than the selection, and later
    // code counts DRAG rather than the selected rows.
    for (long long i : selected)
        if (validSlot(i) && bankProgram(bank, i))
            add_Program(*bankProgram(bank, i));
    return startDrag(item, text, bank, row);
}

bool drag_Class_Prg::drag_row_LIBLIST(DragItem& item, const std::vector<long long>& selected, long long category,
                                      long long row)
{
    if (row < 0)
        return false;
    reset();
    ++generation_;
    Library_Class* lib = library();
    if (!lib || !libraryRow(category, row))
        return false;
    // Each library record is turned into a program first, so that a drop on any list can work from
    // the same collection.
    for (long long i : selected) {
        if (!libraryRow(category, i))
            continue;
        MH_Program program;
        program.SetData(lib->getItem(i, category));
        add_Program(program);
    }
    return startDrag(item, DragText(DragSource::Library), category, row);
}

// The pressed row is ignored, since this list has no swap that would need source A.
bool drag_Class_Prg::drag_row_TOPKIDS(const std::vector<long long>& selected, DragItem& item, long long)
{
    reset();
    ++generation_;
    if (const auto& top = offspring().TopKid)
        for (long long i : selected)
            if (const MH_Program* program = i >= 0 ? top(i) : nullptr)
                add_Program(*program);
    return startDrag(item, DragText(DragSource::TopOffspring), -1, -1);
}

bool drag_Class_Prg::drag_row_KIDS(const std::vector<long long>& selected, DragItem& item, long long)
{
    reset();
    ++generation_;
    if (const auto& kid = offspring().Kid)
        for (long long i : selected)
            if (const MH_Program* program = validSlot(i) ? kid(i) : nullptr)
                add_Program(*program);
    return startDrag(item, DragText(DragSource::Offspring), -1, -1);
}

// Source A is row `row` of list 0, the number Drag_End_Phan expects on both sides. A negative row
// still lets the drag start but leaves exPr_A at -1, so no swap can follow.
bool drag_Class_Prg::drag_row_PHAN(const std::vector<long long>& selected, DragItem& item, long long row)
{
    reset();
    ++generation_;
    for (long long i : selected)
        if (const MH_Program* program = phantomRow(i))
            add_Program(*program);
    return startDrag(item, DragText(DragSource::Phantom), 0, row);
}

// Swaps two bank slots, also across banks: with A at bank 1 slot 4 and B at bank 2 slot 9, each
// program is written to the other's place. An empty slot on either side or a drop on the same slot
// changes nothing, and the sources then stay set.
void drag_Class_Prg::Drag_End()
{
    if (!Program_Module::BankInUse(exBn_A) || !Program_Module::BankInUse(exBn_B) || !validSlot(exPr_A) || !validSlot(exPr_B))
        return;
    if (exBn_A == exBn_B && exPr_A == exPr_B)
        return;
    const ProgramRef a = bankProgram(exBn_A, exPr_A);
    const ProgramRef b = bankProgram(exBn_B, exPr_B);
    if (!a || !b)
        return;
    // Both are read before either slot is written: each write puts a new
    // program into its slot, and the held references keep the old ones.
    ZZZZZ::Send_Write_Program(*a, exBn_B, exPr_B);
    ZZZZZ::Send_Write_Program(*b, exBn_A, exPr_A);
    reset();
}

// Swaps two records within one category. Both sources must name that category, because exBn_A and
// exBn_B carry bank numbers after a bank drag. Both records are read before the first is replaced,
// or one would end up in both rows.
void drag_Class_Prg::Drag_End_Lib(long long category)
{
    Library_Class* lib = library();
    if (!lib || exBn_A != category || exBn_B != category || !libraryRow(category, exPr_A)
        || !libraryRow(category, exPr_B) || exPr_A == exPr_B)
        return;
    const QByteArray a = lib->getItem(exPr_A, category);
    const QByteArray b = lib->getItem(exPr_B, category);
    lib->ReplaceItem(category, exPr_A, b);
    lib->ReplaceItem(category, exPr_B, a);
    refreshLibrary();
    reset();
}

// Swaps the contents of the two programs and leaves the objects in place. UpdateRow runs for both
// rows afterwards, since it stores the row as well as refreshing its cell.
void drag_Class_Prg::Drag_End_Phan()
{
    // A factory bank on show is read-only, its working copies included.
    const auto& active = phantom().Active;
    if (!active || !active())
        return;
    MH_Program* a = phantomRow(exPr_A);
    MH_Program* b = phantomRow(exPr_B);
    if (!a || !b || exBn_A != 0 || exBn_B != 0 || exPr_A == exPr_B)
        return;
    const QByteArray dataA = a->GetData();
    const QByteArray dataB = b->GetData();
    a->SetData(dataB);
    b->SetData(dataA);
    if (const auto& update = phantom().UpdateRow) {
        update(exPr_A);
        update(exPr_B);
    }
    reset();
}

// Swaps when the drag came from the same kind of bank list, and otherwise overwrites slots from
// the target on. One program is written at once; several are written only after a question, so
// this returns before anything has changed.
std::optional<long long> drag_Class_Prg::drop_toBanks(const QString& dragText, long long bank, const QString& ownText)
{
    // Text from elsewhere never writes what an earlier drag left behind.
    if (!Program_Module::BankInUse(bank) || !ourText(dragText))
        return std::nullopt;
    targetFrom(bank);
    // The kinds must match exactly: a drag from the bank view to the bank list is a copy, not a
    // swap.
    const bool sameKind =
        dragText == ownText && (isText(ownText, DragSource::BankView) || isText(ownText, DragSource::BankList));
    if (sameKind) {
        std::optional<long long> select;
        // Several programs dropped on their own kind of list are not moved; the collection is just
        // emptied.
        if (DRAG.size() == 1) {
            Drag_End();
            if (isText(ownText, DragSource::BankView))
                select = exPr_B;
        }
        reset();
        return select;
    }
    if (DRAG.empty())
        return std::nullopt;
    // A drop outside the rows, or with no row reported by this bank, writes from the first slot
    // on.
    const long long first = exPr_B < 0 ? 0 : exPr_B;
    if (!validSlot(first))
        return std::nullopt;
    const long long count = static_cast<long long>(DRAG.size());
    if (count == 1) {
        auto program = std::make_shared<MH_Program>();
        program->SetData(DRAG.front().GetData());
        ZZZZZ::Send_Write_Program(*program, bank, first);
        Bank_Module::Display_Banks();
        reset();
        return std::nullopt;
    }
    // Programs that would pass the end of the bank are left out. With 128 slots, five programs
    // dropped on slot 125 give min(129, 127) = 127, so three are written.
    const long long last = std::min(first + count - 1, LAST_SLOT);
    const QString question = QStringLiteral("Replace Presets: ") + Module_GenSupport::FormatPrg(bank, first)
                             + QStringLiteral(" ") + trimmed(bankProgram(bank, first).get())
                             + QStringLiteral("... to  ") + Module_GenSupport::FormatPrg(bank, last)
                             + QStringLiteral(" ") + trimmed(bankProgram(bank, last).get()) + QStringLiteral("?");
    // The programs are read from DRAG when the answer comes, not copied here. The range never
    // exceeds the collection, as last - first + 1 is at most count. On No the collection stays.
    askLater(question, [this, bank, first, last] {
        for (long long i = first; i <= last; ++i) {
            MH_Program program;
            program.SetData(DRAG[size_t(i - first)].GetData());
            ZZZZZ::Send_Write_Program(program, bank, i);
        }
        Bank_Module::Display_Banks();
        reset();
    }, false);
    return std::nullopt;
}

// A library drag onto the library list swaps, and only for a single program within one category; a
// drag from any other list adds its programs to the category.
void drag_Class_Prg::drop_toLibList(const QString& dragText, long long category, const QString& ownText)
{
    if (category < 0 || category >= Library_Class::CATEGORY_COUNT || !ourText(dragText))
        return;
    if (isText(dragText, DragSource::Library) && isText(ownText, DragSource::Library)) {
        targetFrom(category);
        if (DRAG.size() == 1)
            Drag_End_Lib(category);
        reset();
        return;
    }
    Library_Class* lib = library();
    if (!lib)
        return;
    for (const MH_Program& program : DRAG) {
        QByteArray record = program.GetData();
        lib->AddItem(record, category);
    }
    refreshLibrary();
    reset();
}

// True means the drop goes no further. A drag back onto its own list, foreign text and a kind the
// list does not take also empty the collection; a bank view drag over Top Offspring is such a
// case.
bool drag_Class_Prg::DRAG_CANCEL(const QString& dragText, const QString& ownText)
{
    if (DRAG.empty())
        return true;
    const std::optional<DragSource> source = DragSourceOf(dragText);
    const std::optional<DragSource> own = DragSourceOf(ownText);
    const bool known = source && own && DropsTakenBy(*own).Contains(*source);
    if (dragText == ownText || !known) {
        reset();
        return true;
    }
    return false;
}

void drag_Class_Prg::drop_toTopKids(const QString& dragText)
{
    if (DRAG_CANCEL(dragText, DragText(DragSource::TopOffspring)))
        return;
    if (const auto& add = offspring().AddToTop)
        for (const MH_Program& program : DRAG)
            add(program);
    reset();
}

void drag_Class_Prg::drop_toPhantom(const QString& dragText)
{
    if (!ourText(dragText))
        return;
    if (isText(dragText, DragSource::Phantom)) {
        // Both ends of a phantom swap use list 0, so only a row reported under that number can
        // become the target.
        targetFrom(0);
        if (DRAG.size() == 1)
            Drag_End_Phan();
        reset();
        return;
    }
    add_ToPhantom();
}

// The destination is the row selected in the phantom panel, not the row under the pointer. Every
// early exit empties the collection.
void drag_Class_Prg::add_ToPhantom()
{
    const auto& access = phantom();
    if (!access.Active || !access.Active()) {
        reset();
        return;
    }
    long long bank = -1;
    long long first = -1;
    // Tested before the collection, so the user is told to select a destination even when nothing
    // was dragged.
    if (!access.AssertBP || !access.AssertBP(bank, first) || !validSlot(first)) {
        tellLater(QStringLiteral("Select destination."));
        reset();
        return;
    }
    if (DRAG.empty()) {
        reset();
        return;
    }
    // Without the hook, rows are numbered from 1: row 0 reads as "1".
    const auto number = [&access](long long row) {
        return access.FormatPhan ? access.FormatPhan(row) : QString::number(row + 1);
    };
    const long long count = static_cast<long long>(DRAG.size());
    QString question = QStringLiteral("Replace: ") + number(first) + QStringLiteral(" ") + trimmed(phantomRow(first));
    if (count > 1) {
        const long long last = std::min(first + count - 1, LAST_SLOT);
        question += QStringLiteral("...  ...") + number(last) + QStringLiteral(" ") + trimmed(phantomRow(last));
    }
    question += QStringLiteral("?");
    askLater(question, [this, first] {
        // Runs over the whole collection and relies on phantomRow to refuse rows past the end.
        // Three programs from row 126 of 128 fill 126 and 127, and row 128 is skipped, which
        // matches the last row named in the question.
        for (size_t i = 0; i < DRAG.size(); ++i) {
            const long long row = first + static_cast<long long>(i);
            MH_Program* target = phantomRow(row);
            if (!target)
                continue;
            target->SetData(DRAG[i].GetData());
            if (const auto& update = phantom().UpdateRow)
                update(row);
        }
        reset();
    }, true);
}

void drag_Class_Prg::drop_toLibCat(const QString& dragText, long long category)
{
    Library_Class* lib = library();
    if (DRAG.empty() || !lib || category < 0 || category >= Library_Class::CATEGORY_COUNT || !ourText(dragText))
        return;
    // A drag from the library list moves its selection: the list does that
    // itself when a category box takes the drop.
    if (!isText(dragText, DragSource::Library))
        for (const MH_Program& program : DRAG) {
            QByteArray record = program.GetData();
            lib->AddItem(record, category);
        }
    reset();
}

// The drag's number is taken now and compared when the timer fires, so the question is tied to the
// drag that raised it. The put-off call holds this, so the coordinator has to live until then.
void drag_Class_Prg::askLater(const QString& text, std::function<void()> onYes, bool resetOnNo)
{
    const unsigned long long asked = generation_;
    defer([this, asked, text, onYes = std::move(onYes), resetOnNo] {
        if (generation_ != asked || DRAG.empty())
            return;
        if (yes(text))
            onYes();
        else if (resetOnNo)
            reset();
    });
}

void drag_Class_Prg::tellLater(const QString& text)
{
    defer([text] { Dialogs::MsgBox(text); });
}

// ---------------------------------------------------------------------------
// The lists' hand-over

namespace {

// The drags a list hands over: none without a kind, nor the library list's
// while there is no library.
std::optional<RowDrag> handedDrag(const ProgramRowSource& rows)
{
    std::optional<RowDrag> drag = rows.Drag();
    if (drag && drag->source == DragSource::Library && !library())
        return std::nullopt;
    return drag;
}

} // namespace

// The list number in the drag is a bank for the bank lists and a category for the library. False
// means that no drag starts, either because the list hands over none or because its handler
// collected nothing.
bool drag_Class_Prg::drag_rows(const ProgramRowSource& rows, const std::vector<long long>& selected, DragItem& item,
                               long long row)
{
    const std::optional<RowDrag> drag = handedDrag(rows);
    if (!drag)
        return false;
    switch (drag->source) {
    case DragSource::BankView:
    case DragSource::BankList:
        return drag_row_PRG(selected, item, DragText(drag->source), drag->list, row);
    case DragSource::Library:
        return drag_row_LIBLIST(item, selected, drag->list, row);
    case DragSource::TopOffspring:
        return drag_row_TOPKIDS(selected, item, row);
    case DragSource::Offspring:
        return drag_row_KIDS(selected, item, row);
    case DragSource::Phantom:
        return drag_row_PHAN(selected, item, row);
    }
    return false;
}

// Rows outside the list are passed on too, since Source_B needs them to forget the last row when
// the pointer leaves the rows.
void drag_Class_Prg::drag_over(const ProgramRowSource& rows, long long row)
{
    const std::optional<RowDrag> drag = handedDrag(rows);
    // The offspring lists record no rows.
    if (!drag || drag->source == DragSource::TopOffspring || drag->source == DragSource::Offspring)
        return;
    Source_B(drag->list, row);
}

// handed says that the drop went to a handler, not that anything was written: a refused drop still
// gives true. Only the bank lists can set select.
drag_Class_Prg::RowDrop drag_Class_Prg::drop_rows(const ProgramRowSource& rows, const QString& dragText)
{
    const std::optional<RowDrag> drag = handedDrag(rows);
    if (!drag)
        return {};
    RowDrop drop{true, std::nullopt};
    switch (drag->source) {
    case DragSource::BankView:
    case DragSource::BankList:
        drop.select = drop_toBanks(dragText, drag->list, DragText(drag->source));
        break;
    case DragSource::Library:
        drop_toLibList(dragText, drag->list, DragText(DragSource::Library));
        break;
    case DragSource::TopOffspring:
        drop_toTopKids(dragText);
        break;
    case DragSource::Phantom:
        drop_toPhantom(dragText);
        break;
    case DragSource::Offspring:
        drop.handed = false;
        break;
    }
    return drop;
}
