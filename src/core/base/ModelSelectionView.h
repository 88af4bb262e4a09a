#pragma once
// The model-selection dialog that start-up runs while no Desktop or Keyboard
// model is stored (App::StartMeUp). The GUI's dialog implements it.

#include "core/base/InstalledView.h"

class ModelSelectionView : public InstalledView<ModelSelectionView> {
public:
    virtual ~ModelSelectionView() = default;
    // Runs the dialog modally; a choice stores ModuleNew::ZUVOV_MODEL and
    // writes the general settings file before it returns.
    virtual void SelectModel() = 0;
};
