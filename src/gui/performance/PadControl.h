#pragma once
// The X-Y pad: a 170 x 170 square on which a drag drives up to four sound
// parameters (A-X and B-X across, A-Y and B-Y up), with a button per slot
// that shows its parameter and picks another from the parameter menu or by
// the wheel, a Presets button that picks a named preset by menu or wheel,
// and the "Timed reset" option that paces the pad to one step per 100 ms.
// A host keeps the current preset as a 100-byte pad record (SavePad) and
// hands one back (LoadPad).

#include <QWidget>
#include <array>
#include <memory>

#include "controls/ControlSupport.h"

class KelBut;
class LedCheckClass;
class LedCheckClassLb;
class PadDrive;
class PadPresetClass;

class PadControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int WIDTH = 184;
    static constexpr int HEIGHT = 361;

    explicit PadControl(QWidget* parent = nullptr);
    ~PadControl() override;

    std::unique_ptr<PadPresetClass> PadPC;
    std::unique_ptr<PadDrive> Drive;

    QWidget* P_A_D = nullptr;
    KelBut* Presets = nullptr;
    KelBut* Pad_X_assign_A = nullptr;
    KelBut* Pad_X_assign_B = nullptr;
    KelBut* Pad_Y_assign_A = nullptr;
    KelBut* Pad_Y_assign_B = nullptr;
    LedCheckClass* ResetB = nullptr;
    std::array<LedCheckClassLb*, 4> Layers{}; // A-X, B-X, A-Y, B-Y; outside the pad's width
    // 1 while the slot's layer LED is on.
    std::array<long long, 4> LayerOn{};

    // Adds the record (at least 100 bytes) as a preset and shows the first
    // preset after the factory ones.
    void LoadPad(const QByteArray& record);
    // The record of the current preset.
    QByteArray SavePad() const;
    // Shows the name and stores the four rows in the current preset.
    void SetMousePad(const QString& name, long long xa, long long xb, long long ya, long long yb);
    // Makes the preset current and shows it; a negative index does nothing.
    void Set_Preset(long long index);
    // The button text of a row: its parameter's name, "NONE" for none or a
    // row that names no parameter.
    QString Get_ParDescription(long long row) const;

    // The row of a slot (0 A-X, 1 B-X, 2 A-Y, 3 B-Y) in the current preset, -1 for none.
    long long SlotRow(int slot) const;

    // The click on an assignment button: the parameter menu, and the row chosen.
    void ChooseParameter(KelBut* button);
    // The click on Presets: the preset menu, and the preset chosen.
    void ChoosePreset();
    // Wheel notches over a button (positive: down, the next row or preset).
    void StepButton(KelBut* button, int steps);

signals:
    // The mouse button went up after a press on the pad, at this pad position.
    void Event_Pad_Mouse_Up(long long x, long long y);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Set_Slot(int slot, long long row);
    int slotOf(const KelBut* button) const;
    void paintPad(QWidget& canvas);

    std::array<KelBut*, 4> slots_{};
    std::array<ControlSupport::WheelNotches, 5> notches_{};
};
