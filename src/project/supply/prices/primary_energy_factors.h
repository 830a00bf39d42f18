#pragma once

#include "core/array.h"
#include "core/stored_flag.h"

class BinaryReader;
class BinaryWriter;

/// Primary energy per bought electricity in BBR 25.
inline constexpr float standardElectricityFactor = 1.6f;
/// Primary energy per bought district cooling in BBR 25. All other carriers have 1.
inline constexpr float standardDistrictCoolingFactor = 0.4f;

/// A project's own weights for bought energy, in place of those of the building rules.
struct PE_Faktorer_Class {
    using Factors = Array<float, Range<1, 30>>;

    /// 1: the rules' factors apply, not TAL. The file's number stays, so that a file is written back as it
    /// was read; the rule report tells of own factors only at 0.
    StoredSwitch UseStandard = true;
    /// Primary energy per bought energy, by carrier: 1 electricity, 2 district heating, 3 district cooling,
    /// 4 biofuel, 5 oil, 6 gas, 7 to 22 single fuels. The rest are only stored.
    /// A project's own factors start at 1 for every carrier but electricity, district cooling too.
    Factors TAL = [] {
        Factors factors = Factors::filledWith(1);
        factors(1) = standardElectricityFactor;
        return factors;
    }();
    bool operator==(const PE_Faktorer_Class&) const = default;
};

/// Files up to version 201614 have no such block: nothing is written, and reading gives the defaults.
void write(BinaryWriter& file, const PE_Faktorer_Class& factors);
void read(BinaryReader& file, PE_Faktorer_Class& factors);
