#include "core/array.h"

RangeError::RangeError(long long index, int first, int last)
    : Error(QString("Index %1 is outside %2..%3").arg(index).arg(first).arg(last)) {}

void throwRangeError(long long index, int first, int last) { throw RangeError(index, first, last); }
