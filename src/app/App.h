#pragma once
// The application object's module-level operations.

#include <QString>

namespace App {

// The model's folder name inside the user's preferences folder.
QString PREF_FOLDER();

} // namespace App
