// The binary record of a horizon.

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "core/rounding.h"
#include "project/envelope/horizon/horizon.h"

namespace {

/// The record has the morning side before the evening side, as the facades do.
constexpr Direction storedDirections[] = {Direction::Horizontal, Direction::South, Direction::East,
                                          Direction::West, Direction::North};

// One body serves reading and writing, with Filer deciding the direction, so the two cannot drift
// apart. The filed number is the index of the last part, not the count: a base part and two
// obstacles file as 2, and reading 2 makes three parts.
template <class Filer>
void partFields(Filer& file, Filed<Filer, ShadingFactor> horizon) {
    auto NrOfPoint = static_cast<float>(horizon.NrOfPart());
    // The bound must come before the resize, which relies on the number: 0 leaves the base part
    // alone and maxParts - 1 gives maxParts parts.
    file.bounded(NrOfPoint, 0, ShadingFactor::maxParts - 1, "number of horizon parts");
    if constexpr (Filer::reading) horizon.Parts.resize(roundToInt(NrOfPoint) + 1);
    for (auto& part : horizon.Parts)
        file(part.nr, part.Name, part.AngleLow, part.AngleHigh, part.TopAngleLow, part.TopAngleHigh,
             part.BottomAngleLow, part.BottomAngleHigh, part.OpacBottomAngleLow, part.OpacBottomAngleHigh,
             part.OpacTopAngleLow, part.OpacTopAngleHigh);
}

// The stored table has an unused kind of radiation first, and an unused direction last.
template <class Filer>
void factorFields(Filer& file, Filed<Filer, ShadingFactor> horizon) {
    constexpr int perDirection = YearPeriods::size + TempClasses::size;
    // This stretch is as long as the block of one kind in the loop: each direction and the unused
    // one, with periods before classes. A change of either must reach both, or all later fields
    // shift.
    file.spare((Directions::size + 1) * perDirection, 1.0f);
    for (Radiation kind : radiationKinds) {
        for (Direction direction : storedDirections) {
            for (YearPeriod period : yearPeriods) file(horizon.Factors(kind, direction, period));
            for (int c : tempClasses) file(horizon.ClassFactors(kind, direction, c));
        }
        file.spare(perDirection, 1.0f);
    }
}

template <class Filer>
void counterFields(Filer& file, Filed<Filer, ShadingFactor> horizon) {
    // The 2 stands for the total and the shade counter of each period. Unlike the factors, the
    // counters have no unused direction after each kind.
    file.spare(Directions::size * YearPeriods::size * 2, 0.0f);
    for (Radiation kind : radiationKinds)
        for (Direction direction : storedDirections)
            for (YearPeriod period : yearPeriods)
                file(horizon.TotalCounter(kind, direction, period),
                     horizon.ShadeCounter(kind, direction, period));
}

// The overloads let one field list name the map in both directions: writing takes the const view,
// while reading goes through edit() to get a map it can change.
const SkyViewMap& skyOf(const ShadingFactor& horizon) { return horizon.SkyView; }
SkyViewMap& skyOf(ShadingFactor& horizon) { return horizon.SkyView.edit(); }

// The order of these calls is the file layout. Moving, adding or dropping one makes horizons
// already saved unreadable.
template <class Filer>
void fields(Filer& file, Filed<Filer, ShadingFactor> horizon) {
    file(horizon.Name);
    file.template spare<std::int16_t>();
    file(horizon.DLL);
    partFields(file, horizon);
    fileFlags(file, horizon.Manual);
    file(horizon.WorkingMode);
    fileFlags(file, horizon.Actual, horizon.EditData);
    factorFields(file, horizon);
    counterFields(file, horizon);
    file(skyOf(horizon), horizon.Lattitude, horizon.LattitudeDeg, horizon.Decl1, horizon.Decl2,
         horizon.Decla);
}

}  // namespace

void write(BinaryWriter& file, const ShadingFactor& horizon) { fields(file, horizon); }
void read(BinaryReader& file, ShadingFactor& horizon) { fields(file, horizon); }
