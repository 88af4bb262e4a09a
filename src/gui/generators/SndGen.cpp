/*
 * Runs one top-level window that shows either of two child panes across its whole area. Switching
 * first puts the outgoing pane away, saving its presets and hiding it, and then builds, sizes,
 * loads and shows the incoming one. Both panes go through the same pair of templates, which need a
 * Model(), a filter panel and a pad, with a kind number to tell the files apart. The model's
 * Pref_Loaded flag links the two: until loading has set it, saving writes nothing.
 */
#include "generators/SndGen.h"

#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/generators/ParentSources.h"
#include "core/phantom/PhantomClass.h"
#include "core/performance/Key_Play_Module.h"
#include "generators/MorpherCont.h"
#include "generators/SndMutCont.h"
#include "performance/PadControl.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// Set by instance() and cleared by the destructor; null means that no window exists at the moment.
SndGen* g_window = nullptr;

// Writes the preset file of a pane shown in this run, with the pad's current
// preset as its pad record; a file that could not be written is reported by
// its name.
template <class Pane>
bool savePreset(Pane& pane, long long kind)
{
    GeneratParClass& model = pane.Model();
    // The stored file has not been read yet, so writing now would replace it with values that
    // never came from it. Having nothing to write counts as success.
    if (!model.Pref_Loaded)
        return true;
    // The pad's state lives in the control, so it has to be copied into the model before the save.
    // loadPreset hands the same field back through LoadPad.
    model.GF_PADSET = pane.PadC->SavePad();
    if (model.File_Save_Instance(kind))
        return true;
    const bool genetics = kind == SndGen::GENETICS_FILE;
    Migration_Module::FileNotWritten(genetics ? QStringLiteral("genetics presets") : QStringLiteral("morpher presets"),
                                     App::path_Preferences()
                                         + (genetics ? QStringLiteral("soundGen.prfn")
                                                     : QStringLiteral("soundMorph.prfn")));
    return false;
}

// Reads the pane's preset file the first time the pane is shown and shows
// what it held in the pane's filter panel and pad.
template <class Pane>
void loadPreset(Pane& pane, long long kind)
{
    GeneratParClass& model = pane.Model();
    if (model.Pref_Loaded)
        return;
    if (model.File_Load_Instance(kind)) {
        pane.GFT->LoadPref();
        pane.PadC->LoadPad(model.GF_PADSET);
    }
    // Set even after a failed read: the panel and pad then keep what they show, the read is not
    // tried again, and later saves go through.
    model.Pref_Loaded = true;
}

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

SndGen::~SndGen()
{
    // Without this reset instance() would return a deleted window and exists() would still answer
    // true.
    if (g_window == this)
        g_window = nullptr;
}

SndGen::SndGen()
{
    setWindowTitle(QStringLiteral("Program Genetics"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(1100, 640);
    // Both panes exist from here on as children of the window, so the other methods use the
    // pointers without a null test. Their contents wait for ConstructMe.
    SndMut = new SndMutCont(this);
    MorpherC = new MorpherCont(this);
}

void SndGen::ShowGen(bool morpher)
{
    if (morpher) {
        hideGenerator();
        showMorpher();
    } else {
        hideMorpher();
        showGenerator();
    }
    show();
    raise();
    activateWindow();
}

void SndGen::hideGenerator()
{
    savePreset(*SndMut, GENETICS_FILE);
    SndMut->HideMe();
}

void SndGen::hideMorpher()
{
    savePreset(*MorpherC, MORPHER_FILE);
    MorpherC->HideMe();
}

void SndGen::showGenerator()
{
    if (!SndMut->Loaded)
        SndMut->ConstructMe();
    MorpherC->HideMe();
    // resizeEvent passes over a hidden pane, so the window may have changed size since this one
    // was last laid out.
    SndMut->ResizeMe(width(), height());
    setWindowTitle(QStringLiteral("Program Genetics"));
    loadPreset(*SndMut, GENETICS_FILE);
    SndMut->setVisible(true);
}

void SndGen::showMorpher()
{
    if (!MorpherC->Loaded)
        MorpherC->ConstructMe();
    SndMut->HideMe();
    MorpherC->ResizeMe(width(), height());
    setWindowTitle(QStringLiteral("Program Morpher"));
    loadPreset(*MorpherC, MORPHER_FILE);
    MorpherC->setVisible(true);
}

bool SndGen::SavePresets()
{
    // savePreset stands on the left of each && so that it runs even when an earlier write has
    // failed.
    bool written = true;
    if (SndMut->isVisible())
        written = savePreset(*SndMut, GENETICS_FILE) && written;
    if (MorpherC->isVisible())
        written = savePreset(*MorpherC, MORPHER_FILE) && written;
    return written;
}

void SndGen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (MorpherC->isVisible())
        MorpherC->ResizeMe(width(), height());
    if (SndMut->isVisible())
        SndMut->ResizeMe(width(), height());
}

void SndGen::keyPressEvent(QKeyEvent* event)
{
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void SndGen::closeEvent(QCloseEvent* event)
{
    if (Migration_Module::QUITED) {
        event->accept();
        return;
    }
    // Saving must come before hide(): SavePresets goes by isVisible(), which is false for the
    // children of a hidden window. A failed write does not keep the window open.
    SavePresets();
    event->ignore();
    hide();
}
