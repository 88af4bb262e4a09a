#pragma once
// The morpher pane of the sound generator window: programs A and B picked
// from a source each, blended in 101 steps at every choice; the percentage
// slider sends the step it stands on to the instrument's edit buffer, and the
// reset LEDs put it back to 0 or 100 when a new A or B is chosen. Labels name
// the pair, the morph screen draws A, B and the step, and the filter panel
// keeps parameters out of the blend; the X-Y pad drives parameters live.

#include "generators/GenFilters_cont.h"

#include <QImage>
#include <QWidget>
#include <map>

class KelBut;
class KelGridCont;
class LedCheckClass;
class LscrollClass;
class MorphScreenClass;
class PadControl;
class QLabel;

class MorpherCont : public QWidget {
    Q_OBJECT
public:
    explicit MorpherCont(QWidget* parent = nullptr);
    ~MorpherCont() override;

    // The step last sent; -1 while a new pair is being set.
    long long SlidTag = 0;
    bool Loaded = false;

    std::map<long long, KelBut*> BUT_A;
    std::map<long long, KelBut*> BUT_B;
    KelGridCont* PrGA = nullptr;
    KelGridCont* PrGB = nullptr;
    LscrollClass* SCR = nullptr;
    LedCheckClass* ResetMBut = nullptr;
    LedCheckClass* ResetDBut = nullptr;
    QLabel* mLabelT = nullptr;
    QLabel* mLabelM = nullptr;
    QLabel* mLabelB = nullptr;
    MorphScreenClass* Morph_Screen = nullptr;
    GenFilters_cont* GFT = nullptr;
    // The pane's own X-Y pad; its preset is kept in the pane's preset file.
    PadControl* PadC = nullptr;

    GeneratParClass& Model() { return *GFT->GEN_OBJ; }

    void ConstructMe();
    void ResizeMe(long long width, long long height);
    void HideMe();

    // Copies the selected A and B, blends them, names them and moves the
    // slider to position, sending that step; nothing while either list has
    // no selection.
    void SetPrograms(long long position);
    void SetMorphPreset(long long bankA, long long rowA, long long bankB, long long rowB, long long percent,
                        long long padPreset);
    // Sends the slider's step when it is not the one last sent.
    void qSv_Change();
    // Filters changed: the pair again, blended under them.
    void GFT_Changed();
    void FillList(bool a, long long source);
    void Chosen(bool a);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SCR_Changed();
    void PaintBUFF();
    QImage BUFF;
};
