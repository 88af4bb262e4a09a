#pragma once
// One of the two wood side panels that frame the editor's program panel,
// drawn from the wood pictures and scaled with the window's zoom factor.

#include "controls/DrawnControl.h"

class WoodClass : public DrawnControl {
    Q_OBJECT
public:
    explicit WoodClass(QWidget* parent = nullptr);

    // The panel's unscaled size.
    static constexpr int WOOD_WIDTH = 33;
    static constexpr int WOOD_HEIGHT = 687;

    // 0: the left panel; any other value: the right one.
    long long woodType = 0;
    // The zoom factor the panel is drawn with; 1.0 once it opens.
    float ScaleW = 0.0f;

    // Stores the factor and sizes the panel to its unscaled size times it.
    void ScaleMe(float factor);

protected:
    // The open event: ScaleW becomes 1.0.
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
};
