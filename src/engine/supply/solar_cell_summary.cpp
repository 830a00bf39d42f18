#include "engine/supply/solar_cell_summary.h"

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "engine/supply/solar_cells.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/project.h"

namespace {

using namespace SolarConsumer;

QString field(const QString& text) {
    if (!text.contains('\t') && !text.contains('"')) return text;
    return '"' + QString(text).replace('"', "\"\"") + '"';
}

QString sums(const SolarRow& row, int consumer) {
    QString line = formatNumber(row.YearSum(consumer), u"0.0");
    for (int month : months) line += '\t' + formatNumber(row.MonthSum(month, consumer), u"0.0");
    return line;
}

}  // namespace

QStringList solarCellSummary(const SolarCellYear& year, const SolarCellUnitYear& unit,
                             const Project& project) {
    const Primärenergi& system = project.HeatingSystem;
    QStringList lines;
    const PrimärEnergiUnits& cells = system.units.at(static_cast<std::size_t>(unit.position - 1));
    // The names of the lines are the same in every language.
    QString header = QString("Förbrukare\tÅr");
    for (int month : months) header += '\t' + field(MonthName(month));
    lines << header << QString();
    const QString demand = field(Strings(31378));  // demand
    const auto line = [&](int consumer, int text, const QString& number = {}) {
        const QString name = number.isEmpty() ? Strings(text) : Strings(text).arg(number);
        lines << field(name) + '\t' + sums(unit.delivered, consumer) + '\t' +
                     QString::number(GetPriorityOfUnit_Org(cells, system, consumer));
        if (consumer >= 0) lines << demand + '\t' + sums(year.demand, consumer);
    };
    line(AllCollected, 31379);       // Total yield
    line(Export, 31380);             // Exported electricity
    line(OwnUse, 31381);             // Total yield to the building
    line(Property, 31382);           // building electricity
    line(PropertyBasic, 31383);      // lighting, appliances, fans and extra electricity of the building
    line(Cooling, 31384);            // cooling electricity, total
    line(Heating, 31385);            // heating electricity, total
    line(Tenants, 31386);            // tenant electricity
    line(WaterCooling, 31387);       // Cooling electricity, water
    line(Fans, 31388);               // Fans
    line(PropertyLighting, 31389);   // Lighting, building
    line(TenantLighting, 31390);     // Lighting, tenants
    line(PropertyEquipment, 31391);  // Appliances, building
    line(TenantEquipment, 31392);    // Appliances, tenants
    line(PropertyExtra, 31393);      // Extra electricity, building
    line(TenantExtra, 31394);        // Extra electricity, tenants
    line(AirCooling, 31395);         // Cooling electricity, air
    line(WaterCooling, 31387);       // Cooling electricity, water
    line(Fans, 31388);               // Fans
    for (int k = 1; k <= system.UnitNr(); ++k) {
        const QString number = QString::number(k);
        line(RadiatorsOf + k, 31396, number);    // Heating unit, radiators
        line(VentilationOf + k, 31397, number);  // Heating unit, ventilation
        line(HotWaterOf + k, 31398, number);     // Heating unit, hot water
    }
    return lines;
}

QString solarCellSummaryPath() { return resolvePath(documentsFolder(), "qh5_collectedsol.txt"); }

void writeSolarCellSummary(const QString& path, const SolarCellYear& year, const Project& project) {
    for (const SolarCellUnitYear& unit : year.units) writeLines(path, solarCellSummary(year, unit, project));
}
