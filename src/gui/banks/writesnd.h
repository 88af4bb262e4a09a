#pragma once
// The Write Program dialog: stores the edit buffer, under the name and
// category chosen, into a slot of one of the instrument's banks (sent to the
// instrument and kept in bank memory) or of a phantom bank (kept offline).
// One page per kind of destination; the page last chosen is kept for the run.

#include "controls/List_BoxClass.h"
#include "phantom/PhantomLists.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// What both pages share: name, category and the two destination lists.
class WritePage : public QWidget {
    Q_OBJECT
public:
    // Takes the page's bank and program lists.
    WritePage(bool phantom, ListBox* bankList, ListBox* progList, QWidget* parent = nullptr);

    // The category OK writes.
    long long categX = 0;

    QLabel* Label3 = nullptr;
    QLineEdit* sper = nullptr;
    QLabel* Categ11 = nullptr;
    QLabel* Categ = nullptr;
    QLabel* Label1 = nullptr;
    ListBox* BankList = nullptr;
    ListBox* ProgList = nullptr;

    // Lays out the two lists for the page's height.
    void resizeMe();
    // Name and category from the edit buffer.
    void takeEditBuffer();
    void showCategory(long long category);

signals:
    // The category label was pressed.
    void categoryAsked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The synth-bank page.
class WriteProgContainer : public WritePage {
    Q_OBJECT
public:
    explicit WriteProgContainer(QWidget* parent = nullptr);
    List_BoxClass* const Combo_BNK;
    List_BoxClass* const Combo_PRG;
    // Fills the bank list with the instrument's banks.
    void Event_Open();
    void Combo_BNK_Change();
    // Writes the edit buffer to the chosen slot; false, with nothing changed
    // or sent, unless a bank and a program are chosen.
    bool Action();
};

// The phantom-bank page; its destination is the phantom collection's own
// selection, which the phantom panel shares.
class WritePhantomContainer : public WritePage {
    Q_OBJECT
public:
    explicit WritePhantomContainer(QWidget* parent = nullptr);
    ~WritePhantomContainer() override;
    // The collection fills and reads these two lists once it was given them.
    PhantomBankListClass* const Combo_Bank;
    BoundList<List_BoxClass>* const Combo_Prog;
    // Hands both lists to the collection, which fills them and re-selects
    // its bank and program.
    void populate();
    void Combo_Bank_Change();
    void Combo_Prog_Change();
    // Stores the edit buffer into the chosen phantom slot; true when stored.
    bool action();
};

class writesnd : public QDialog {
    Q_OBJECT
public:
    // The one dialog, created on first reference; closing destroys it.
    static writesnd& instance();
    static bool exists();

    QPushButton* But_BANKS = nullptr;
    QPushButton* But_PHANTOM = nullptr;
    QPushButton* scl = nullptr;
    QPushButton* oks = nullptr;
    WritePhantomContainer* WritePhan = nullptr;
    WriteProgContainer* WriteProg = nullptr;
    QTimer* TimerResize = nullptr;

    void ShowMe();
    void set_Type(bool phantom);
    void ResizeMe();
    // Every activation starts again from the edit buffer and the current selections.
    void Event_Activate();
    void oks_Action();
    // The category menu of both pages.
    void Categ_MouseDown();
    // The category both pages write from now on.
    void ChooseCategory(long long category);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    writesnd();
    ~writesnd() override;
    // Set while a window of the dialog's own (its menu) is up: coming back
    // from it is no return from another window.
    bool ownWindowUp_ = false;
};
