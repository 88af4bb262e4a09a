#include "core/midi/ZZZZZ.h"

#include "core/base/OutBuffer.h"
#include "core/base/QuestionBoxView.h"

namespace ZZZZZ {

void MOKBox(const QString& text)
{
    // An answer from an earlier question never stands for this one: until a
    // button is pressed the answer is Cancel.
    Declaration_Module::OKSelect = MOK_CANCEL;
    if (QuestionBoxView* box = QuestionBoxView::Installed())
        box->Ask(text);
}

} // namespace ZZZZZ
