#include "core/texts.h"

QString Strings(int number) { return QString("<%1>").arg(number); }
