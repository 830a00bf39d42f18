/*
 * Shows the solar cells' production and the electricity uses of the latest run in a window with a
 * chart, and gives the same figures as a workbook sheet and a printout. The controls write
 * straight into `choices_`, which the chart, the export and the printing all read. The `Run`
 * itself is never kept: each callback asks the workspace for it and does nothing, or gives an
 * empty chart, when there is none. `showSolarCells` turns away a run without solar cells before a
 * window is made.
 */
#include "ui/supply/solar_cells/solar_cells_window.h"

#include "core/calendar.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"

namespace {

using Unit = SolarCellChoices::Unit;

/// One block of the sheet from `row` on: the fields' production, the nine electricity uses and the heat of
/// each electric unit. Gives the row below it.
int writeBlock(Sheet& sheet, int row, const Run& run, const std::function<double(double)>& shown,
               const SolarCellChoices& choices, const QString& heading, double heatDivisor) {
    const float area = run.inputs->building.Bv_Totalyta;
    sheet.setText(row, 2, heading);
    // Month 0 stands for the whole year, so column 3 holds the year and columns 4 to 15 hold
    // January to December; the rows below keep to the same columns.
    for (int month : yearAndMonths) sheet.setText(row, month + 3, MonthName(month));
    ++row;
    // Captions only the first field's row: with two fields on rows 3 and 4, row 4 has numbers but
    // no caption.
    sheet.setText(row, 2, "Solceller");  // the sheet's row names are the same in every language
    for (std::size_t index : solarCellFields(run)) {
        for (int month : months)
            sheet.setNumber(row, month + 3,
                            shown(inUnit(solarCellProduction(run, index, month), choices.unit, area)));
        sheet.setNumber(row, 3, 0.0);  // the window keeps no year of its own
        ++row;
    }
    for (int use = 1; use <= 9; ++use, ++row) {
        sheet.setText(row, 2, solarUseCaption(use));
        for (int month : yearAndMonths)
            sheet.setNumber(row, month + 3,
                            shown(inUnit(solarUseValue(run, use, month), choices.unit, area)));
    }
    const auto& units = run.inputs->HeatingSystem.units;
    // Project units and their results are paired by index, so the loop stops at the shorter list:
    // three units with two results give rows for the first two at most.
    for (std::size_t index = 0; index < units.size() && index < run.supply.units.size(); ++index) {
        const PrimärEnergiUnits& unit = units[index];
        if (!unit.isElectric()) continue;
        for (HeatConsumer consumer : heatConsumers) {
            // Whatever is neither radiators nor ventilation counts as hot water here, so a further
            // entry in `heatConsumers` would need a branch of its own.
            const bool serves = consumer == HeatConsumer::Radiators     ? unit.DoRad
                                : consumer == HeatConsumer::Ventilation ? unit.DoVent
                                                                        : unit.DoWater;
            if (!serves) continue;
            const UnitResults& results = run.supply.units[index];
            // Heat captions are numbered on from the nine uses, which ties the values of
            // `HeatConsumer` to the numbering in `solarUseCaption`.
            sheet.setText(row, 2, solarUseCaption(9 + static_cast<int>(consumer)));
            sheet.setNumber(row, 3,
                            results.Energy(DayPart::WholeDay, consumer, EnergyStep::Need) / heatDivisor);
            for (int month : months)
                sheet.setNumber(
                    row, month + 3,
                    results.EnergyMonth(month)(DayPart::WholeDay, consumer, EnergyStep::Need) / heatDivisor);
            ++row;
        }
    }
    return row;
}

}  // namespace

Sheet solarCellSheet(const Run& run, const SolarCellChoices& choices) {
    Sheet sheet{.name = "Sheet1"};  // a new workbook's first sheet
    const float area = run.inputs->building.Bv_Totalyta;
    // Heat rows bypass `shown`, so the last argument must match the function: 1 beside the
    // identity, `area` beside the division.
    const int below = writeBlock(
        sheet, 2, run, [](double v) { return v; }, choices, "kWh", 1);
    // With one field and no electric unit, the first block fills rows 2 to 12 and gives 13; this
    // one then starts on row 15, leaving two rows empty.
    writeBlock(
        sheet, below + 2, run, [area](double v) { return v / area; }, choices, "kWh/m2", area);
    return sheet;
}

SolarCellWindow::SolarCellWindow(Workspace& workspace, QWidget* parent)
    : Dialog("SOLCELLER", parent, Buttons::Close), workspace_(workspace) {
    QList<Form> sides = form().columns({1, 0});
    const auto chart = [this] {
        const Run* run = workspace_.run();
        return run ? solarCellChart(*run, choices_) : Chart{};
    };
    sides[0].add(boundChart(bindings(), chart, {760, 440}), 1);

    Form& side = sides[1];
    // The radio numbers are cast directly to the enum, so they must follow the values of
    // `Diagram`, as those below follow `Unit`.
    const Bound<int> diagram{[this] { return static_cast<int>(choices_.diagram); },
                             [this](int v) { choices_.diagram = static_cast<SolarCellChoices::Diagram>(v); }};
    // The window's captions are its own, the same in every language.
    side.group(QString("Typ")).radios({}, diagram, {{0, "Månader"}, {1, "Utetemperatur"}});
    const Bound<int> unit{[this] { return static_cast<int>(choices_.unit); },
                          [this](int v) { choices_.unit = static_cast<Unit>(v); }};
    side.group(QString("Sort")).radios({}, unit, {{0, "kWh"}, {1, "MWh"}, {2, "Wh/m²"}});
    Form uses = side.group(QString("Visad värmeenhet"));
    // `use` is captured by value because it changes with each turn of the loop, and the `bool&`
    // return lets the box change the flag in `choices_` rather than a copy.
    for (int use : solarWindowUses)
        uses.check(solarUseCaption(use), [this, use]() -> bool& { return choices_.shown(use); });
    // Of the choices only the unit reaches the sheet: uses that are unticked here are exported
    // too.
    side.button(QString("Exportera till ms excel"), [this] {
        if (const Run* run = workspace_.run())
            exportWorkbook(this, workspace_, {solarCellSheet(*run, choices_)});
    });
    // Shown: nothing else leads to the window's sheet.
    addButton(QString("Skriv ut"), [this] {
        print(this, workspace_, [this](PrintJob& job) {
            if (const Run* run = workspace_.run()) printSolarCells(job, *run, choices_);
        });
    });
    buttonBox()->button(QDialogButtonBox::Close)->setText("Ok");
}

void showSolarCells(QWidget* parent, Workspace& workspace) {
    const Run* run = workspace.run();
    if (!run || solarCellFields(*run).empty())
        return Prompts(parent).withoutIcon().inform("Det finns inga solceller att visa");
    // One window beside the others, made anew only after it was closed.
    showBeside<SolarCellWindow>(parent, [&] {
        auto* window = new SolarCellWindow(workspace, parent);
        // Work can go on elsewhere while the window is open, so the run may change under it.
        window->setModal(false);
        return window;
    });
}
