#pragma once
// The messages of the last split system-exclusive file: the program model's
// .syx reader splits a file into them and the file layer keeps them.

#include <QByteArray>
#include <QList>

namespace ZOR_FileL_Module {

// The messages of the last split system-exclusive file, each F0 ... F7, in file order.
extern QList<QByteArray> SysexCol;

} // namespace ZOR_FileL_Module
