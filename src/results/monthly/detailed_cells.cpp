/*
 * Fills a grid of figures from a run and turns them into display texts. SetValue drives the work:
 * SetTotalColumn writes the numbers column by column, then SetRowValue converts them row by row,
 * so the numbers must be in place before the texts are made. Afterwards text and the "Value"
 * labels of SetLabel read only the stored texts, and a changed number shows there once its row is
 * presented again.
 */
#include "results/monthly/detailed_cells.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "project/project.h"
#include "results/monthly/month_sets.h"
#include "results/monthly/month_table.h"
#include "results/monthly/month_values.h"
#include "results/run.h"

namespace {

constexpr std::array<HeatConsumer, 4> consumers{HeatConsumer::Radiators, HeatConsumer::Ventilation,
                                                HeatConsumer::HotWater, HeatConsumer::All};

}  // namespace

float DetailedData_Class::text(int row, int column) const {
    return static_cast<float>(TextToValue(texts_(row, column)));
}

void DetailedData_Class::SetTotalColumn(const Run& run, DayType dayType, int column, std::int16_t part) {
    // Any other table type returns before writing, so the numbers of the last fill stay and
    // SetValue makes its texts from those.
    if (TableType != 0 && TableType != 1) return;
    const auto dayPart = static_cast<::DayPart>(part);
    const ResultatClass set = weightedMonthSet(run, static_cast<int>(dayType), column);
    for (int row : MonthRows{})
        if (isTermRow(row)) numbers_(row, column) = set[termOfRow(row)].Ene(dayPart);
    // Eight rows cover two units with four consumers each: i = 5 gives unit 1 + 5 / 4 = 2 and
    // consumers[5 % 4], ventilation.
    for (int i = 0; i < 8; ++i)
        numbers_(MonthRow::FirstProduction + i, column) =
            EVal_Spec(run, 1 + i / 4, consumers[i % 4], Types, column, dayPart, 1);
}

void DetailedData_Class::SetValue(const Run& run, DayType dayType, std::int16_t part,
                                  const Presentation& shown) {
    SetTotalColumn(run, dayType, 0, part);
    for (int column = 1; column <= 12; ++column) SetColumn(run, dayType, column, part);
    for (int row = MonthRow::HeatRad; row <= MonthRow::CoolHX; ++row) SetRowValue(row, shown);
    SetRowValue(MonthRow::PersonPart, shown);
    SetRowValue(MonthRow::SolarPart, shown);
}

void DetailedData_Class::SetRowValue(int row, const Presentation& shown) {
    for (int column : Columns{}) {
        float value = numbers_(row, column);
        // The subtraction reads numbers_, which keep the chillers' electricity, so the rows can be
        // presented in any order. With a total of 10 and chiller rows of 2 and 1, the text is made
        // from 7.
        if (row == MonthRow::ElTotal)
            value -= numbers_(MonthRow::CoolMachWaterEl, column) + numbers_(MonthRow::CoolMachEl, column);
        else if (row == MonthRow::CoolMachWaterEl || row == MonthRow::CoolMachEl)
            value = 0;
        const float presented = EnergyInPresentationUnit(value, shown.unit, shown.area) * shown.factor(row);
        texts_(row, column) = FormatWithPrecision(shown.decimals, presented, 0, byDecimalsMode);
    }
}

std::optional<DetailedData_Class::Label> DetailedData_Class::SetLabel(const QString& labelType, int row,
                                                                      int column) const {
    Label label;
    if (labelType == "Header") {
        const auto heads = monthTableHeads(TableType == 0 ? MonthTableType::Months : MonthTableType::Year);
        // The range check guards the direct index into heads; a column outside it gets an empty
        // caption, which then becomes "Unknown".
        label.caption = Columns::contains(column) ? heads[static_cast<std::size_t>(column)] : QString();
        // The year table has no head past its ninth column; those labels are hidden.
        if (label.caption.isEmpty()) label.caption = "Unknown";
    } else if (labelType == "Value") {
        label.caption = texts_(row, column);
    } else {
        return std::nullopt;
    }
    // Type 0 keeps the label's defaults, visible and at 8 points.
    if (TableType != 0) {
        label.visible = column < yearTableColumns;
        label.fontSize = 6;
    }
    return label;
}

QString DetailedData_Class::refusal(const QString& labelType) {
    return "Calling function DetailedData_Class:SetLabel with variable LabelType=" + labelType +
           " select between Header,Footer and Sort";
}
