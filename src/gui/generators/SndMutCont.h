#pragma once
// The genetics pane of the sound generator window: two parent grids
// ("Mommy", "Daddy") filled from a source each, the four functions that breed
// 128 offspring into "The Kids", the "Top Offspring" kept from them by the
// arrow or by dragging, "Auto Audition", the parameter filter panel whose
// model breeds them, and an X-Y pad.

#include "controls/List_BoxClass.h"
#include "generators/GenFilters_cont.h"

#include <QWidget>
#include <map>

class ArrowButton;
class KelBut;
class KelGridCont;
class LscrollClass;
class PadControl;
class QCheckBox;

class SndMutCont : public QWidget {
    Q_OBJECT
public:
    explicit SndMutCont(QWidget* parent = nullptr);
    ~SndMutCont() override;

    // Row of MW_Kid last selected in the Kids list, and of TopKids in the top list.
    long long kdrow = 0;
    long long torow = 0;
    // Set while a selection is being auditioned; cleared on every exit.
    bool GONOT = false;
    bool Loaded = false;

    std::map<long long, KelBut*> BUT_M;
    std::map<long long, KelBut*> BUT_D;
    KelBut* ButGen[4]{};
    QCheckBox* AutoA = nullptr;
    KelGridCont* PrGM = nullptr;
    KelGridCont* PrGD = nullptr;
    KelBut* BUT_CT = nullptr;
    oList_BoxClass* Kids = nullptr;
    LscrollClass* KidsLS = nullptr;
    ArrowButton* AButton = nullptr;
    oList_BoxClass* TopList = nullptr;
    LscrollClass* TopListLS = nullptr;
    GenFilters_cont* GFT = nullptr;
    // The pane's own X-Y pad; its preset is kept in the pane's preset file.
    PadControl* PadC = nullptr;

    // The pane's own generator model: its filters, pad record and preset file.
    GeneratParClass& Model() { return *GFT->GEN_OBJ; }

    void ConstructMe();
    void ResizeMe(long long width, long long height);
    void HideMe();

    // Breeds 128 offspring from the two selected parents by function 0 Mix,
    // 1 Morph, 2 Mutate or 3 Random and lists them.
    void Generate(long long function);
    // Appends a copy of a whole program to Top Offspring; always false.
    bool AddToTopOf(const MH_Program& program);
    void ClearTop();
    // The arrow: keeps the offspring last selected.
    void AButton_Action();
    // Fills a parent grid from the source with this button index.
    void FillParent(bool first, long long source);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void parentChosen(KelGridCont* grid, long long row);
    void listChanged(oList_BoxClass* list, bool kids);
    // Sends a program as the edit buffer, shown in the editor, with GONOT set.
    void audition(const MH_Program& program);
};
