#include "generators/SndGen.h"

#include <QCloseEvent>

namespace {
SndGen* g_window = nullptr;
} // namespace

SndGen& SndGen::instance()
{
    if (!g_window)
        g_window = new SndGen;
    return *g_window;
}

bool SndGen::exists()
{
    return g_window != nullptr;
}

SndGen::SndGen()
{
    setWindowTitle(QStringLiteral("Program Genetics"));
    resize(1100, 640);
    setMinimumSize(64, 64);
    SndMut = new QWidget(this);
    SndMut->setObjectName(QStringLiteral("SndMut"));
    MorpherC = new QWidget(this);
    MorpherC->setObjectName(QStringLiteral("MorpherC"));
}

void SndGen::ShowGen(bool morpher)
{
    setWindowTitle(morpher ? QStringLiteral("Program Morpher") : QStringLiteral("Program Genetics"));
    SndMut->setVisible(!morpher);
    MorpherC->setVisible(morpher);
    show();
    raise();
    activateWindow();
}

void SndGen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SndMut->setGeometry(rect());
    MorpherC->setGeometry(rect());
}

void SndGen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}
