#pragma once
// The "Exclude Program Parameters:" panel that the genetics and the morpher
// pane each embed: every generator row of the selected model in a list with
// an exclusion check box, one LED per parameter group (and one for the name)
// that excludes or includes the whole group, and the buttons "Reset All",
// "Add to Lib" and "Write". It owns the generator model its pane breeds or
// morphs with and writes the exclusions into it.
//
// Changed tells the host that the filters changed: after the user toggles a
// row's box or clicks an LED, and once after "Reset All". A click on a row's
// number or name toggles its row without Changed (the morpher blends again
// at the next change), and nothing the panel sets itself reaches the
// check-box handler.

#include "core/generators/GeneratParClass.h"

#include <QWidget>
#include <map>
#include <memory>

class CheckListBox;
class KelBut;
class LedCheckClass;
class LscrollClass;

class GenFilters_cont : public QWidget {
    Q_OBJECT
public:
    // Creates the controls and opens: the model for the selected model, the
    // LEDs in place, the list filled.
    explicit GenFilters_cont(QWidget* parent = nullptr);
    ~GenFilters_cont() override;

    // The list's top-left corner and the LEDs' left edge.
    static constexpr int LIST_LEFT = 144;
    static constexpr int LIST_TOP = 106;
    static constexpr int LED_LEFT = 2;
    static constexpr int NAME_LED = 100;

    std::unique_ptr<GeneratParClass> GEN_OBJ;
    // The highest group number that has an LED.
    long long NoOfFilters = 0;
    // While true the check-box handler ignores every change.
    bool gonot = false;

    CheckListBox* PPGrid = nullptr;
    LscrollClass* LS = nullptr;
    KelBut* ResetBut = nullptr;
    KelBut* BUT_ADD = nullptr;
    KelBut* BUT_WRITE = nullptr;
    // The LED of a group (0-21 or 100); nullptr for any other number.
    LedCheckClass* EXCLF(long long index) const;

    // Shows the model's loaded row filters and LED states; raises nothing.
    void LoadPref();
    // Follows the pane's height: the list ends 10 pixels above the bottom.
    void ResizeMe(long long newHeight);

    // Handlers.
    bool PPGrid_CellClick(long long row, long long column, long long x, long long y);
    void PPGrid_CellAction(long long row, long long column);
    void EXCLF_Clicked(LedCheckClass* led);
    void ResetBut_Changed();
    void BUT_ADD_Changed();
    void BUT_WRITE_Changed();
    // Applies a group LED's state to its flag and to every row of the group.
    void ExcludeParameters(long long index, long long group, bool state);

signals:
    void OpenMe(GenFilters_cont* panel);
    void Changed(GenFilters_cont* panel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void SetParGrid();
    // Sets a row's filter and its box together.
    void setRow(long long row, bool excluded);

    std::map<long long, LedCheckClass*> leds_;
};
