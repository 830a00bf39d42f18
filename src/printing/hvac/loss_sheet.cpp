#include "printing/hvac/loss_sheet.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/hvac/loss_diagram.h"
#include "printing/pages/page_flow.h"
#include "project/project.h"

namespace {

/// The fans in the sheet's own words, the same in every language. Each choice shows the option each fan has.
void printFans(PageFlow& flow, const LossInputs& inputs) {
    const QStringList positions{"före", "efter värmeväxlare"};
    const QStringList places{"i kanal", "i uppvärmt utrymme", "i ouppvärmt utrymme"};
    QList<const FanUnit*> fans;
    if (inputs.hasSupplySide()) fans << &inputs.details.supplyFan;
    fans << &inputs.details.exhaustFan;

    QList<TableColumn> columns{{{}, 1.2, Qt::AlignLeft}};
    if (inputs.hasSupplySide()) columns << TableColumn{"Tilluftsfläkt"};
    columns << TableColumn{"Frånluftsfläkt"};
    QList<TableRow> rows{{{"Motorverkningsgrad"}}, {{"fläktverkningsgrad"}}};
    for (const FanUnit* fan : fans) {
        rows[0].cells << numberText(fan->motorEfficiency) + " %";
        rows[1].cells << numberText(fan->fanEfficiency) + " %";
    }
    // A choice: a row for each option that a fan has, the first row carrying the caption.
    const auto addChoice = [&](const QString& caption, const QStringList& options, auto isChosen) {
        bool first = true;
        for (qsizetype option = 0; option < options.size(); ++option) {
            TableRow row{{first ? caption : QString()}};
            bool anyFan = false;
            for (const FanUnit* fan : fans) {
                const bool has = isChosen(*fan, option);
                row.cells << (has ? options[option] : QString());
                anyFan = anyFan || has;
            }
            if (!anyFan) continue;
            rows << row;
            first = false;
        }
    };
    // Without a heat exchanger the fan stands nowhere in particular.
    if (inputs.hasExchanger())
        addChoice(Strings(5555), positions, [](const FanUnit& fan, qsizetype option) {  // The fan is mounted
            return (fan.position == FanPosition::BeforeExchanger) == (option == 0);
        });
    const QList<MotorPlace> motorPlaces{MotorPlace::InDuct, MotorPlace::HeatedSpace,
                                        MotorPlace::UnheatedSpace};
    addChoice("Elmotor är monterad", places,
              [&](const FanUnit& fan, qsizetype option) { return fan.motorPlace == motorPlaces[option]; });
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
