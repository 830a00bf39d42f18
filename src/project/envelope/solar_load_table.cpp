/*
 * Holds the built-in day shares of the solar heat and copies them into a SolarLoadTable, along
 * with the storage factors between days. A new table is filled by its constructor through
 * InitSolarLoadTable, and the same function resets one already in use. It overwrites just those
 * two arrays, so the values derived by a run stay until they are replaced elsewhere.
 */
#include "project/envelope/solar_load_table.h"

#include <optional>

namespace {

// One line of the built-in table: the share in % at the latitudes 0°, 10° and so on to 90°, for
// one surface, season and storage class. `only` limits the row to one kind of radiation; when
// empty, the row serves direct and diffuse alike.
struct BuiltInRow {
    SolarSurface surface;
    Season season;
    StorageClass storage;
    std::optional<Radiation> only;
    Array<std::int16_t, LatitudeColumns> dayShare;
};

using enum SolarSurface;
using enum Season;
using enum StorageClass;
// Default-constructed and therefore empty, which is what marks a row as valid for either kind of
// radiation.
constexpr std::optional<Radiation> both;
constexpr Radiation direct = Radiation::Direct;
constexpr Radiation diffuse = Radiation::Diffuse;

// Each combination of surface, season and storage class listed here has either one row for both
// kinds of radiation or a pair, one direct and one diffuse. No cell is thus written twice, and the
// order of the rows does not matter. When splitting a row, replace it with the pair; a leftover
// `both` row would compete with them, and the later one would win. As an example of reading, East,
// Summer, None at 60° is the seventh figure, 50 %.
constexpr BuiltInRow builtInRows[] = {
    {South, Summer, None, both, {97, 97, 97, 97, 96, 96, 95, 95, 94, 93}},
    {South, Summer, Light, both, {97, 97, 97, 97, 96, 96, 95, 95, 94, 93}},
    {South, Summer, Normal, direct, {88, 87, 87, 87, 87, 86, 86, 86, 85, 85}},
    {South, Summer, Normal, diffuse, {75, 74, 73, 72, 70, 68, 65, 58, 49, 40}},
    {South, Summer, Heavy, direct, {64, 63, 63, 62, 62, 61, 63, 62, 61, 60}},
    {South, Summer, Heavy, diffuse, {64, 63, 63, 62, 62, 61, 57, 52, 45, 38}},
    {South, Winter, None, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {South, Winter, Light, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {South, Winter, Normal, both, {85, 86, 87, 88, 89, 93, 100, 100, 100, 100}},
    {South, Winter, Heavy, both, {68, 69, 70, 71, 72, 76, 85, 95, 100, 100}},
    {East, Summer, None, both, {76, 73, 70, 66, 62, 57, 50, 42, 33, 24}},
    {East, Summer, Light, both, {90, 89, 88, 86, 83, 80, 75, 67, 58, 49}},
    {East, Summer, Normal, both, {84, 83, 83, 81, 79, 77, 73, 66, 59, 52}},
    {East, Summer, Heavy, both, {78, 77, 77, 76, 75, 73, 70, 65, 60, 55}},
    {East, Winter, None, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {East, Winter, Light, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {East, Winter, Normal, direct, {84, 83, 83, 81, 79, 77, 73, 66, 59, 52}},
    {East, Winter, Normal, diffuse, {84, 83, 83, 81, 79, 83, 100, 100, 100, 100}},
    {East, Winter, Heavy, direct, {78, 77, 77, 76, 75, 73, 70, 65, 60, 55}},
    {East, Winter, Heavy, diffuse, {78, 77, 77, 76, 75, 73, 100, 100, 100, 100}},
    {West, Summer, None, both, {100, 99, 98, 96, 94, 89, 83, 72, 61, 49}},
    {West, Summer, Light, both, {77, 76, 74, 71, 65, 54, 49, 42, 34, 26}},
    {West, Summer, Normal, both, {57, 56, 54, 52, 49, 46, 41, 35, 29, 22}},
    {West, Summer, Heavy, both, {46, 45, 44, 42, 40, 37, 33, 28, 23, 17}},
    {West, Winter, None, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {West, Winter, Light, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {West, Winter, Normal, direct, {57, 56, 54, 52, 49, 46, 41, 35, 29, 22}},
    {West, Winter, Normal, diffuse, {75, 76, 77, 78, 79, 83, 100, 100, 100, 100}},
    {West, Winter, Heavy, direct, {46, 45, 44, 42, 40, 37, 33, 28, 23, 17}},
    {West, Winter, Heavy, diffuse, {65, 66, 66, 67, 68, 68, 100, 100, 100, 100}},
    {North, Summer, None, direct, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {North, Summer, None, diffuse, {93, 92, 90, 88, 86, 83, 78, 67, 54, 41}},
    {North, Summer, Light, direct, {0, 0, 25, 30, 35, 26, 17, 9, 6, 5}},
    {North, Summer, Light, diffuse, {84, 83, 82, 80, 78, 76, 72, 63, 52, 41}},
    {North, Summer, Normal, direct, {0, 11, 25, 27, 29, 24, 19, 13, 10, 9}},
    {North, Summer, Normal, diffuse, {75, 74, 73, 72, 70, 68, 65, 58, 49, 40}},
    {North, Summer, Heavy, direct, {0, 21, 24, 24, 23, 22, 20, 16, 14, 13}},
    {North, Summer, Heavy, diffuse, {65, 64, 63, 63, 61, 60, 57, 52, 45, 38}},
    {North, Winter, None, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {North, Winter, Light, both, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {North, Winter, Normal, direct, {0, 11, 25, 27, 29, 24, 19, 13, 10, 9}},
    {North, Winter, Normal, diffuse, {75, 76, 77, 78, 79, 83, 100, 100, 100, 100}},
    {North, Winter, Heavy, direct, {0, 21, 24, 24, 23, 22, 20, 16, 14, 13}},
    {North, Winter, Heavy, diffuse, {65, 66, 66, 67, 68, 68, 100, 100, 100, 100}},
    {Horizontal, Summer, None, both, {93, 92, 90, 88, 86, 83, 78, 67, 54, 41}},
    {Horizontal, Summer, Light, both, {84, 83, 82, 80, 78, 76, 72, 63, 52, 41}},
    {Horizontal, Summer, Normal, both, {75, 74, 73, 72, 70, 68, 65, 58, 49, 40}},
    {Horizontal, Summer, Heavy, both, {65, 64, 63, 63, 61, 60, 57, 52, 45, 38}},
    {Horizontal, Winter, None, both, {93, 94, 95, 97, 100, 100, 100, 100, 100, 100}},
    {Horizontal, Winter, Light, both, {84, 86, 87, 88, 89, 93, 96, 100, 100, 100}},
    {Horizontal, Winter, Normal, both, {75, 76, 77, 78, 79, 83, 100, 100, 100, 100}},
    {Horizontal, Winter, Heavy, both, {65, 66, 66, 67, 68, 68, 100, 100, 100, 100}},
};

// Copies one row into the cells of a single kind of radiation. The row and the table share the
// index LatitudeColumns, so column 6 is 60° in both.
void SetSolarLoadTableRow(SolarLoadTable& table, Radiation radiation, const BuiltInRow& row) {
    for (int column : LatitudeColumns{})
        table.Pv_SolLastFlyttningFacLat(radiation, row.surface, row.season, row.storage, column) =
            row.dayShare(column);
}

}  // namespace

// The member initialisers run before this body, so Pv_SolLastFlyttning already has its default
// values, and the call leaves them alone.
SolarLoadTable::SolarLoadTable() { InitSolarLoadTable(*this); }

void InitSolarLoadTable(SolarLoadTable& table) {
    // A row without a limit is stored once for each kind of radiation, a limited one just for its
    // own. {South, Summer, Normal, direct} therefore leaves the diffuse cells to the row after it.
    // The surface Unused has no row, so its day shares are not touched, even on a reset.
    for (const BuiltInRow& row : builtInRows)
        for (Radiation radiation : radiationKinds)
            if (!row.only || row.only == radiation) SetSolarLoadTableRow(table, radiation, row);

    // The figures follow the order of StorageClass: none for None and Light, 0.1 for Normal and
    // 0.5 for Heavy. A class inserted in the enum needs its figure at the same place here.
    constexpr Array<float, StorageClasses> storageFactor{0, 0, 0.1F, 0.5F};
    // The factor depends on the storage class alone, so every surface gets the same one, including
    // Unused, which the range SolarSurfaces contains.
    for (StorageClass storage : StorageClasses{})
        for (SolarSurface surface : SolarSurfaces{})
            table.Kv_SolarStorageFactor(storage, surface) = storageFactor(storage);
}
