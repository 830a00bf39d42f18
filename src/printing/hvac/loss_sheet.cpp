#include "printing/hvac/loss_sheet.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/hvac/loss_diagram.h"
#include "printing/pages/page_flow.h"
#include "project/project.h"

namespace {

/// The fans in the sheet's own words, the same in every language.
void printFans(PageFlow& flow, const LossInputs& inputs) {
    const auto position = [](FanPosition position) {
        return position == FanPosition::BeforeExchanger ? "före" : "efter värmeväxlare";
    };
    const auto place = [](MotorPlace place) {
        return place == MotorPlace::InDuct        ? "i kanal"
               : place == MotorPlace::HeatedSpace ? "i uppvärmt utrymme"
                                                  : "i ouppvärmt utrymme";
    };
    QList<TableColumn> columns{{{}, 1.2, Qt::AlignLeft}};
    QList<TableRow> rows{{{"Motorverkningsgrad"}}, {{"fläktverkningsgrad"}}};
    // Without a heat exchanger the fan stands nowhere in particular.
    if (inputs.hasExchanger()) rows << TableRow{{Strings(5555)}};  // The fan is mounted
    rows << TableRow{{"Elmotor är monterad"}};
    const auto addFan = [&](const QString& title, const FanUnit& fan) {
        columns << TableColumn{title};
        rows[0].cells << numberText(fan.motorEfficiency) + " %";
        rows[1].cells << numberText(fan.fanEfficiency) + " %";
        if (inputs.hasExchanger()) rows[2].cells << position(fan.position);
        rows.last().cells << place(fan.motorPlace);
    };
    if (inputs.hasSupplySide()) addFan("Tilluftsfläkt", inputs.details.supplyFan);
    addFan("Frånluftsfläkt", inputs.details.exhaustFan);
    flow.heading(Strings(14173));  // Fans
    flow.table(columns, rows);
}

/// The unit's limits that the sheet names beside the supply side; an extract-air system has neither.
void printSystem(PageFlow& flow, const LossInputs& inputs) {
    if (!inputs.hasSupplySide()) return;
    const QList<TableRow> rows{
        // Lowest allowed temperature before the heat recovery
        {{Strings(5533), numberText(inputs.lowLimit), "°C"}},
        // Place of the supply-air temperature sensor, as the share of the losses that lie between it and the
        // room; the sheet writes it without a unit
        {{Strings(5526), numberText(inputs.details.sensorShare), ""}},
    };
    flow.heading(Strings(14175));  // Air-handling unit
    // Value; Unit
    flow.table({{{}, 4, Qt::AlignLeft}, {Strings(14230)}, {Strings(10052), 1, Qt::AlignLeft}}, rows);
}

}  // namespace

void printVentilationLosses(PrintJob& job, const Project& project) {
    const auto inputs = [&](DayType dayType) { return lossInputsOf(project.control(dayType)); };
    if (!project.HVACDAY || inputs(DayType::Workday) == inputs(DayType::Weekend))
        return printVentilationLosses(job, inputs(DayType::Workday));
    for (DayType dayType : dayTypes) printVentilationLosses(job, inputs(dayType), nameOf(dayType));
}

void printWorkdayVentilationLosses(PrintJob& job, const Project& project) {
    printVentilationLosses(job, lossInputsOf(project.control(DayType::Workday)));
}

void printVentilationLosses(PrintJob& job, const LossInputs& inputs, const QString& dayName) {
    const QString title = Strings(7335);  // Losses in the ventilation system
    PageFlow flow(job, {.title = dayName.isEmpty() ? title : title + ' ' + dayName});
    flow.heading(Strings(5525));     // Distribution of losses in the ventilation system
    flow.paragraph(Strings(14231));  // Each part shows its share of the fans' friction …
    flow.space(0.3);
    const QRectF place = flow.take(7.2);
    flow.page().PrintPictureBox([&](const Canvas& canvas) { drawLossDiagram(canvas, inputs); },
                                lossDiagramSize, place);
    printFans(flow, inputs);
    printSystem(flow, inputs);
}
