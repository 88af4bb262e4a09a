#pragma once

#include <QByteArray>
#include <QList>

namespace ZOR_Format { extern QList<QByteArray> Q_BANK_Q; void Format_Program_Bank(long long bank, bool reset); }
