#pragma once
// The sequence template window: a list of named four-track step sequences.
// The list itself is Seq_Module::SEQ_COL; the window shows it in LBGrid.

#include <QByteArray>
#include <QWidget>

class QTableWidget;

class SeqlibWin : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static SeqlibWin& instance();
    static bool exists();
    // Installs the window as the template list's view.
    static void InstallView();

    // Replaces every template by those of a sequence template file's content.
    void Load_Sequence_Templates(const QByteArray& text);
    // Appends a template: the name made exactly 16 bytes, then 66 bytes of data.
    void AddSeqTemp(const QByteArray& name, const QByteArray& data);

    // The list: "No.", "4 x Sequence", "Send".
    QTableWidget* LBGrid = nullptr;

private:
    SeqlibWin();
};
