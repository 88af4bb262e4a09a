#pragma once
// What the program write queue shows: its window with the question and the
// detail line, the list of messages sent, the pause and the DONE button. The
// GUI's WinPrgSend implements it; ProgramWriteQueue calls it.

#include "core/base/InstalledView.h"

#include <QString>

class ProgramWriteView : public InstalledView<ProgramWriteView> {
public:
    virtual ~ProgramWriteView() = default;
    // Shows a fresh window modally and returns once it has closed; every way
    // of closing runs ProgramWriteQueue::Event_Close.
    virtual void ShowModal(const QString& upper, const QString& lower, const QString& pause) = 0;
    virtual void CloseWindow() = 0;
    // The upper and the lower line.
    virtual void ShowLabels(const QString& upper, const QString& lower) = 0;
    // The list view's rows: emptied, or one more at the end.
    virtual void ClearRows() = 0;
    virtual void AddRow(const QString& text) = 0;
    // The pause caption ("10 mS") and the DONE button.
    virtual void ShowPause(const QString& text) = 0;
    virtual void ShowDone(bool visible) = 0;
    // Opens (400 pixels high: the pause slider and the list of messages sent)
    // or closes the list view.
    virtual void ShowMore(bool show) = 0;
};
