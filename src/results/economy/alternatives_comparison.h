#pragma once

// The life-cycle costs of the alternatives, and how each compares with the reference alternative.

#include "project/economy/alternatives.h"

struct AlternativeResult {
    float nuvärdeh = 0, nuvärdeE = 0, nuvärdeC = 0, nuvärdet = 0;  ///< present values of the four costs
    float summakostnad = 1;                                        ///< running costs, kr a year
    float nuvärde = 1;                                             ///< their present value
    float NuvärdeTotalt = 1;                                       ///< with the investment
    // Less those of the reference alternative
    float RefkostnadDrift = 1, RefkostnadNuDrift = 1, RefkostnadInvest = 1, Refkostnad = 1;
    float PayOff = 1;  ///< years; negative where the alternative costs more both to build and to run
};
using AlternativeResults = Array<AlternativeResult, AlternativeSlots>;

/// Applies the same-value options, prices the energies and forms the present values and the comparison,
/// for all five alternatives. Throws an Error where a rate has no present value.
AlternativeResults Calc(MultiCalkyl& model);
