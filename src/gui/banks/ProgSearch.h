#pragma once
// The program search window: a box listing the names of every program of the
// banks in use; as soon as its text equals a name (typed in any capitals,
// completed by the box, or picked from its list) that program is made current
// and selected on the instrument, and the window shows its place and name.

#include <QComboBox>
#include <QDialog>

#include <vector>

class Kel_But;
class QLabel;

class TypeAheadSearchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TypeAheadSearchCombo(QWidget* parent = nullptr);

    // Per row: bank * 1000 + program, and the name as listed.
    std::vector<long long> ENO;
    std::vector<QString> ITEMZ;
    // "4" while the bank programs are listed; empty: nothing is selected.
    QString SearchMode;
    long long ListUBound = 0;

    // Lists the programs of banks 0 to BankCount by their trimmed names for
    // mode "4"; any other mode lists nothing. Selects nothing.
    void PREPARESEARCH(const QString& mode);
    // Selects the program of the row on the instrument and raises FOUND.
    void SEARCH(long long row);
    // The first row whose name equals the text, whatever the capitals; -1 for
    // none or an empty text.
    long long FindSelected(const QString& text) const;

signals:
    void FOUND(long long bank, long long program, const QString& name);
    void CloseIt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row selected last. Completion hands the same whole name back at
    // every further letter; while that program is still the current one it
    // is not selected again.
    long long lastRow_ = -1;
};

class ProgSearch : public QDialog {
    Q_OBJECT
public:
    // Shows the one window (made when there is none) without waiting, over
    // the bank manager; while it is open it comes to the front.
    static void Open();
    static ProgSearch* current();
    ~ProgSearch() override;

    Kel_But* ButSend = nullptr;
    QLabel* STAT = nullptr;
    TypeAheadSearchCombo* SearchBox_prg = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProgSearch();
};
