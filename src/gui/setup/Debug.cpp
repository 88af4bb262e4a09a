/*
 * Shows MIDI traffic and other debug text in one text area. PrintXS and PrintXR go through tagged,
 * which stores the line in the log and queues one UpdateView; the other print routines go through
 * appendText, which writes to the area at once. The flag showsLog_ tells whether the area still
 * mirrors the log: while it does, updates are incremental, and once foreign text is in, the next
 * tagged line causes a rebuild. Each change the code makes to the area is bracketed by writing_,
 * so that it is not taken for typing.
 */
#include "setup/Debug.h"

#include "controls/ControlSupport.h"
#include "core/base/DebugView.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

Debug* g_window = nullptr;

class MonitorWindowView final : public DebugView {
public:
    void PrintXR(const QByteArray& bytes) override { Debug::instance().PrintXR(bytes); }
    void PrintXS(const QByteArray& bytes) override { Debug::instance().PrintXS(bytes); }
};

QPushButton* bevelButton(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setFont(ControlSupport::SystemFont(12));
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

} // namespace

Debug& Debug::instance()
{
    if (!g_window) {
        g_window = new Debug;
        g_window->show();
    }
    return *g_window;
}

bool Debug::exists()
{
    return g_window != nullptr;
}

DebugView& Debug::View()
{
    static MonitorWindowView view;
    return view;
}

Debug::Debug()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Debug"));
    setFixedSize(WIDTH, HEIGHT);

    BevelButton1 = bevelButton(this, QStringLiteral("Copy"), QRect(405, 22, 60, 22));
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(12, 8, 374, 272);
    Text1->setFont(ControlSupport::SystemFont(12));
    Text1->setFrameShape(QFrame::Box);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Text1->setUndoRedoEnabled(false);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(p);
    BevelButton2 = bevelButton(this, QStringLiteral("Clear"), QRect(405, 56, 60, 22));

    // The area is brought up to date before it is painted or touched.
    Text1->installEventFilter(this);
    // A scroll area's paint and mouse events arrive at its viewport, key and focus events at the
    // widget itself, so both need the filter.
    Text1->viewport()->installEventFilter(this);

    connect(BevelButton1, &QPushButton::clicked, this, &Debug::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &Debug::BevelButton2_Action);
    // Typing into the area: the view no longer shows just the log.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        if (!writing_)
            showsLog_ = false;
    });
}

Debug::~Debug()
{
    if (g_window == this)
        g_window = nullptr;
}

void Debug::closeEvent(QCloseEvent* event)
{
    // WA_DeleteOnClose deletes the object later, from the event loop. Letting go of the pointer
    // here makes a print in between open a new window; the destructor's comparison then leaves
    // that newer one alone.
    if (g_window == this)
        g_window = nullptr;
    QWidget::closeEvent(event);
}

bool Debug::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
        // Pending lines go in before the event is handled. Otherwise a rebuild still waiting would
        // wipe out the character just typed.
        UpdateView();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Debug::scheduleUpdate()
{
    if (updateScheduled_)
        return;
    updateScheduled_ = true;
    QMetaObject::invokeMethod(this, &Debug::UpdateView, Qt::QueuedConnection);
}

void Debug::UpdateView()
{
    // Cleared before the early return too, or no later line could queue an update again.
    updateScheduled_ = false;
    if (!rebuild_ && pending_.empty() && droppedSince_ == 0)
        return;
    writing_ = true;
    if (rebuild_) {
        Text1->setPlainText(log_.Text());
    } else {
        // The area holds the log's lines as it stood at the last update, one
        // block each, and an empty last block.
        const qsizetype shown = std::max<qsizetype>(0, Text1->document()->blockCount() - 1);
        // With 3 lines in the area (4 blocks) and 5 dropped by the log, fromArea is 3: those three
        // are cut from the start, and the loop below takes the other 2 off the pending lines,
        // which the log dropped before they were ever shown.
        const qsizetype fromArea = std::min(droppedSince_, shown);
        if (fromArea > 0) {
            QTextCursor start(Text1->document());
            start.movePosition(QTextCursor::Start);
            start.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, int(fromArea));
            start.removeSelectedText();
        }
        for (qsizetype k = fromArea; k < droppedSince_ && !pending_.empty(); ++k)
            pending_.pop_front();
        QString text;
        for (const QString& line : pending_)
            text += line;
        QTextCursor end(Text1->document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
    }
    writing_ = false;
    pending_.clear();
    droppedSince_ = 0;
    rebuild_ = false;
}

void Debug::appendText(const QString& text)
{
    // Tagged lines printed earlier go in first, which keeps the text in the order of printing.
    UpdateView();
    writing_ = true;
    QTextCursor end(Text1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    writing_ = false;
}

void Debug::tagged(const QString& line)
{
    const qsizetype dropped = log_.Append(line);
    if (!showsLog_ || rebuild_) {
        // Other text is in view: the next update shows the log alone.
        rebuild_ = true;
        showsLog_ = true;
        // The new line is already in log_, and a rebuild reads the whole log, so the increments
        // are no longer needed.
        pending_.clear();
        droppedSince_ = 0;
    } else {
        pending_.push_back(line);
        droppedSince_ += dropped;
    }
    scheduleUpdate();
}

void Debug::PrintXS(const QByteArray& bytes)
{
    tagged(MonitorLog::TransmittedLine(bytes));
}

void Debug::PrintXR(const QByteArray& bytes)
{
    tagged(MonitorLog::ReceivedLine(bytes));
}

void Debug::PrintX(const QByteArray& bytes)
{
    PrintXL(bytes, bytes.size());
}

void Debug::PrintXL(const QByteArray& bytes, long long count)
{
    appendText(MonitorLog::LengthLine(bytes, count));
    showsLog_ = false;
}

void Debug::PrintC(long long a, long long b, long long c)
{
    appendText(MonitorLog::TripleLine(a, b, c));
    showsLog_ = false;
}

void Debug::Print(const QString& text)
{
    // The text becomes the window's title as well as a line in the area. PrintI comes through here
    // and does the same.
    setWindowTitle(text);
    PrintS(text);
}

void Debug::PrintI(long long i)
{
    Print(QString::number(i));
}

void Debug::PrintS(const QString& text)
{
    appendText(text + QLatin1Char('\n'));
    showsLog_ = false;
}

void Debug::PrintIL(long long i)
{
    appendText(QLatin1Char(' ') + QString::number(i));
    showsLog_ = false;
}

void Debug::ClearD()
{
    log_.Clear();
    pending_.clear();
    droppedSince_ = 0;
    rebuild_ = false;
    writing_ = true;
    Text1->clear();
    writing_ = false;
    // An empty area and an empty log match again, so the next tagged line can simply be appended.
    // An update still queued finds nothing to do.
    showsLog_ = true;
}

void Debug::BevelButton1_Action()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(DebStr());
}

void Debug::BevelButton2_Action()
{
    ClearD();
}
