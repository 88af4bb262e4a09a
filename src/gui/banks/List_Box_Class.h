#pragma once
// The program list of one bank in the bank view.

#include <QStringList>
#include <QWidget>

class List_Box_Class : public QWidget {
    Q_OBJECT
public:
    explicit List_Box_Class(long long bank, QWidget* parent = nullptr);

    long long Bank() const { return bank_; }
    // The selected row, -1 for none.
    long long ListIndex() const { return listIndex_; }
    // Selects a row (-1: none) without the list's own reaction to a selection change.
    void setListindex(long long row);
    // The rows: the bank's program names as bank memory holds them.
    const QStringList& Rows() const { return rows_; }
    // Refills the rows from bank memory.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    long long bank_;
    long long listIndex_ = -1;
    QStringList rows_;
};
