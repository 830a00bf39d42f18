#include "printing/results/design_power_sheet.h"

#include "core/texts.h"
#include "engine/totals/design_power.h"
#include "printing/pages/value_row.h"
#include "project/project.h"

namespace {

/// The y of line k of the lower blocks, cm.
constexpr double lineTop(int k) { return 8.9 + 0.6 * k; }
/// The line as a row of the value-row grid.
constexpr double lineRow(int k) { return 3.7 + k; }

const CellStyle tenPoint{.size = 10};

class Sheet {
public:
    Sheet(const Page& page, const DesignPowerFigures& figures, bool perBuilding)
        : page_(page), figures_(figures), power_(perBuilding ? "[kW]" : "[W/m²]") {}

    const QString& power() const { return power_; }

    /// A value row with the day and the night value, under a check box or with its own label.
    void values(int k, const QString& label, float DesignPowerPart::*pair, const QString& unit) const {
        PrintValueRow(page_, lineRow(k), label,
                      {figures_(DayPart::Day).*pair, figures_(DayPart::Night).*pair}, unit,
                      {.kind = ValueKind::Number,
                       .xValues = 11,
                       .xEnd = 18,
                       .columns = 2,
                       .label = tenPoint,
                       .value = {.size = 10}});
    }
    /// A check box; its values only when `shown`.
    void box(int k, int text, bool ticked, bool shown, float DesignPowerPart::*pair,
             const QString& unit) const {
        if (shown)
            values(k, {}, pair, unit);
        else
            PrintValueRow(page_, lineRow(k), {}, {}, {}, {.xEnd = 18, .label = tenPoint});
        // The box, 12 cm wide, lies over the empty label cell of its value row.
        page_.PrintCheckBox(ticked, Strings(text), {}, {1.5, lineTop(k), 12, 0.6},
                            {.size = 10, .frame = Frame::None});
    }
    void row(int k, int text, float DesignPowerPart::*pair, const QString& unit) const {
        values(k, Strings(text), pair, unit);
    }
    void subHeading(int k, int text) const {
        page_.PrintTextBox(Strings(text), {2, lineTop(k), 19, 0.6}, {.size = 10, .frame = Frame::None});
    }
    void headings(double y, int title) const {
        const CellStyle bold{.size = 10, .bold = true, .frame = Frame::None};
        page_.PrintTextBox(Strings(title), {2, y, 9, 0.6}, bold);
        page_.PrintTextBox(Strings(1022), {11, y, 3.6, 0.6}, bold);    // DAY
        page_.PrintTextBox(Strings(1023), {14.2, y, 3.6, 0.6}, bold);  // NIGHT
    }

private:
    const Page& page_;
    const DesignPowerFigures& figures_;
    QString power_;
};

}  // namespace

void PrintHeatDimensioningSheet(PrintJob& job, const Project& project, const Run& run, DayType dayType) {
    const DesignPowerRecord& record = project.EffDim;
    // A record that holds no choice yet counts every gain and rise but the own gain, as the window offers.
    // The record keeps its 0: it reads as 126 wherever it is read, so storing 126 would change nothing but
    // the project.
    const int mask = record.DUTEff_Choise == 0 ? 126 : record.DUTEff_Choise;
    const auto flag = [mask](int bit) { return (mask & bit) != 0; };
    const DesignPowerInputs inputs = designInputsOf(record, project, run, dayType);
    const DesignPowerFigures figures = CalcDesignPower(inputs, run);

    const Page page = job.newPage({.title = Strings(2412)});  // Heat dimensioning
    const Sheet sheet(page, figures, record.Sort);

    // The indoor temperature and the UA value.
    const CellStyle twelve{.size = 12};
    PrintValueRow(
        page, -1, {}, {inputs.I_Temp}, "[°C]",
        {.kind = ValueKind::NonNegative, .xValues = 7, .xEnd = 9, .label = twelve, .value = {.size = 12}});
    page.PrintCheckBox(record.I_Temp_Qh, Strings(record.I_Temp_Qh ? 2413 : 567), {}, {1.5, 6.1, 5, 0.6},
                       {.size = 10, .frame = Frame::None});  // Indoor temperature from QH5, own
    PrintValueRow(page, -1, {}, {inputs.UA}, "[kW/°C]",
                  {.kind = ValueKind::NonNegative,
                   .rightHalf = true,
                   .xValues = 16,
                   .xEnd = 18,
                   .label = twelve,
                   .value = {.size = 12}});
    page.PrintCheckBox(record.UA_Qh, Strings(record.UA_Qh ? 2414 : 2415), {}, {10.6, 6.1, 5, 0.5},
                       {.size = 10, .frame = Frame::None});  // UA value from QH5, own

    const QString degrees = "[°C]";
    const QString& power = sheet.power();
    const QString flow = record.Sort ? "[l/s]" : "[l/s.m²]";
    using P = DesignPowerPart;
    using enum BuildingDesignTemp;
    sheet.headings(7.8, 577);  // Heating of the building
    sheet.box(0, 3564, record.DUT_Choise == OwnStatic, record.DUT_Choise == OwnStatic, &P::UndampedTemp,
              degrees);
    sheet.box(1, 3566, record.DUT_Choise == LowestHour, record.DUT_Choise == LowestHour, &P::UndampedTemp,
              degrees);
    sheet.row(2, 3567, &P::DesignTemp, degrees);  // Temperature for the UA calculation
    sheet.row(3, 3568, &P::DesignTemp, degrees);  // Temperature for the leakage calculation
    sheet.row(4, 3569, &P::TransLeakPower, power);
    sheet.subHeading(5, 3570);
    sheet.box(6, 3571, flag(SlabGainBit), flag(SlabGainBit), &P::GainSlab, power);
    sheet.subHeading(7, 3572);
    sheet.box(8, 3573, flag(VentilationGainBit), flag(VentilationGainBit), &P::GainVent, power);
    sheet.subHeading(9, 3574);
    sheet.box(10, 3575, flag(SunGainBit), flag(SunGainBit), &P::GainSun, power);
    sheet.box(11, 3576, flag(InternalGainBit), flag(InternalGainBit), &P::GainInternal, power);
    sheet.row(12, 3577, &P::GainSum, power);
    sheet.box(13, 3578, flag(OwnGainBit), flag(OwnGainBit), &P::GainOwn, power);
    sheet.row(14, 3579, &P::BuildingPower, power);

    const bool failed = figures(DayPart::Day).batteryFailed || figures(DayPart::Night).batteryFailed;
    const bool own = record.EUT_Choise == VentilationDesignTemp::Own;
    sheet.headings(lineTop(16), 572);  // Heating of the ventilation air
    sheet.box(18, 574, !own, !own, &P::EUT_Std, degrees);
    sheet.box(19, 3564, own, own, &P::EUT_Used, degrees);
    if (failed) {
        // Nothing further could be figured: say why instead of showing a marker as a power.
        page.PrintTextBox(Strings(32700), {2, lineTop(20), 17, 0.6},
                          {.size = 10, .bold = true, .frame = Frame::None});
        return;
    }
    sheet.box(20, 3581, flag(ExchangerRiseBit), flag(ExchangerRiseBit), &P::RiseHX, degrees);
    sheet.box(21, 3582, flag(FanRiseBit), flag(FanRiseBit), &P::RiseFan, degrees);
    sheet.row(22, 3583, &P::TempBeforeBattery, degrees);
    sheet.row(23, 3584, &P::AirFlow, flow);
    sheet.row(24, 2421, &P::BatteryPower, power);  // Design power of the heating battery
    // The total is headed and labelled as the sum of building and ventilation that it is, not again as the
    // ventilation's heating and the building's transmission and leakage.
    sheet.headings(lineTop(26), 32693);           // Total heating
    sheet.row(28, 32694, &P::TotalPower, power);  // Design power (building + ventilation)
}
