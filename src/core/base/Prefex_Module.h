#pragma once

#include <QString>

namespace Prefex_Module {

// The instrument name of dialog titles and questions.
inline QString SYNTH_NAME()
{
    return QStringLiteral("Zuvov");
}

} // namespace Prefex_Module
