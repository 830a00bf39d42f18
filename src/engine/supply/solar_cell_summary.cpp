#include "engine/supply/solar_cell_summary.h"

#include "core/calendar.h"
#include "core/number_format.h"
#include "engine/supply/solar_cells.h"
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

QStringList solarCellSummary(const SolarCellYear& year, const Project& project) {
    const Primärenergi& system = project.HeatingSystem;
    QStringList lines;
    for (const SolarCellUnitYear& unit : year.units) {
        const PrimärEnergiUnits& cells = system.units.at(static_cast<std::size_t>(unit.position - 1));
        QString header = "Förbrukare\tÅr";
        for (int month : months) header += '\t' + field(MonthName(month));
        lines << header << QString();
        const auto line = [&](int consumer, const QString& name) {
            lines << field(name) + '\t' + sums(unit.delivered, consumer) + '\t' +
                         QString::number(GetPriorityOfUnit_Org(cells, system, consumer));
            if (consumer >= 0) lines << "behov\t" + sums(year.demand, consumer);
        };
        line(AllCollected, "Total insamling ");
        line(Export, "Export el");
        line(OwnUse, "Total insamling till byggnad");
        line(Property, "fastighets el");
        line(PropertyBasic, "belysning,maskiner,fläktar och extrael fastighet");
        line(Cooling, "kylel tot");
        line(Heating, "värmeel tot");
        line(Tenants, "brukarel");
        line(WaterCooling, "Kylel vatten");
        line(Fans, "Fläktar");
        line(PropertyLighting, "Belysning Fastighet");
        line(TenantLighting, "Belysning Brukare");
        line(PropertyEquipment, "Maskiner Fastighet");
        line(TenantEquipment, "Maskiner Brukare");
        line(PropertyExtra, "Extrael Fastighet");
        line(TenantExtra, "Extrael Brukare");
        line(AirCooling, "Kylel luft");
        line(WaterCooling, "Kylel vatten");
        line(Fans, "Fläktar");
        for (int k = 1; k <= system.UnitNr(); ++k) {
            line(RadiatorsOf + k, "Uppvärmningsenhet radiatorer " + QString::number(k));
            line(VentilationOf + k, "Uppvärmningsenhet ventilation " + QString::number(k));
            line(HotWaterOf + k, "Uppvärmningsenhet varmvatten " + QString::number(k));
        }
    }
    return lines;
}
