#pragma once
// The library view's list of the current bank's 128 programs. Picking a row
// makes it the current program and selects it on the instrument, or, while
// the host's Use Loaded Data is on, sends the copy in bank memory to the
// edit buffer. Several rows can be selected and dragged ("drag bank prg");
// a right click opens the menu of the selected rows (Copy, Paste, Rename,
// Initialize) without moving the selection; a double click renames.

#include "banks/ShownRows.h"
#include "library/BankProgramList.h"

#include <QPaintEvent>

#include <vector>

class ListBox_Prog_Class : public BankProgramList {
    Q_OBJECT
public:
    explicit ListBox_Prog_Class(QWidget* parent = nullptr);

    // Command codes, also the menu texts' places.
    enum Command { Copy = 0, Paste = 1, Rename = 2, Initialize = 3 };

    // While set, a selection change selects and sends nothing.
    bool DISREG = false;

    // Makes the row the current program and selects or sends it.
    void Action(long long row);
    // Moves the selection to the row without selecting or sending anything.
    void set_ListIndex(long long row) override;
    std::vector<long long> get_Selected() const override { return SelectedRows(); }
    // The first row becomes the list index (as set_ListIndex), then exactly
    // the given rows are selected.
    void set_Selected(const std::vector<long long>& rows) override;
    // True when a row is selected.
    bool Assert() const override { return ListIndex() >= 0; }
    // Redraws from bank memory (the current bank or its programs changed).
    void RefreshMe() { update(); }
    void Refresh() override { RefreshMe(); }
    // Repaints, once in the event loop's next turn, only when a row shows
    // another program than at the last call: bank memory told of a write
    // that changed nothing (a bank sent as it stands) paints nothing.
    void RefreshIfChanged()
    {
        if (shown_.Changed(*this))
            update();
    }

    // The context menu at this place in the list; false (no menu) without a
    // selection.
    bool PopUp(int x, int y);
    // The menu text of a command and "?", for a question; empty without a
    // selection or for another code.
    QString getFunctionString(long long code);
    // Runs command 0-3; another code does nothing.
    void ExecuteMe(long long code);
    void EXE_CopyFromBank();
    void EXE_PasteToBank();
    void EXE_RenameProgram();
    void EXE_InitializeInBank();

signals:
    void OpenMe();

protected:
    void Event_Open() override;
    // A paint of the whole list records the rows it showed.
    void paintEvent(QPaintEvent* event) override
    {
        BankProgramList::paintEvent(event);
        if (event->rect().contains(rect()))
            shown_.Record(*this);
    }

private:
    // The texts of the context menu for the selected rows, by command code.
    QStringList menuTexts();
    void makeSelectedCurrent();
    ShownRows shown_;
};
