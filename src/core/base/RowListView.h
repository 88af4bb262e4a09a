#pragma once
// A list of rows of text cells, as the core fills and reads one that a window
// hands it: the phantom banks fill the bank and program lists of the panel and
// of the write dialog that they are given. Selecting a row raises the list's
// own selection change, which its window forwards to the core.

#include <QString>
#include <QStringList>
#include <vector>

class RowListView {
public:
    virtual ~RowListView() = default;
    virtual void AddRow(const QStringList& cells) = 0;
    virtual void DeleteAllRows() = 0;
    virtual long long RowCount() const = 0;
    virtual QString CellText(long long row, long long column) const = 0;
    virtual void SetCellText(long long row, long long column, const QString& text) = 0;
    // The selected row (with several, the lowest); -1 for none. Setting one
    // selects it alone (-1: none).
    virtual long long ListIndex() const = 0;
    virtual void SetListIndex(long long row) = 0;
    virtual void SetSelected(long long row, bool on) = 0;
    // The selected rows, ascending.
    virtual std::vector<long long> SelectedRows() const = 0;
};
