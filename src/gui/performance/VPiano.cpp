#include "performance/VPiano.h"

#include "core/base/PianoView.h"
#include "core/performance/Key_Piano_Module.h"

#include <QPainter>

VPiano& VPiano::instance()
{
    static VPiano* window = new VPiano;
    return *window;
}

namespace {

// Forwards to the window's single instance.
class PianoWindowView final : public PianoView {
public:
    void NoteON(long long note) override { VPiano::instance().NoteON(note); }
    void NoteOFF(long long note) override { VPiano::instance().NoteOFF(note); }
};

} // namespace

void VPiano::InstallView()
{
    static PianoWindowView view;
    PianoView::Install(&view);
}

VPiano::VPiano()
{
    setWindowTitle(QStringLiteral("Virtual Piano"));
    resize(128 * 6, 60);
}

void VPiano::showEvent(QShowEvent* event)
{
    Key_Piano_Module::VPiano_Win = 1;
    QWidget::showEvent(event);
}

void VPiano::setKey(long long note, bool down)
{
    const long long key = note - this->Transp;
    if (key < 0 || key >= static_cast<long long>(down_.size()) || down_[key] == down)
        return;
    down_[key] = down;
    update(int(key) * 6, 0, 6, height());
}

void VPiano::NoteON(long long note)
{
    setKey(note, true);
}

void VPiano::NoteOFF(long long note)
{
    setKey(note, false);
}

bool VPiano::KeyDown(long long key) const
{
    return key >= 0 && key < static_cast<long long>(down_.size()) && down_[key];
}

void VPiano::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int key = 0; key < int(down_.size()); ++key)
        p.fillRect(key * 6, 0, 5, height(), down_[key] ? QColor(0xFF, 0x8C, 0x1A) : Qt::white);
}
