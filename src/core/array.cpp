/*
 * Builds and throws the error for an index outside the bounds of a Range or Array.
 */
#include "core/array.h"

#include "core/texts.h"

RangeError::RangeError(long long index, int first, int last)
    : Error(Strings(22201).arg(index).arg(first).arg(last)) {}  // Index … is outside …

void throwRangeError(long long index, int first, int last) { throw RangeError(index, first, last); }
