#pragma once
// The pictures of the Resources folder, one file each.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace Pictures {

struct Picture {
    QString file;
    std::function<QImage()> draw;
};

// Every picture with its file name.
const QList<Picture>& All();

// Writes every picture into the folder; the names of those that failed go to errors.
bool WriteAll(const QString& folder, QStringList& errors);

} // namespace Pictures
