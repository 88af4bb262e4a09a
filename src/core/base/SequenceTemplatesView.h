#pragma once
// What the sequence template list shows: the template window's table. The
// GUI's template window implements it; Seq_Module calls it.

#include "core/base/InstalledView.h"

#include <QByteArray>

class SequenceTemplatesView : public InstalledView<SequenceTemplatesView> {
public:
    virtual ~SequenceTemplatesView() = default;
    // Every row of the table is deleted.
    virtual void ClearRows() = 0;
    // A row is appended: its number, the name as handed over, and "->".
    virtual void AddRow(const QByteArray& name) = 0;
    // The table is made visible, or hidden.
    virtual void ShowRows() = 0;
    virtual void HideRows() = 0;
    // The row (counted from 0) becomes the table's selected row.
    virtual void SelectRow(long long row) = 0;
};
