/*
 * Picks file names by the model that App::FilesModel() reports and holds the shared panel colour
 * and knob film image. The model is asked for at each call, nothing is cached, and the general
 * settings name alone does not depend on it.
 */
#include "core/app/Declaration_Module.h"

#include "core/app/App.h"
#include "core/base/Model.h"

namespace Declaration_Module {

QColor PanelColor(0x2A, 0x2C, 0x30);
QImage KnobFilmImage;

QString INI_File_Name()
{
    return QStringLiteral("zizadeze.ini");
}

QString Data_File_Name()
{
    switch (App::FilesModel()) {
    case ModuleNew::MODEL_DESKTOP:
        return QStringLiteral("zuvovsa_dsk.dat");
    case ModuleNew::MODEL_KEYBOARD:
        return QStringLiteral("zuvovsa_kbd.dat");
    case ModuleNew::MODEL_X4:
        return QStringLiteral("zuvovsa_x4.dat");
    // A model outside the three gives an empty name, so joining it to a folder yields just the
    // folder's path.
    default:
        return QString();
    }
}

QString MIDI_File_Name()
{
    switch (App::FilesModel()) {
    case ModuleNew::MODEL_DESKTOP:
        return QStringLiteral("deviridad.ini");
    case ModuleNew::MODEL_KEYBOARD:
        return QStringLiteral("deviridadk.ini");
    case ModuleNew::MODEL_X4:
        return QStringLiteral("deviridadx.ini");
    default:
        return QString();
    }
}

QString PREF_File_Name()
{
    switch (App::FilesModel()) {
    case ModuleNew::MODEL_DESKTOP:
    case ModuleNew::MODEL_KEYBOARD:
    case ModuleNew::MODEL_X4:
        return QStringLiteral("zuvprf.ini");
    default:
        return QString();
    }
}

} // namespace Declaration_Module
