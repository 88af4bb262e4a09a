#pragma once
// The program's own question box with three answers. ZZZZZ::MOKBox asks
// through it; the GUI's box implements it.

#include "core/base/InstalledView.h"

#include <QString>

class QuestionBoxView : public InstalledView<QuestionBoxView> {
public:
    virtual ~QuestionBoxView() = default;
    // Shows the question modally and returns once a button is pressed; the
    // box stores the button's index in Declaration_Module::OKSelect.
    virtual void Ask(const QString& text) = 0;
};
