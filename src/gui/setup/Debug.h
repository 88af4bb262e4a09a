#pragma once
// The MIDI monitor "Debug": received and transmitted messages as lines of
// their length and bytes in hexadecimal, with "Copy" (the tagged lines onto
// the clipboard) and "Clear". The first print creates and shows it; closing
// it discards the log, and the next print starts a new, empty one.
//
// The tagged lines (PrintXR, PrintXS) form the log, which keeps about the
// last megabyte. A tagged line shows the log anew: whatever the other print
// routines or the user added to the text since is gone from view.
//
// Tagged lines reach the text area in one piece per turn of the event loop
// (before it is painted, typed into or clicked), so that a burst of traffic
// costs one update of the area, not one per message.

#include "core/setup/MonitorLog.h"

#include <QWidget>

#include <deque>

class DebugView;

class QPlainTextEdit;
class QPushButton;

class Debug : public QWidget {
    Q_OBJECT
public:
    static Debug& instance();
    static bool exists();
    // The core's monitor view on this window; GuiViews::InstallAll installs it.
    static DebugView& View();
    ~Debug() override;

    static constexpr int WIDTH = 491;
    static constexpr int HEIGHT = 300;

    QPushButton* BevelButton1 = nullptr; // "Copy"
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* BevelButton2 = nullptr; // "Clear"

    // The log of tagged lines (what "Copy" copies), CR LF after each.
    QString DebStr() const { return log_.Text(); }
    const MonitorLog::Log& log() const { return log_; }

    void PrintXS(const QByteArray& bytes);
    void PrintXR(const QByteArray& bytes);
    void PrintX(const QByteArray& bytes);
    void PrintXL(const QByteArray& bytes, long long count);
    void PrintC(long long a, long long b, long long c);
    void Print(const QString& text);
    void PrintI(long long i);
    void PrintS(const QString& text);
    void PrintIL(long long i);
    void ClearD();
    // Brings the text area up to date with the tagged lines printed since its
    // last update (the event loop does it before the area is next painted).
    void UpdateView();

    void BevelButton1_Action();
    void BevelButton2_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Debug();
    void tagged(const QString& line);
    void appendText(const QString& text);
    void scheduleUpdate();

    MonitorLog::Log log_;
    // The text area shows exactly the log, once the pending lines are in: a
    // tagged line is only added at its end, and the oldest lines the log
    // drops go from its start.
    bool showsLog_ = true;
    // The log's lines not yet in the text area, and how many of the oldest
    // lines the log dropped since the area was last brought up to date.
    std::deque<QString> pending_;
    qsizetype droppedSince_ = 0;
    // The area is to show the whole log anew.
    bool rebuild_ = false;
    bool updateScheduled_ = false;
    bool writing_ = false;
};
