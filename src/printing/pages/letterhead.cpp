#include "printing/pages/letterhead.h"

#include <cmath>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/defaults/new_project.h"
#include "project/project.h"

namespace {

QString systemName(SystemType type) {
    switch (type) {
        case SystemType::None: return Strings(2457);               // No climate-control system
        case SystemType::ConstantAirVolume: return Strings(895);   // CAV
        case SystemType::VariableAirVolume: return Strings(896);   // VAV
        case SystemType::WaterBorneCooling: return Strings(2460);  // Water-borne cooling
        case SystemType::ExhaustAir: return Strings(2436);         // Exhaust air
        case SystemType::NaturalDraught: return Strings(3990);     // Natural draught
        case SystemType::Other: break;
    }
    return {};
}

QString designFlowText(const ClimateControl& control) {
    if (control.Bv_Systemval != SystemType::ConstantAirVolume &&
        control.Bv_Systemval != SystemType::VariableAirVolume)
        return {};
    const float flow = std::floor(100 * control.flows.Bv_SupplyAirFlow_Dim) / 100;
    return Strings(2458).trimmed() + ' ' + numberText(flow) + " l/s,m²";  // Design flow
}

}  // namespace

QString BlanketFieldText(const HeaderRow& row, const FormHeader& header, const Project& project,
                         const QString& projectPath, const QDate& date, const HeaderValue& inputValue) {
    if (row.item == HeaderItem::ProjectFile) return projectPath;
    if (row.item == HeaderItem::InputValue)
        return inputValue ? inputValue(row.variable, row.subIndex) : QString();
    const int field = identificationField(row.item);
    if (field < 0) {
        // Any other code names a row of the header, whose own code is shown; a code past the rows names none.
        const int code = static_cast<int>(row.item);
        if (!FormHeader::Rows::contains(code)) return "target=";
        return "target=" + QString::number(static_cast<int>(header.rows(code).item));
    }
    // A text that nobody has filled in only repeats its caption.
    return printedIdText(project.identification, static_cast<IdText>(field), date);
}

Letterhead makeLetterhead(const Project& project, const QString& projectPath, const ClimateClass& climate,
                          const ProgramSettings& settings, const QDateTime& time, DayType dayType,
                          const HeaderValue& inputValue) {
    const ClimateControl& control = project.control(dayType);
    Letterhead letterhead{.printer = settings.prints,
                          .time = time,
                          .system = plainText(systemName(control.Bv_Systemval)),
                          .systemFlow = designFlowText(control),
                          .climate = Strings(1467) + ":" + climate.Name};  // Climate
    // The site keeps its correction as one value, 0 when it is off: a correction of 0 K corrects nothing.
    if (const float correction = project.site.temperatureCorrection; correction != 0)
        letterhead.climate += " ( Årsmedeltemp ändrad " + numberText(correction) + " °C)";
    for (int index : FormHeader::Rows{}) {
        const HeaderRow& row = settings.header.rows(index);
        if (row.BlanketHeaderVisible)
            letterhead.fields.at(index) = {
                row.BlanketHeader,
                BlanketFieldText(row, settings.header, project, projectPath, time.date(), inputValue)};
    }
    return letterhead;
}
