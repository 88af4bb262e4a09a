#pragma once
// The snapshot list window: one row per snapshot of QSnapShots, numbered from
// 1, with its name and category. So far it only lists them; sending, renaming,
// copying and the snapshot files come with the snapshot list.

#include <QWidget>

class QTableWidget;

class SNAP : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static SNAP& instance();
    static bool exists();

    QTableWidget* SnGrid = nullptr;

    // Row i shows snapshot i: "No.", "Program", "Category".
    void SnapList(long long i);

protected:
    // Each time it is shown the list is filled from the snapshots.
    void showEvent(QShowEvent* event) override;
    // Closing only hides the window.
    void closeEvent(QCloseEvent* event) override;

private:
    SNAP();
};
