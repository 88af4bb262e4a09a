/*
 * Gives the shared message list its storage; it starts out empty.
 */
#include "core/base/SysexCollection.h"

namespace ZOR_FileL_Module {

QList<QByteArray> SysexCol;

} // namespace ZOR_FileL_Module
