#pragma once
// The library view's list of the current bank's programs.

#include <QWidget>

class ListBox_Prog_Class : public QWidget {
    Q_OBJECT
public:
    explicit ListBox_Prog_Class(QWidget* parent = nullptr);

    long long ListIndex() const { return listIndex_; }
    // Selects a row unless it is already selected, without the list's own
    // reaction to a selection change.
    void set_ListIndex(long long row);
    // Redraws from bank memory.
    void Refresh();

private:
    long long listIndex_ = -1;
};
