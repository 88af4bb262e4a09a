#pragma once
// Coordinates dragging programs between the bank, library, phantom and
// offspring lists. A list that starts a drag hands over its selected rows and
// gets back the text and picture its drag carries; a list under the pointer
// reports its row; the list that takes the drop names itself by its own drag
// text. The coordinator works from a private copy of the dragged programs.
//
// The phantom banks and the genetics pane come later in the build than bank
// memory, so the coordinator reaches them through the hooks below, which the
// GUI's start-up (GuiViews::InstallAll) sets; their lists call the
// coordinator directly.

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "core/base/DragSource.h"
#include "core/program/MH_Program.h"
#include "core/program/ProgramRowSource.h"

// What a list puts on its drag: the text (mime text/plain) and the picture.
struct DragItem {
    QString Text;
    QImage Picture;
};

class drag_Class_Prg {
public:
    // The drags a list of this kind takes: every program drag, but the Top
    // Offspring none of the bank view's and the Kids none.
    static DragSources DropsTakenBy(DragSource list);

    // Reaching the later subsystems: the phantom panel's selected bank and
    // programs, and the genetics pane's offspring lists; set in
    // GuiViews::InstallAll.
    struct PhantomAccess {
        std::function<bool()> Active;                        // user banks shown (not factory)
        std::function<bool(long long& bank, long long& prog)> AssertBP;  // selected rows, false = none
        std::function<MH_Program*(long long row)> Program;  // PHAN_P(row) of the selected bank
        std::function<void(long long row)> UpdateRow;        // store the row and refresh its cell
        std::function<QString(long long row)> FormatPhan;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("Active", Active);
            f("AssertBP", AssertBP);
            f("Program", Program);
            f("UpdateRow", UpdateRow);
            f("FormatPhan", FormatPhan);
        }
    };
    struct OffspringAccess {
        std::function<const MH_Program*(long long row)> TopKid;  // Module_GenSupport::TopKids(row)
        std::function<const MH_Program*(long long row)> Kid;     // Module_GenSupport::MW_Kid(row)
        std::function<void(const MH_Program&)> AddToTop;         // SndMutCont::AddToTopOf

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("TopKid", TopKid);
            f("Kid", Kid);
            f("AddToTop", AddToTop);
        }
    };
    struct Installed {
        PhantomAccess Phantom;
        OffspringAccess Offspring;

        // Every member, for the roots' check that none is left unset.
        template <class F>
        void Members(F&& f) const
        {
            f("Phantom", Phantom);
            f("Offspring", Offspring);
        }
    };
    static Installed& Hooks();

    drag_Class_Prg();
    virtual ~drag_Class_Prg() = default;

    long long exBn_A = -1;
    long long exPr_A = -1;
    long long exBn_B = -1;
    long long exPr_B = -1;
    long long DRAG_COUNT() const { return static_cast<long long>(DRAG.size()); }
    // The collection: private copies of the dragged programs, in row order.
    std::vector<MH_Program> DRAG;

    virtual void Source_A(long long list, long long row);
    virtual void Source_B(long long list, long long row);

    // Drag starts: `selected` are the list's selected rows in ascending order,
    // `row` the pressed one. True when the drag is to start; `item` then holds
    // its text and picture.
    virtual bool drag_row_PRG(const std::vector<long long>& selected, DragItem& item, const QString& text,
                              long long bank, long long row);
    virtual bool drag_row_TOPKIDS(const std::vector<long long>& selected, DragItem& item, long long row);
    virtual bool drag_row_KIDS(const std::vector<long long>& selected, DragItem& item, long long row);
    virtual bool drag_row_LIBLIST(DragItem& item, const std::vector<long long>& selected, long long category,
                                  long long row);
    virtual bool drag_row_PHAN(const std::vector<long long>& selected, DragItem& item, long long row);

    // Drops: `dragText` is the text the drop carries, `ownText` the taking
    // list's own. drop_toBanks gives the row the taking list selects
    // afterwards (-1: none), or nothing when its selection stays.
    virtual std::optional<long long> drop_toBanks(const QString& dragText, long long bank, const QString& ownText);
    virtual void drop_toTopKids(const QString& dragText);
    virtual void drop_toLibList(const QString& dragText, long long category, const QString& ownText);
    virtual void drop_toPhantom(const QString& dragText);
    virtual void drop_toLibCat(const QString& dragText, long long category);
    virtual void reset();

    // One list's hand-over, by the drags its rows start (`rows.Drag()`): the
    // drag start above for its kind, the row under the pointer as source B
    // where its kind records one, and the drop for its kind. A list whose
    // rows start no drags hands over nothing, and the library list nothing
    // while there is no library.
    bool drag_rows(const ProgramRowSource& rows, const std::vector<long long>& selected, DragItem& item,
                   long long row);
    void drag_over(const ProgramRowSource& rows, long long row);
    struct RowDrop {
        bool handed = false;
        // What drop_toBanks gives: the row the list selects afterwards.
        std::optional<long long> select;
    };
    RowDrop drop_rows(const ProgramRowSource& rows, const QString& dragText);

private:
    QImage get_DragPicture() const;
    void add_Program(const MH_Program& program);
    bool DRAG_CANCEL(const QString& dragText, const QString& ownText);
    void Drag_End();
    void Drag_End_Lib(long long category);
    void Drag_End_Phan();
    void add_ToPhantom();
    // Common end of the drag starts: source A, the drag's text and picture.
    bool startDrag(DragItem& item, const QString& text, long long list, long long row);
    // Takes the row last reported by the list that takes the drop as source
    // B; a report from any other list gives none.
    void targetFrom(long long list);
    // Asks the question of a drop once the drop has returned and runs onYes
    // on Yes; on No the collection stays, or is emptied with resetOnNo.
    // Nothing is asked when another drag has started in between.
    void askLater(const QString& text, std::function<void()> onYes, bool resetOnNo);
    void tellLater(const QString& text);

    // The list that reported last while dragging and the row it reported
    // (-1: outside its rows); the list is unknown (nullopt) until one reports.
    std::optional<long long> overList_;
    long long overRow_ = -1;
    // Counts drag starts and resets: a put-off question acts only on the drag
    // it was asked for.
    unsigned long long generation_ = 0;
};
