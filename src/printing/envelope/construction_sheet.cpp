/*
 * Prints the building's envelope data on a single page at fixed positions. The headings come
 * first, then a table with five values to a row, then two blocks side by side below it, and last a
 * box on solar protection when a facade has shaded windows. Both the table and the blocks go
 * through PrintValueRow, where a row number gives the height and a ValueKind how the number is
 * shown. Row numbers and centimetre positions are set by hand, so moving one part means checking
 * the others against it.
 */
#include "printing/envelope/construction_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "printing/pages/value_row.h"
#include "project/envelope/building.h"

namespace {

constexpr double shadingTop = 23.3;  ///< cm; below both blocks, so that it covers none of their rows

const CellStyle framed{.size = 12};
/// The units stand as the sheet has always printed them, in every language.
const QString uValueUnit = "[W/°C·m²]";
const CellStyle heading{.size = 12, .bold = true, .frame = Frame::None};

// The values share the stretch from 7 to 18 cm, which is 2.2 cm for each of five. The column
// headings in printHeadings are placed by hand to match, so change them together.
ValueRowLayout envelopeRow(ValueKind kind) {
    return {.kind = kind, .xValues = 7, .xEnd = 18, .label = framed, .value = {.size = 12}};
}

// A block row holds one value in a column 2 cm wide, at 7 to 9 cm on the left or 16 to 18 cm on
// the right. The left one begins where the envelope table's values begin.
ValueRowLayout blockRow(bool rightHalf, ValueKind kind = ValueKind::NonNegative, double valueSize = 12) {
    return {.kind = kind,
            .rightHalf = rightHalf,
            .xValues = rightHalf ? 16.0 : 7.0,
            .xEnd = rightHalf ? 18.0 : 9.0,
            .label = framed,
            .value = {.size = valueSize}};
}

/// One value for each facade and one for the roof.
template <class Value>
QList<float> perSurface(Value value, float roof) {
    // The order of `facades` decides which column a value lands in, and the roof is last. It has
    // to agree with the heading order South, East, West, North, Roof, since nothing in a row names
    // its surface.
    QList<float> values;
    for (Facade facade : facades) values << value(facade);
    return values << roof;
}

void printHeadings(const Page& page) {
    page.PrintCell(Strings(2495), {}, {1.5, 6.5, 4, 0.6}, heading);  // Envelope
    const QList<std::pair<double, int>> columns{{7, 620}, {9.25, 618}, {11.45, 619}, {13.6, 617}};
    for (auto [x, text] : columns) {  // South, East, West, North
        page.PrintCell(Strings(text), {}, {x, 6.3, 4, 0.6}, heading);
        page.PrintCell(Strings(2496), {}, {x, 6.7, 4, 0.6}, heading);  // Facade
    }
    page.PrintCell(Strings(1858), {}, {15.75, 6.7, 4, 0.6}, heading);  // Roof
}

void printEnvelope(const Page& page, const Building& building) {
    const Walls& walls = building.walls;
    const Windows& windows = building.windows;
    const Roof& roof = building.Bv_Roof;
    const SolarProtection& shading = building.shading;
    // These helpers turn a pointer to a member into a function of the facade, so that a table line
    // only names its field. `member` is captured by copy because it is a parameter of the outer
    // lambda and is gone by the time the inner one runs.
    const auto wall = [&](auto member) { return [&, member](Facade f) { return walls.Bv_Wall(f).*member; }; };
    const auto window = [&](auto member) {
        return [&, member](Facade f) { return windows.Bv_Window(f).*member; };
    };
    // Two steps lead to the value: `points` picks the setting and `point` its winter or summer
    // half. The roof's shade is read in the same way.
    const auto shade = [&](auto points, auto point) {
        return perSurface([&](Facade f) { return (shading.facade(f).*points).*point; },
                          (shading.roof.*points).*point);
    };
    using enum ValueKind;
    struct Line {
        int label;
        QList<float> values;
        QString unit;
        ValueKind kind = NonNegative;
    };
    // The position in this list is the row on the page. The 17 lines fill rows 1 to 17 and
    // printBuilding starts at 19, so a second added line would land on the heated floor area.
    // Doors have no roof value and pass -1 there, which lies outside the non-negative kind. The
    // curtains have one flag for the whole building, repeated in all five columns.
    const QList<Line> lines{
        {1866, perSurface(wall(&Wall::area), roof.area), "[m²]"},                            // Area
        {1945, perSurface(wall(&Wall::heaviness), roof.heaviness), "[-]", HeavinessByLoss},  // Thermal mass
        {2498, perSurface(wall(&Wall::uValue), roof.uValue), uValueUnit},                    // U-value
        {2500, perSurface(window(&Window::area), roof.windows.area), "[m²]"},                // Window area
        {2501, perSurface(window(&Window::glassShare), roof.windows.glassShare), "[%]"},
        {2502, perSurface(window(&Window::solarFactor), roof.windows.solarFactor), "-"},
        {2503, perSurface(window(&Window::uValue), roof.windows.uValue), uValueUnit},
        // The roof windows' own flag is the one that the solar gains use.
        {2504, perSurface([&](Facade f) { return float(windows.Bl_Avskuggning(f)); }, roof.windowsShaded),
         "-", YesNo},
        {2505, QList<float>(5, windows.Lv_InternalShade), "-", YesNo},  // Curtains
        {4325, shade(&MovableShade::Bv_ShadeFaktorDiff, &ShadePoints::winter), "[-]"},
        {4326, shade(&MovableShade::Bv_ShadeFaktorDir, &ShadePoints::winter), "[-]"},
        // A temperature below zero is a temperature; only the unset −99 stays blank.
        {4327, shade(&MovableShade::Bv_ShadeOnTemp, &ShadePoints::winter), "[°C]", Temperature},
        {4328, shade(&MovableShade::Bv_ShadeOnTemp, &ShadePoints::summer), "[°C]", Temperature},
        {4323, shade(&MovableShade::Bv_ShadeFaktorDiff, &ShadePoints::summer), "[-]"},
        {4324, shade(&MovableShade::Bv_ShadeFaktorDir, &ShadePoints::summer), "[-]"},
        {2506, perSurface([&](Facade f) { return building.doors.Bv_PortArea(f); }, -1), "[m²]"},  // Doors
        {2507, perSurface([&](Facade f) { return building.doors.Bv_PortUVal(f); }, -1), uValueUnit},
    };
    for (int row = 0; row < lines.size(); ++row)
        PrintValueRow(page, row + 1, Strings(lines[row].label), lines[row].values, lines[row].unit,
                      envelopeRow(lines[row].kind));
}

// Fills the left half, rows 19 to 24, below the envelope table.
void printBuilding(const Page& page, const Building& building) {
    const float area = building.Bv_Totalyta;
    const auto row = [&](double grid, int label, float value, const QString& unit) {
        PrintValueRow(page, grid, Strings(label), {value}, unit, blockRow(false));
    };
    row(19, 2508, area, "[m²]");                                                          // Heated floor area
    row(20, 2509, building.Bv_VOLYM, "[m³]");                                             // Volume
    // The room height is volume over floor area: 300 m³ on 120 m² gives 2.5 m. With an area of
    // zero there is no division; -1 and the unit [?] are passed instead.
    row(21, 2511, area == 0 ? -1 : building.Bv_VOLYM / area, area == 0 ? "[?]" : "[m]");  // Room height
    PrintValueRow(page, 22, Strings(1845), {building.Omgivning.ByggnadsVinkel}, "[°]",
                  blockRow(false, ValueKind::Number));       // Orientation: a turn to the west is negative
    row(23, 2513, building.Bv_Floor.aboveGround, "[st]");    // Storeys
    row(24, 2515, building.Bv_Floor.areaPerStorey, "[m²]");  // Floor area per storey
}

// Fills the right half beside printBuilding. Rows 20 to 22 hold the slab and 24 to 26 the internal
// mass and the leakage; row 23 stays empty between them.
void printGroundAndAir(const Page& page, const Building& building) {
    page.PrintCell(Strings(1904), {}, {11, 17.8, 4, 0.6}, heading);  // Slab on ground
    const auto row = [&](double grid, int label, float value, const QString& unit,
                         ValueKind kind = ValueKind::NonNegative, double size = 12) {
        PrintValueRow(page, grid, Strings(label), {value}, unit, blockRow(true, kind, size));
    };
    row(20, 2490, building.Bv_Base.area, "[m²]");
    row(21, 2498, building.Bv_Base.uValue, uValueUnit);
    // Frost under the slab is a temperature too, and is printed as the shading temperatures are.
    row(22, 2516, building.Bv_Base.groundTemp, "[°C]", ValueKind::Temperature);
    // This heaviness is classed by storage, while the envelope's row uses HeavinessByLoss, so the
    // two kinds are not interchangeable.
    row(24, 2517, building.Lv_MaxStoreEffekt, "[-]", ValueKind::HeavinessByStorage, 10);
    row(25, 2518, building.leakage.Bv_Leaking, "[oms/tim]");
    row(26, 2520, building.leakage.Bv_Leakfakt, "[-]");
}

// True only when all three pairs hold exactly these values. A single changed setting, such as one
// switching temperature of 20, makes the sheet print the details. Exact comparison works here
// because whole numbers of this size are exact as floats.
bool neutral(const MovableShade& shade) {
    return shade.Bv_ShadeOnTemp == ShadePoints{-99, -99} && shade.Bv_ShadeFaktorDiff == ShadePoints{1, 1} &&
           shade.Bv_ShadeFaktorDir == ShadePoints{1, 0};
}

/// The movable protection of the first facade, which stands for all.
void printShadingDetails(const Page& page, const Building& building) {
    const double top = shadingTop;
    page.PrintLabelBoxFilled({}, {1.5, top, 18, 1}, framed);
    // South is read even when the shaded windows that brought the box onto the page are on another
    // facade.
    const MovableShade& shade = building.shading.facade(Facade::South);
    if (neutral(shade)) {
        page.PrintCell(Strings(2529), {}, {1.5, top + 0.1, 20, 0.6},
                       {.size = 10, .frame = Frame::None});  // Solar protection without settings
        return;
    }
    const auto number = [](float value) { return numberText(value); };
    const CellStyle small{.size = 8, .frame = Frame::None};
    const auto cell = [&](const QString& text, double x, double y, double width) {
        // `y` counts from the top of the box, so the whole text moves with shadingTop.
        page.PrintCell(text, {}, {x, top + y, width, 0.6}, small, {.size = 10});
    };
    cell(Strings(2521), 1.5, 0.1, 6);
    cell(Strings(2522) + number(shade.Bv_ShadeOnTemp.winter) + "°C", 7.5, 0.1, 4);
    cell(Strings(2523) + number(shade.Bv_ShadeOnTemp.summer) + "°C", 11.5, 0.1, 4);
    cell(Strings(2524), 1.5, 0.6, 6);
    // The four factors stand 3 cm apart from 7.5 cm, and the last ends at 19.5 cm, the right edge
    // of a box 18 cm wide from 1.5 cm.
    cell(Strings(2525) + number(shade.Bv_ShadeFaktorDiff.winter), 7.5, 0.6, 3);
    cell(Strings(2526) + number(shade.Bv_ShadeFaktorDiff.summer), 10.5, 0.6, 3);
    cell(Strings(2527) + number(shade.Bv_ShadeFaktorDir.winter), 13.5, 0.6, 3);
    cell(Strings(2528) + number(shade.Bv_ShadeFaktorDir.summer), 16.5, 0.6, 3);
}

}  // namespace

void PrintConstructionSheet(PrintJob& job, const Building& building) {
    // Drawn in one go, with nothing to wait for between its blocks.
    const Page page = job.newPage({Strings(821)});  // Construction
    printHeadings(page);
    printEnvelope(page, building);
    printBuilding(page, building);
    printGroundAndAir(page, building);
    // One shaded facade is enough for the box. The roof windows' own flag is not consulted here,
    // though it is printed in the table.
    if (std::ranges::any_of(building.windows.Bl_Avskuggning, std::identity()))
        printShadingDetails(page, building);
}
