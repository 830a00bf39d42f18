/*
 * Fills a copy of the project from one column of a building sheet, through a reader that remembers
 * the first cell it cannot take. After that fault its further number reads give 0, so the
 * assignments run straight through and one check behind them returns either the fault or goes on
 * to the climate site. The site is matched last, by text. The caller's project is const and stays
 * as it was.
 */
#include "exchange/spreadsheet_import.h"

#include <cmath>

#include "climate/sites.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "exchange/workbook_reader.h"
#include "project/project.h"

namespace {

struct ColumnReader {
    const ReadSheet& sheet;
    int column;
    std::optional<ImportFault> fault;

    QString cell(int row) const { return cellReference(row, column); }

    // An empty cell counts as 0. The bound of 1e30 keeps the narrowing to float in range, since a
    // float ends near 3.4e38.
    float number(int row) {
        if (fault) return 0;
        const CellValue value = sheet.at(row, column);
        if (std::holds_alternative<std::monostate>(value)) return 0;
        const auto read = sheet.number(row, column);
        if (!read || !std::isfinite(*read) || std::abs(*read) > 1e30) {
            fault = ImportFault{cell(row), Strings(23209)};  // not a number
            return 0;
        }
        return static_cast<float>(*read);
    }

    /// A heaviness code 1, 2 or 3 as the factor that the envelope dialogs store.
    float heaviness(int row) {
        const float code = number(row);
        if (fault) return 0;
        // So 2.5 becomes 2 and gives 0.02, while 0.5 becomes 0 and is refused, as is an empty
        // cell, which reads as 0.
        const double rounded = std::nearbyint(code);  // halves to the even code
        if (rounded == 1) return 0.05F;
        if (rounded == 2) return 0.02F;
        if (rounded == 3) return 0.0075F;
        fault = ImportFault{cell(row), Strings(23210)};  // heaviness 1, 2 or 3
        return 0;
    }
};

}  // namespace

ImportVariant importVariant(int index) {
    static const std::array<ImportVariant, importVariantCount> variants{
        {{"Original", 'F'}, {"Tuning values", 'G'}, {"BBR 22", 'H'}, {"BBR 19", 'I'}}};
    // at() throws std::out_of_range for an index outside 0 to 3.
    return variants.at(index);
}

std::variant<Project, ImportFault> importBuilding(const ReadWorkbook& workbook, QChar column,
                                                  const Project& project) {
    const ReadSheet* sheet = workbook.sheet(importedSheetName);
    if (!sheet) return ImportFault{importedSheetName, Strings(23212)};  // no such sheet
    // Column numbers start at 1 for 'A', so 'F' gives 70 - 65 + 1 = 6.
    ColumnReader read{*sheet, column.unicode() - 'A' + 1, {}};

    Project p = project;
    Building& b = p.building;
    b.Bv_Totalyta = read.number(4);
    b.Bv_VOLYM = read.number(6);
    b.Bl_VolChange = true;
    const float storeys = read.number(7);
    // A fault already found is kept, because its read also gave 0 and would otherwise be reported
    // as missing storeys. The division below is skipped on a fault, so it never divides by zero.
    if (!read.fault && storeys == 0) read.fault = ImportFault{read.cell(7), Strings(23211)};  // no storeys
    if (!read.fault) b.Bv_Floor.areaPerStorey = b.Bv_Totalyta / storeys;
    b.Bv_Floor.activeDepth = read.number(4);
    b.Bv_Floor.belowGround = read.number(4);
    b.Bv_Floor.aboveGround = storeys;
    b.Bv_NrFloor = false;
    b.leakage.Bv_Leaking = read.number(8);
    b.leakage.Bv_Leaking2 = read.number(9);
    b.walls.Bl_Wall = {FacadeInputMode::PerFacade, FacadeInputMode::PerFacade, FacadeInputMode::PerFacade};
    b.windows.Bl_Window = {FacadeInputMode::PerFacade, FacadeInputMode::PerFacade,
                           FacadeInputMode::PerFacade};
    // Each quantity takes four consecutive rows in facade order: f = 2 reads its wall area from
    // row 16, heaviness from 24 and U-value from 20. The order of the reads decides which of
    // several bad cells is reported.
    for (int f = 0; f < 4; ++f) {
        Wall& wall = b.walls.Bv_Wall(static_cast<Facade>(f));
        wall.area = read.number(14 + f);
        wall.heaviness = read.heaviness(22 + f);
        wall.uValue = read.number(18 + f);
        Window& window = b.windows.Bv_Window(static_cast<Facade>(f));
        window.area = read.number(27 + f);
        window.glassShare = read.number(31 + f);
        window.uValue = read.number(35 + f);
        window.solarFactor = read.number(39 + f) / 100;  // the sheet gives it in per cent
    }
    Roof& roof = b.Bv_Roof;
    roof.area = read.number(72);
    roof.heaviness = read.heaviness(74);
    roof.uValue = read.number(73);
    roof.windows.area = read.number(75);
    roof.windows.glassShare = read.number(76);
    roof.windows.solarFactor = read.number(78);
    roof.windows.uValue = read.number(77);
    roof.windowsShaded = false;
    roof.windowCurtains = 0;
    BaseSlab& base = b.Bv_Base;
    base.area = read.number(87);
    base.activeDepth = -999;
    base.uValue = read.number(88);
    base.groundTemp = read.number(89);
    b.Bv_BaseFloor_AirInfluence = 0;
    GroundSlab_Class& slab = p.groundConstructions.Base.GroundSlab;
    slab.Area = base.area;
    slab.Uval = base.uValue;
    slab.GroundTemp = base.groundTemp;
    slab.AirInfluence = 0;
    // Until here p may hold zeros from refused reads, so it must not be returned before this
    // check.
    if (read.fault) return *read.fault;

    // The first Sveby site whose name holds the text as it stands, in any case. An empty cell names no site.
    const QString site = sheet->text(99, read.column).toLower();
    bool found = false;
    // contains() is true for an empty text, so without this test an empty cell would pick the
    // first site of the list.
    if (!site.isEmpty())
        for (int number : svebySites)
            if (svebySiteName(number, SvebyGeneration::NormalYear).toLower().contains(site)) {
                p.site.climate = svebyIdentity(number, SvebyGeneration::NormalYear);
                found = true;
                break;
            }
    // Without a match a Sveby site keeps its number but moves to the normal-year data; any other
    // climate stays.
    if (!found && p.site.climate.isSveby())
        p.site.climate = svebyIdentity(p.site.climate.SVEBY16, SvebyGeneration::NormalYear);
    return p;
}
