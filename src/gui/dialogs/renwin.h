#pragma once
// The rename dialog: a program's name and library category. Set_Rename
// prepares it for the edit buffer ("ED"), a bank-memory program ("BN") or a
// snapshot ("SN") and shows it; OK writes the typed name and the chosen
// category into that program as it is when OK is pressed and brings the
// instrument or the snapshot list up to date; a bank-memory program takes
// the new name only once its dump went out to the instrument, and a rename
// that could not go out is told. Set_RenameLib ("LL") and
// Set_RenamePhan ("PHAN") open it on a library record or a program of the
// phantom bank on show, without the category; OK renames the record (an empty
// name keeps the old one) or the phantom program and redraws its list, sending
// nothing. Cancel and the close box change nothing. Closing ends the dialog:
// each opening starts afresh.

#include <QDialog>
#include <QString>

#include <functional>

class MH_Program;
class QLabel;
class QLineEdit;
class QPushButton;

class renwin : public QDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one.
    static renwin& instance();
    static bool exists();
    // What the rename dialog reaches of the windows above it, set in
    // GuiViews::InstallAll.
    struct Installed {
        // Repaints every library list after a record was renamed: they draw
        // each row from its record.
        std::function<void()> RedrawLibraryLists;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("RedrawLibraryLists", RedrawLibraryLists);
        }
    };
    static Installed& Hooks();

    QString Typex;         // "ED", "BN", "SN", "LL" or "PHAN"
    long long BankX = 0;
    long long ProgX = 0;
    long long categX = 0;  // the category OK stores

    QLineEdit* EText = nullptr;
    QLabel* Categ1 = nullptr;
    QLabel* Categ = nullptr;
    QPushButton* PushButton1 = nullptr; // "Cancel"
    QPushButton* PushButton2 = nullptr; // "OK"

    void Set_Rename(const MH_Program& program, long long bank, long long number, const QString& kind);
    // Record item of library category category.
    void Set_RenameLib(long long category, long long item, const QString& kind);
    // Program index of the phantom bank on show.
    void Set_RenamePhan(long long index);
    // The category pop-up's choice: categX and the label's text.
    void SetCategory(long long category);

    void PushButton2_Action();
    void PushButton1_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape does not close the dialog: neither button is its cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    renwin();
    // Shows the dialog in front with the name selected for typing over.
    void present();
};
