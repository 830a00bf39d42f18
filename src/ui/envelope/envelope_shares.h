#pragma once

#include "project/envelope/envelope_draft.h"

/// What one kind of building part adds to the envelope.
struct EnvelopeShare {
    double area = 0;  ///< m²
    double ua = 0;    ///< W/K
    EnvelopeShare operator+(const EnvelopeShare& other) const { return {area + other.area, ua + other.ua}; }
};

/// The parts do not overlap, so their sum is the envelope.
struct EnvelopeShares {
    EnvelopeShare walls, windows, doors, roof, base, bridges, outer, total;
};

EnvelopeShares sharesOf(const EnvelopeDraft& envelope);
