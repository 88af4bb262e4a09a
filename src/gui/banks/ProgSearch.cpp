/*
 * Turns a typed or picked program name into a program selection, in an application-modal dialog.
 * PREPARESEARCH fills parallel per-row vectors of keys and names. A text change finds its row
 * through FindSelected, a pick from the list brings its own row, and both end in SEARCH, which
 * selects the program, moves the bank manager's lists and emits FOUND for the dialog's label. One
 * window at a time is held in g_search until its destructor clears it. Closing keys are caught at
 * the line edit first, then in the dialog.
 */
#include "banks/ProgSearch.h"

#include "banks/P_BANK.h"
#include "controls/Kel_But.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Programs.h"
#include "core/library/new_sup_module.h"
#include "core/program/MH_Program.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

ProgSearch* g_search = nullptr;

QString trimmedName(long long bank, long long program)
{
    // A slot may hold no program; it then gets an empty name, so that its row still exists and row
    // numbers stay aligned with ENO.
    const ProgramRef& entry = Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)];
    return entry ? QString::fromLatin1(entry->Name()).trimmed() : QString();
}

// The first byte of a key's text; the control keys that come without text
// by their codes; -1 for another key without text.
int keyCode(const QKeyEvent* key)
{
    // Text goes first because Ctrl combinations arrive as control characters there: Ctrl+C gives
    // 3, whatever key() says.
    const QByteArray text = key->text().toLatin1();
    if (!text.isEmpty())
        return int(static_cast<unsigned char>(text.at(0)));
    switch (key->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 127;
    default: return -1;
    }
}

} // namespace

TypeAheadSearchCombo::TypeAheadSearchCombo(QWidget* parent) : QComboBox(parent)
{
    // Must come first: making the box editable creates the line edit and the default completer
    // that the next lines configure.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const long long row = FindSelected(text);
        // Example: "Pia" is completed to "Piano" in row 5 and selected; typing "n" yields "Piano"
        // again, row 5 equals lastRow_ and its key is still the current program, so nothing is
        // sent. If another program has become current meanwhile, the same row is selected again.
        const bool stillCurrent = row >= 0 && row == lastRow_
            && ENO[size_t(row)] == Program_Module::Cur_SBn * 1000 + Program_Module::Cur_SPr;
        if (!stillCurrent)
            SEARCH(row);
    });
    // A row picked from the list decides last, also over an earlier row of
    // the same name that the text matched.
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (row >= 0)
            SEARCH(row);
    });
}

void TypeAheadSearchCombo::PREPARESEARCH(const QString& mode)
{
    hide();
    SearchMode.clear();
    // Refilling changes the edit text several times; with signals blocked, none of these changes
    // reaches the handler that would select a program.
    const QSignalBlocker quiet(this);
    clear();
    ENO.clear();
    ITEMZ.clear();
    if (mode == QLatin1String("4")) {
        SearchMode = mode;
        QStringList names;
        for (long long bank = 0; bank <= Program_Module::BankCount() && bank < Declaration_Module::BANK_SLOTS; ++bank)
            for (long long program = 0; program < Declaration_Module::PROGRAMS_PER_BANK; ++program) {
                // The row's key: bank 2, program 5 becomes 2005. SEARCH splits it again, which
                // works while a bank has at most 1000 programs.
                ENO.push_back(bank * 1000 + program);
                ITEMZ.push_back(trimmedName(bank, program));
                names << ITEMZ.back();
            }
        addItems(names);
        show();
    }
    // Becomes -1 when nothing was listed, so the loop in FindSelected does not run.
    ListUBound = count() - 1;
    lastRow_ = -1;
    // Filling an empty combo box makes its first row current; this takes that back, so the search
    // opens with no choice.
    setCurrentIndex(-1);
    setEditText(QString());
}

long long TypeAheadSearchCombo::FindSelected(const QString& text) const
{
    // Empty slots are listed with empty names; without this test, clearing the text would select
    // the first of them.
    if (text.isEmpty())
        return -1;
    for (long long i = 0; i <= ListUBound && i < (long long)ITEMZ.size(); ++i)
        if (text.compare(ITEMZ[size_t(i)], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TypeAheadSearchCombo::SEARCH(long long row)
{
    if (row < 0 || row >= (long long)ENO.size() || SearchMode.isEmpty())
        return;
    // 2005 / 1000 gives bank 2, and 2005 - 2000 gives program 5.
    const long long key = ENO[size_t(row)];
    const long long bank = key / 1000;
    const long long program = key - bank * 1000;
    new_sup_module::SelectBankProgram(bank, program, true);
    // What was found is seen in the bank manager's lists, wherever they stood.
    if (new_sup_module::BANK_WIN && P_BANK::exists())
        P_BANK::instance().ShowProgram(bank, program);
    lastRow_ = row;
    emit FOUND(bank, program, trimmedName(bank, program));
}

bool TypeAheadSearchCombo::eventFilter(QObject* watched, QEvent* event)
{
    // The line edit has the focus and would use these keys for editing, so they are taken before
    // it sees them. Escape, 27, lies outside the range and is left to the dialog's keyPressEvent.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int code = keyCode(static_cast<QKeyEvent*>(event));
        // Return, Enter, Backspace, Tab and the other control keys, and
        // forward Delete, close the search.
        if (code == 127 || (code >= 0 && code < 20)) {
            emit CloseIt();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ProgSearch::Open()
{
    if (!g_search) {
        g_search = new ProgSearch;
        if (P_BANK::exists()) {
            const QRect manager = P_BANK::instance().frameGeometry();
            g_search->move(manager.center() - QPoint(g_search->width() / 2, g_search->height() / 2));
        }
    }
    g_search->show();
    g_search->raise();
    g_search->activateWindow();
}

ProgSearch* ProgSearch::current()
{
    return g_search;
}

ProgSearch::ProgSearch()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Search"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(320, 116);
    ButSend = new Kel_But(this);
    ButSend->setGeometry(223, 87, 63, 18);
    ButSend->setFocusPolicy(Qt::NoFocus);
    connect(ButSend, &Kel_But::OpenMe, ButSend, [this] { ButSend->SetMe(QStringLiteral("OK"), -1, 0); });
    connect(ButSend, &Kel_But::Changed, this, &QDialog::close);
    STAT = new QLabel(QStringLiteral("Search for Program:"), this);
    STAT->setGeometry(36, 14, 250, 20);
    STAT->setAlignment(Qt::AlignCenter);
    STAT->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    SearchBox_prg = new TypeAheadSearchCombo(this);
    SearchBox_prg->setGeometry(36, 46, 250, 20);
    connect(SearchBox_prg, &TypeAheadSearchCombo::FOUND, this, [this](long long bank, long long program, const QString& name) {
        STAT->setText(Module_GenSupport::FormatPrg(bank, program) + QStringLiteral("   ") + name);
    });
    connect(SearchBox_prg, &TypeAheadSearchCombo::CloseIt, this, &QDialog::close);
    SearchBox_prg->PREPARESEARCH(QStringLiteral("4"));
    SearchBox_prg->setFocus();
}

ProgSearch::~ProgSearch()
{
    // The box may still report text changes while its children go.
    SearchBox_prg->blockSignals(true);
    // Cleared here so that the next Open builds a new window instead of using the deleted one.
    if (g_search == this)
        g_search = nullptr;
}

void ProgSearch::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0x202124));
}

void ProgSearch::keyPressEvent(QKeyEvent* event)
{
    const int code = keyCode(event);
    if (code == 27 || code == 3 || code == 13) {
        close();
        return;
    }
    event->ignore();
}
