/*
 * Fills the built-in rating points and COP presets, and keeps the rows and columns in use of a COP
 * table unbroken. useInOrder sets the ticks without gaps, and lastRow and lastColumn rely on that
 * when they stop at the first unused one.
 */
#include "project/supply/units/heat_pump_ratings.h"

void HEATPUMP_EN_ALL_Class::SetNewPointNr(int count) {
    // A negative count gives an empty list instead of a huge size.
    points.assign(static_cast<std::size_t>(std::max(count, 0)), HEATPUMP_EN_Class{});
}

QStringList ratingListNames() { return {"IVT X15"}; }

// The index is a place in ratingListNames, so the two must be changed together. Only the points
// are replaced; the list's own name and speed control stay.
void loadRatingList(HEATPUMP_EN_ALL_Class& list, int index) {
    if (index != 0) return;
    struct Sheet {
        const char* name;
        float hertz, carrier, heat, electricity, cop;
    };
    // A speed-controlled ground-source pump, EN 14511.
    static constexpr std::array<Sheet, 10> sheet{{
        {"30Hz(B0/35)", 30, 35, -1, -1, 3.8f},
        {"60Hz(B0/35)", 60, 35, -1, -1, 4},
        {"90Hz(B0/35)", 90, 35, -1, -1, 3.8f},
        {"30Hz(B0/45)", 30, 45, -1, -1, 3},
        {"60Hz(B0/45)", 60, 45, 11.7f, 3.6f, 3.2f},
        {"90Hz(B0/45)", 90, 45, 17, -1, 3.1f},
        {"30Hz(B0/55)", 30, 55, -1, -1, 2.3f},
        {"60Hz(B0/55)", 60, 55, -1, -1, 2.6f},
        {"90Hz(B0/55)", 90, 55, -1, -1, 2.4f},
        {"20Hz(B0/45)", 20, 45, 4.5f, -1, -1},
    }};
    // The points must exist before the loop, which writes to them by index without a check.
    list.SetNewPointNr(static_cast<int>(sheet.size()));
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        HEATPUMP_EN_Class& point = list.points[i];
        point = {.HeatCarrierTemp = sheet[i].carrier,
                 .BrineTemp = 0,
                 .HeatPower = sheet[i].heat,
                 .ElectricalPower = sheet[i].electricity,
                 .COP = sheet[i].cop,
                 .PowerControlLevel = sheet[i].hertz,
                 .Name = sheet[i].name,
                 .Standard = "EN 14511"};
    }
}

// Starts at row 2, the last that is always in use. With the first two further rows ticked it gives
// 4. The bound is tested before usesRow, whose at() would throw past the end.
int CopFactorTable::lastRow() const {
    int row = alwaysUsed - 1;
    while (row + 1 < rows && usesRow(row + 1)) ++row;
    return row;
}

int CopFactorTable::lastColumn() const {
    int column = alwaysUsed - 1;
    while (column + 1 < columns && usesColumn(column + 1)) ++column;
    return column;
}

namespace {

// `index` counts from the first row or column that can be ticked. Ticking row 5 comes in as 2 and
// sets rows 3, 4 and 5; unticking row 4 comes in as 1 and clears rows 4 to 8.
template <std::size_t N>
void useInOrder(std::array<bool, N>& used, int index, bool on) {
    // The first three rows and columns arrive here as negative numbers and are passed over, as
    // they cannot be switched off.
    if (index < 0 || index >= static_cast<int>(N)) return;
    const auto at = static_cast<std::size_t>(index);
    if (on)
        for (std::size_t k = 0; k <= at; ++k) used[k] = true;
    else
        for (std::size_t k = at; k < N; ++k) used[k] = false;
}

}  // namespace

void CopFactorTable::useRow(int row, bool used) { useInOrder(rowUsed, row - alwaysUsed, used); }
void CopFactorTable::useColumn(int column, bool used) { useInOrder(columnUsed, column - alwaysUsed, used); }

QStringList copPresetNames() { return {"IVT GREENLINE 4 - 9"}; }

void applyCopPreset(CopFactorTable& table, int index) {
    // Whichever entry is chosen, the table is back to its first three rows and columns.
    table.rowUsed.fill(false);
    table.columnUsed.fill(false);
    // The ticks are already cleared at this point, so this return leaves the temperatures, factors
    // and COP as they were.
    if (index != 1) return;  // 0: the user types the table
    table.COP = 3;
    table.HeatCarrier[0] = 70, table.HeatCarrier[1] = 60, table.HeatCarrier[2] = 50;
    table.Brine[0] = -10, table.Brine[1] = 0, table.Brine[2] = 10;
    static constexpr std::array<std::array<float, 3>, 3> factors{{{1, 1, 3}, {1, 1, 2}, {1, 1, 2}}};
    using T = CopFactorTable;
    // The first three columns are set in all nine rows, with 0 from the fourth row on. Data lies
    // row by row with seven to a row, so row 2, column 1 is at 7 × 2 + 1 = 15.
    for (int row = 0; row < T::rows; ++row)
        for (int column = 0; column < T::alwaysUsed; ++column)
            table.Data[static_cast<std::size_t>(T::columns * row + column)] =
                row < 3 ? factors[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] : 0;
}
