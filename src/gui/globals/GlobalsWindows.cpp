/*
 * Connects the core to the global settings window that is open. Open() picks the window class from
 * the selected model, and the view carries sliders, labels, pop-up rows and ticks into it. The
 * view keeps no window pointer: each call looks up Current(), and a value with no open window or
 * no such control is dropped.
 */
#include "globals/GlobalsWindows.h"

#include "core/base/GlobalsView.h"
#include "core/params/ModuleNew.h"
#include "globals/GlbDK.h"
#include "globals/GlbKB.h"
#include "globals/GlbX4.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace {

// The core's values go into the open window's controls, with GONOT set by the
// core so the controls' handlers stay quiet.
class OpenWindowView final : public GlobalsView {
public:
    void SetSlider(long long index, long long position) override
    {
        if (QSlider* slider = window() ? window()->VS(index) : nullptr)
            slider->setValue(int(std::clamp<long long>(position, slider->minimum(), slider->maximum())));
    }
    void SetLabel(long long index, const QString& text) override
    {
        if (QLabel* label = window() ? window()->Qsp(index) : nullptr)
            label->setText(text);
    }
    void SetPopupRow(long long index, long long row) override
    {
        // A row outside the list clears the selection: with 17 rows, 16 selects the last and 17
        // gives -1.
        if (QComboBox* popUp = window() ? window()->qSc(index) : nullptr)
            popUp->setCurrentIndex(row >= 0 && row < popUp->count() ? int(row) : -1);
    }
    void SetCheckBox(long long index, bool ticked) override
    {
        if (QCheckBox* box = window() ? window()->qSk(index) : nullptr)
            box->setChecked(ticked);
    }

private:
    static GlobalsWindow* window() { return GlobalsWindow::Current(); }
};

} // namespace

namespace GlobalsWindows {

void Open()
{
    // A newly created window has run Event_Open inside instance(), so it is already Current() when
    // ShowMe runs.
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        GlbDK::instance().ShowMe();
        break;
    case ModuleNew::MODEL_KEYBOARD:
        GlbKB::instance().ShowMe();
        break;
    case ModuleNew::MODEL_X4:
        GlbX4::instance().ShowMe();
        break;
    default:
        break;
    }
}

GlobalsView& View()
{
    static OpenWindowView view;
    return view;
}

} // namespace GlobalsWindows
