#pragma once
// The library view of the bank manager: the current bank's programs on the
// left with the bank buttons above them, two arrows that copy bank programs
// into the library and write library programs into the bank, a column of 32
// category boxes with their counts, and the library list of the current
// category on the right, under the library's buttons. A category's name is
// edited in place over its box. Where the view is shorter than the column of
// boxes, the column scrolls (wheel and a bar beside it) so that every box can
// be reached.

#include <QRgb>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class ArrowButton;
class BankProgramList;
class CatBox_Class;
class Kel_But;
class LedCheckClassLb;
class ListBox_ProgLib_Class;
class LscrollClass;
class QLabel;
class QLineEdit;

class LIBWIN : public QWidget {
    Q_OBJECT
public:
    explicit LIBWIN(QWidget* parent = nullptr);

    // What the librarian view reaches of the banks above it, set in
    // GuiViews::InstallAll before any view is built.
    struct Installed {
        // Builds the bank list in the view.
        std::function<BankProgramList*(QWidget* parent)> MakeBankList;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("MakeBankList", MakeBankList);
        }
    };
    static Installed& Hooks();

    static constexpr QRgb BACK = 0xFF282828;
    static constexpr int CATEGORY_COUNT = 32;
    // Box i stands at top 20 + 22 i.
    static constexpr int BOX_TOP = 20;
    static constexpr int BOX_STEP = 22;
    static constexpr int BOX_HEIGHT = 20;
    // The longest category name, in UTF-8 bytes.
    static constexpr int NAME_BYTES = 20;

    // The category whose name the field edits.
    long long CatToChange = 0;

    // The bank band.
    Kel_But* But_Trans = nullptr;
    Kel_But* But_Recv = nullptr;
    LedCheckClassLb* AutoBLD = nullptr;
    Kel_But* But_Load = nullptr;
    Kel_But* But_Save = nullptr;
    // The programs of the current bank, built by MakeBankList.
    BankProgramList* PrgGrid = nullptr;
    ArrowButton* but_ARROW_toLib = nullptr;
    ArrowButton* but_ARROW_toBank = nullptr;
    // The library band.
    QLabel* NotifyT = nullptr;
    // The programs of the current library category.
    ListBox_ProgLib_Class* LibGrid = nullptr;
    LedCheckClassLb* AutoLAA = nullptr;
    Kel_But* but_Lib_AddCur = nullptr;
    Kel_But* But_LibNew = nullptr;
    Kel_But* But_LibLoad = nullptr;
    Kel_But* But_LibSave = nullptr;
    QLabel* CurCLab = nullptr;
    Kel_But* But_LibImport = nullptr;
    // The category name field, shown over the name of the box it edits.
    QLineEdit* CatText = nullptr;
    QLabel* Stat = nullptr;
    // The bar that scrolls the column of boxes; shown only when it does not fit.
    LscrollClass* CatScroll = nullptr;

    CatBox_Class* CatBox(long long index) const;
    Kel_But* BankNo(long long index) const;

    // The bank buttons' help tags for the current bank, and the bank list redrawn.
    void DISPLAY_BANK();
    // The library list shows the current category, its name above it, and
    // every box is redrawn.
    void DISPLAY_CATS();
    // The bank list takes whole rows down to the status line at the bottom
    // edge; the column of boxes fits the height or scrolls.
    void ResizeMe();
    // The host's window became active, or inactive.
    void Event_Activate();
    void Event_Deactivate();
    // The bank button of the current bank is on, the others off.
    void Update_BankButtons();

    // Category names.
    // Stores a name of 2 bytes or more, cut to 20 bytes at a whole character.
    void RenameCategory(const QString& name, long long category);
    // Opens the field over the box of CatToChange (never for the first category).
    void CatText_Show();
    // When the field is open: stores its text and closes it.
    void CatText_Hide();

    // Copies the selected bank programs into the library: one under its own
    // category, several after asking how to sort them.
    void Add_FromBankToLib();
    // The arrows' help tags for the selections of this moment.
    QString toLibHelp() const;
    QString toBankHelp() const;

    // A category box's menu at the pointer: paste, clear, rename, reset name.
    void CatBox_PopUp_Name(long long category);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void placeColumn();
    // The column's bar where the view's holder shows it whole.
    void placeBar();
    void scrollColumn();
    std::vector<long long> bankSelection() const;
    void catBoxDrop(long long category, const QString& dragText);

    std::array<CatBox_Class*, CATEGORY_COUNT> catBoxes_{};
    std::array<Kel_But*, 4> bankNo_{};
    // The boxes stand on this strip, which moves inside the clipping column.
    QWidget* column_ = nullptr;
    QWidget* strip_ = nullptr;
    bool opened_ = false;
    // A repaint of the boxes is queued for the next pass of the event loop.
    bool boxesPending_ = false;
};
