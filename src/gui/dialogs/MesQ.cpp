#include "dialogs/MesQ.h"

#include "core/base/QuestionBoxView.h"
#include "core/program/Declaration_Module.h"
#include "platform/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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

void MesQ::InstallView()
{
    static QuestionBox view;
    QuestionBoxView::Install(&view);
}

MesQ::MesQ()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Zuvov Varnel"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Label = new QLabel(this);
    Label->setWordWrap(true);
    layout->addWidget(Label);
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"&Cancel", "&OK", "&NO"};
    for (int i = 0; i < 3; ++i) {
        cmdOK[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        connect(cmdOK[i], &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
        buttons->addWidget(cmdOK[i]);
    }
    cmdOK[1]->setDefault(true);
    layout->addLayout(buttons);
}

void MesQ::cmdOK_Action(int index)
{
    Declaration_Module::OKSelect = index;
    done(index);
}
