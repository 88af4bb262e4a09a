#include "dialogs/MesQ.h"

#include "core/base/QuestionBoxView.h"
#include "controls/ControlSupport.h"
#include "core/program/Declaration_Module.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The core's question box: the one MesQ, run through the dialog back end so
// that tests can answer it.
class QuestionBox final : public QuestionBoxView {
public:
    void Ask(const QString& text) override
    {
        MesQ& box = MesQ::instance();
        box.Label->setText(text);
        Dialogs::backend().runModal(box);
    }
};

} // namespace

MesQ& MesQ::instance()
{
    static MesQ* box = new MesQ;
    return *box;
}

QuestionBoxView& MesQ::View()
{
    static QuestionBox view;
    return view;
}

MesQ::MesQ()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Zuvov Varnel"));
    setModal(true);
    setFixedSize(327, 88);
    Label = new QLabel(QStringLiteral("-"), this);
    Label->setGeometry(7, 5, 316, 48);
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    Label->setFont(ControlSupport::SystemFont(12));
    // The answers do not follow the buttons' order: Cancel, NO, OK from the left.
    const char* const captions[] = {"&Cancel", "&OK", "&NO"};
    const int lefts[] = {43, 217, 130};
    for (int i = 0; i < 3; ++i) {
        cmdOK[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOK[i]->setGeometry(lefts[i], 59, 75, 20);
        cmdOK[i]->setFont(ControlSupport::SystemFont(11));
        cmdOK[i]->setAutoDefault(false);
        connect(cmdOK[i], &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
    }
    cmdOK[1]->setDefault(true);
}

void MesQ::reject()
{
    // Escape and a window close answer nothing: only the buttons do.
}

void MesQ::cmdOK_Action(int index)
{
    Declaration_Module::OKSelect = index;
    done(index);
}
