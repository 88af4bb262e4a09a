#include "generators/SndGen.h"

#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/generators/ParentSources.h"
#include "core/performance/Key_Play_Module.h"
#include "generators/MorpherCont.h"
#include "generators/SndMutCont.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

SndGen* g_window = nullptr;

// Writes the pane's preset file and reads it back: a file that does not hold
// what was written is reported by its name.
bool savePreset(GeneratParClass& model, long long kind)
{
    if (!model.Pref_Loaded)
        return true;
    model.File_Save_Instance(kind);
    const QString name = kind == SndGen::GENETICS_FILE ? QStringLiteral("soundGen.prfn")
                                                       : QStringLiteral("soundMorph.prfn");
    const QByteArray expected = model.GF_FILTER.leftJustified(GeneratParClass::FILTER_BYTES, '\0', true)
                                + model.GF_BUTSET.leftJustified(GeneratParClass::BUTSET_BYTES, '\0', true)
                                + model.GF_PADSET.leftJustified(GeneratParClass::PADSET_BYTES, '\0', true);
    const std::optional<QByteArray> written = App::Preference_File_Load_Bin(name);
    if (written && written->left(int(expected.size())) == expected)
        return true;
    Migration_Module::FileNotWritten(kind == SndGen::GENETICS_FILE ? QStringLiteral("genetics presets")
                                                                   : QStringLiteral("morpher presets"),
                                     App::path_Preferences() + name);
    return false;
}

// Reads the pane's preset file the first time the pane is shown and shows
// what it held in the pane's filter panel.
void loadPreset(GenFilters_cont& panel, long long kind)
{
    GeneratParClass& model = *panel.GEN_OBJ;
    if (model.Pref_Loaded)
        return;
    if (model.File_Load_Instance(kind))
        panel.LoadPref();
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

void SndGen::InstallViews()
{
    drag_Class_Prg::InstallOffspring({
        [](long long row) -> const MH_Program* {
            return row >= 0 && row < Module_GenSupport::TopKidsCount && row < Module_GenSupport::TopKids.size()
                       ? Module_GenSupport::TopKids[row].get()
                       : nullptr;
        },
        [](long long row) -> const MH_Program* {
            return row >= 0 && row < (long long)Module_GenSupport::MW_Kid.size()
                       ? Module_GenSupport::MW_Kid[size_t(row)].get()
                       : nullptr;
        },
        [](const MH_Program& program) { instance().SndMut->AddToTopOf(program); },
    });
    Migration_Module::InstallQuitWriter(QStringLiteral("sound generator presets"), [] {
        if (exists())
            instance().SavePresets(false);
    });
}

SndGen::SndGen()
{
    setWindowTitle(QStringLiteral("Program Genetics"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(1100, 640);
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
    savePreset(SndMut->Model(), GENETICS_FILE);
    SndMut->HideMe();
}

void SndGen::hideMorpher()
{
    savePreset(MorpherC->Model(), MORPHER_FILE);
    MorpherC->HideMe();
}

void SndGen::showGenerator()
{
    if (!SndMut->Loaded)
        SndMut->ConstructMe();
    MorpherC->HideMe();
    SndMut->ResizeMe(width(), height());
    setWindowTitle(QStringLiteral("Program Genetics"));
    loadPreset(*SndMut->GFT, GENETICS_FILE);
    SndMut->setVisible(true);
}

void SndGen::showMorpher()
{
    if (!MorpherC->Loaded)
        MorpherC->ConstructMe();
    SndMut->HideMe();
    MorpherC->ResizeMe(width(), height());
    setWindowTitle(QStringLiteral("Program Morpher"));
    loadPreset(*MorpherC->GFT, MORPHER_FILE);
    MorpherC->setVisible(true);
}

bool SndGen::SavePresets(bool bothPanes)
{
    bool written = true;
    if (bothPanes || SndMut->isVisible())
        written = savePreset(SndMut->Model(), GENETICS_FILE) && written;
    if (bothPanes || MorpherC->isVisible())
        written = savePreset(MorpherC->Model(), MORPHER_FILE) && written;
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
    SavePresets(false);
    event->ignore();
    hide();
}
