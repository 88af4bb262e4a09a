#pragma once
// Where the program keeps its files.
//
// ZUVOV_VARNEL_HOME, when set, names one folder that stands for both the
// executable's folder and the user's preferences folder, so that tests and a
// second copy of the program never touch the user's files.

#include <QString>

namespace NewRejModule {

// "/".
QString FILE_SEP();
// The folder of the settings files, ending in "/": the executable's folder, or
// the per-user configuration folder when the executable's folder cannot be written.
QString app_App_Path();
// The user's preferences folder, ending in "/".
QString app_Pref_Path();
// The program's own folder inside the preferences folder (per model), ending in "/".
QString PREFER_FOLDER();

} // namespace NewRejModule
