#pragma once
// A built parameter table with an edit buffer, known preferences and pictures
// of our own making in the Resources folder, so that what a control sends and
// what it draws can be checked exactly.

#include "core/app/Declaration_Module.h"
#include "core/app/Pref_Module.h"
#include "core/midi/Declarations.h"
#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/program/Declaration_Module.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "sequencer/SeqAE.h"
#include "support/NrpnPackets.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace fixture {

// Solid colours of the fixture pictures.
constexpr QRgb LABEL_BOX_L = 0xFF405060;
constexpr QRgb LABEL_BOX_R = 0xFF607080;
constexpr QRgb LED_OFF = 0xFF300000;
constexpr QRgb LED_ON = 0xFFFF2020;
constexpr QRgb FILM_GAP = 0xFFFF00FF;

// Frame k of the fixture film: every pixel tells its frame and its place, and
// all stay dark so that text drawn over them can be told apart.
inline QRgb filmPixel(int frame, int x, int y)
{
    return qRgb(frame + 1, x, y);
}

inline QImage knobFilm()
{
    QImage film(KelVirCont::FILM_PITCH * 61, KelVirCont::FILM_FRAME, QImage::Format_RGB32);
    film.fill(FILM_GAP);
    for (int k = 0; k <= 60; ++k)
        for (int y = 0; y < KelVirCont::FILM_FRAME; ++y)
            for (int x = 0; x < KelVirCont::FILM_FRAME; ++x)
                film.setPixel(KelVirCont::FILM_PITCH * k + x, y, filmPixel(k, x, y));
    return film;
}

inline void writePictures()
{
    const QString folder = TestEnvironment::dataFolder() + QStringLiteral("/Resources/");
    QDir().mkpath(folder);
    auto solid = [&](const char* file, int w, int h, QRgb color) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        image.save(folder + QString::fromLatin1(file));
    };
    solid("LabelBoxL.png", 200, 18, LABEL_BOX_L);
    solid("LabelBoxR.png", 14, 18, LABEL_BOX_R);
    solid("LED_Rect0.png", 20, 12, LED_OFF);
    solid("LED_Rect1.png", 20, 12, LED_ON);
    qputenv("ZUVOV_VARNEL_RESOURCES", folder.toUtf8());
}

// The byte the edit buffer holds where nothing has been written.
constexpr char UNWRITTEN = char(0xEE);

} // namespace fixture

class ControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        fixture::writePictures();
        Declaration_Module::KnobFilmImage = fixture::knobFilm();
        Pref_Module::Pref_Control.fill(0);
        Pref_Module::Pref_Control[0] = 1;
        Pref_Module::Pref_Control[1] = 1;
        Declarations::GONOT = false;
        ModuleNew::SYNCosc = false;
        ModuleNew::SYNCenv = false;
        ModuleNew::Win_FlashEA = false;
        ModuleNew::Win_FlashSQ = false;
        Key_Piano_Module::MIDI_CH = 0;
        EditX::instance().Initialize();
        synth.connectProgram();
        build(ModuleNew::MODEL_DESKTOP);
    }

    void build(long long model)
    {
        ModuleNew::ZUVOV_MODEL = model;
        New_Fun_Module::Construct_MH();
        // The editor's panels bind their graphs and make their own controls per model.
        EditX::instance().EA->SetInitial();
        EditX::instance().SQ->SetInitial();
        auto edit = std::make_shared<MH_Program>();
        edit->Data = std::make_shared<QByteArray>(MH_Program::BLOCK_SIZE, fixture::UNWRITTEN);
        Declaration_Module::EVL_EDIT = edit;
    }

    static KelVirCont& control(int index) { return *Module_GenSupport::ParV[index]; }

    static unsigned char byteAt(int index)
    {
        return static_cast<unsigned char>(Declaration_Module::EVL_EDIT->Data->at(index));
    }
    static void setByte(int index, int value)
    {
        (*Declaration_Module::EVL_EDIT->Data)[index] = char(value);
    }

    // The value the last change wrote into the edit buffer at index, or -1 when
    // nothing was written since the last call; the byte is reset either way.
    // The instrument must have received exactly that change as the control's
    // NRPN, or nothing at all.
    static long long taken(int index)
    {
        QByteArray& data = *Declaration_Module::EVL_EDIT->Data;
        const char byte = data[index];
        data[index] = fixture::UNWRITTEN;
        const long long value = byte == fixture::UNWRITTEN ? -1 : static_cast<unsigned char>(byte);
        EXPECT_EQ(sentSinceLastCheck(),
                  value < 0 ? QList<QByteArray>() : fixture::nrpnPackets(control(index).NRPN, value))
            << "index " << index;
        return value;
    }

    // The packets sent to the instrument since the last call.
    static QList<QByteArray> sentSinceLastCheck()
    {
        QList<QByteArray> packets;
        for (const auto& p : TestEnvironment::midi().sent())
            packets << p.bytes;
        TestEnvironment::midi().clearSent();
        return packets;
    }

    SimulatedInstrument synth;
};
