#include <algorithm>
#include <memory>

#include "core/rounding.h"
#include "core/texts.h"
#include "engine/supply/unit_trials.h"
#include "printing/supply/solar_sheet.h"
#include "printing/supply/solar_sketches.h"
#include "project/library/energy_catalogue.h"
#include "project/project.h"
#include "project/supply/units/unit_editing.h"
#include "results/run.h"
#include "ui/envelope/horizon/commands.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/pages.h"

namespace {

using Panel = SolarPanelData;

bool isSolar(const PrimärEnergiUnits& unit) { return unit.TypeNr == ProductionType::Solar; }

/// The tilt as the user typed it, degrees. The unit keeps it within 0..180; the box, the side view and the
/// collector test keep what was typed, for as long as the unit holds what it became.
double typedTilt(EnergiTillforsel& editor) {
    const std::optional<double>& typed = editor.scratch.typedTilt;
    const std::int16_t stored = editor.unit().solar.SolarInClin;
    return typed && std::clamp<double>(roundToInt16(*typed), 0, 180) == stored ? *typed : stored;
}

Bound<double> tiltBox(EnergiTillforsel& editor) {
    return {[&editor] { return typedTilt(editor); },
            [&editor](double typed) {
                const std::int16_t whole = roundToInt16(typed);
                editor.scratch.typedTilt = typed;
                editor.unit().solar.SolarInClin = std::clamp<std::int16_t>(whole, 0, 180);
            }};
}

/// The direction as the user typed it, degrees, for as long as the unit holds it as its whole number; the
/// sketches and the names of the sides follow it.
double typedDirection(EnergiTillforsel& editor) {
    const std::optional<double>& typed = editor.scratch.typedDirection;
    const std::int16_t stored = editor.unit().solar.SolarDirection;
    return typed && roundToInt16(*typed) == stored ? *typed : stored;
}

Bound<double> directionBox(EnergiTillforsel& editor) {
    return {[&editor] { return typedDirection(editor); },
            [&editor](double typed) {
                editor.scratch.typedDirection = typed;
                editor.unit().solar.SolarDirection = roundToInt16(typed);
            }};
}

/// The collector as the page describes it, its tilt as typed.
PrimärEnergiUnits testedUnit(EnergiTillforsel& editor) {
    PrimärEnergiUnits unit = editor.unit();
    unit.solar.SolarInClin = roundToInt16(typedTilt(editor));
    return unit;
}

/// The project as it was last calculated, behind the draft's horizon.
Project surroundings(EnergiTillforsel& editor) {
    Project project = *editor.workspace().run()->inputs;
    project.collectorHorizon = editor.draft().collectorHorizon;
    return project;
}

SolarUnitYield yieldIn(const Project& project, EnergiTillforsel& editor) {
    const Run& run = *editor.workspace().run();
    return trySolarUnit(testedUnit(editor), supplySite(project, editor.workspace().climate(), run.statistics),
                        run);
}

QList<YieldRow> yieldRows(EnergiTillforsel& editor) {
    if (editor.workspace().run() && isSolar(editor.unit()))
        return SolarCollectorSummaryTexts(testedUnit(editor), yieldIn(surroundings(editor), editor));
    QList<YieldRow> rows = SolarCollectorSummaryTexts(editor.unit(), {});
    for (YieldRow& row : rows) row.value = "-";
    return rows;
}

void printSheet(EnergiTillforsel& editor) {
    if (!editor.bindings().confirmFields()) return;
    const Project project = surroundings(editor);
    const SolarUnitYield yield = yieldIn(project, editor);
    // Solar collector, whatever the unit's model, on the upper line over an empty second one.
    const PageHead head{Strings(5440), QString()};
    print(&editor, editor.workspace(), [&](PrintJob& job) {
        printSolarUnit(job, head, testedUnit(editor), editor.place(), yield, project, editor.catalogue(), 5);
    });
}

void addPlacing(Form form, EnergiTillforsel& editor) {
    // The page's captions are its own, the same in every language. An area below 0 m² would turn the losses
    // into heat.
    form.number(QString("Solfångaryta"), editor.field(&Panel::SolarArea),
                {.unit = "[m²]", .min = 0})  // Collector area
        .named("SolarArea");
    form.number(QString("Riktning [grader]"), directionBox(editor), {.min = -32768, .max = 32767})
        .named("SolarDirection");
    form.number(QString("Höjdvinkel [grader]"), tiltBox(editor), {.min = -32768, .max = 32767})
        .named("SolarInClin");

    QPushButton* horizon = form.bindings().button(QString("Ange"), [&editor] {
        ShadingFactor& drafted = editor.draft().collectorHorizon;
        if (!editCollectorHorizon(&editor, editor.workspace(), drafted)) return;
        // The horizon's own OK puts it into the project: a Cancel of the heat supply keeps it.
        Project project = editor.workspace().project();
        project.collectorHorizon = drafted;
        editor.workspace().amend(project);
    });
    horizon->setObjectName("horizon");
    form.choice(QString("Horisontavskärmning"), editor.field(&Panel::UseHorisont),  // "horisont" with its t
                {{HorizonChoice::None, Strings(805)},
                 {HorizonChoice::Building, Strings(806)},
                 {HorizonChoice::Collectors, Strings(807)}})
        .named("UseHorisont")
        .append(horizon);
    form.bindings().showIf(
        horizon, [&editor] { return editor.unit().solar.UseHorisont == HorizonChoice::Collectors; });
}

void addSolarParameters(Form group, EnergiTillforsel& editor) {
    // The rows go into the unit as they are typed and are never marked as edits.
    for (int number = 1; number <= solarParameterCount; ++number) {
        const SolarParameter parameter = solarParameter(editor.catalogue(), number);
        unmarked(
            group
                .number(parameter.label,
                        [&editor, number]() -> float& { return solarParameterValue(editor.unit(), number); },
                        {.unit = parameter.unit})
                .named("solarParameter" + QString::number(number))
                .visibleIf([&editor, number] { return hasSolarParameter(editor.unit(), number); })
                .enabledIf([open = !parameter.locked] { return open; })
                .control());
    }
}

void addSolarYield(Form form, EnergiTillforsel& editor, bool withButton) {
    Form group = form.group(Strings(5354));  // Calculated output
    const auto rows = std::make_shared<QList<YieldRow>>(yieldRows(editor));
    group.bindings().watch(group.widget(), [rows, &editor] { *rows = yieldRows(editor); });
    // Every change tests the collector again; the button does so at the user's word.
    if (withButton)
        group.button(QString("beräkna"), [rows, &editor] { *rows = yieldRows(editor); })
            .named("testCollector");
    for (int index = 0; index < yieldRowCount; ++index)
        group
            .figure([=] { return rows->at(index).title; }, [=] { return rows->at(index).value; },
                    rows->at(index).unit)
            .named("yield" + QString::number(index))
            .visibleIf([=] { return rows->at(index).applies; });
}

}  // namespace

void fillSolarPage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return isSolar(editor.unit()); });
    const Drawing fromAbove = [&editor](const Canvas& canvas) {
        DrawCompassDirection(canvas, typedDirection(editor));
    };
    // The sketches follow the boxes: a tilt typed beyond 180 is drawn as typed, a direction of 22.5 as 22.5.
    const Drawing fromSide = [&editor](const Canvas& canvas) {
        DrawTiltSketch(canvas, typedTilt(editor), typedDirection(editor));
    };

    // A solar unit can be made one of unlimited or limited power, and then it is no solar unit any more.
    addProductionChoice(page, editor, true);
    // The page's title, and beside it what the sun gives the unit: electricity, or heat, from the sunlight on
    // its area. Side by side, so that the editor's tallest page grows no taller.
    QLabel* title = headingLabel();
    page.bindings().watch(title, [title, &editor] {
        title->setText(Strings(hasCellModel(editor.unit()) ? 5319 : 5440));  // Solar cells, Solar collector
    });
    title->setObjectName("Solartext");
    QLabel* gives =
        page.bindings().label([&editor] { return Strings(hasCellModel(editor.unit()) ? 5318 : 5457); });
    gives->setObjectName("LimetedPowerLabelSolar");
    page.line({title, gives});
    QList<Form> sides = page.columns({1, 0, 0}, 0);
    addPlacing(sides[0], editor);
    sides[0]
        .button(QString("Skriv ut"), [&editor] { printSheet(editor); })
        .named("print")
        .enabledIf([&editor] { return editor.workspace().run() != nullptr; });
    for (int side : {1, 2}) {
        CanvasView* view = boundDrawing(page.bindings(), side == 1 ? fromAbove : fromSide);
        view->setFixedSize(170, 170);
        sides[side].add(view);
    }
    page.check(Strings(20173), editor.field(&SolarCellUse::NoLimitSolarCell))  // Can be exported or stored
        .visibleIf([&editor] { return hasCellModel(editor.unit()); });
    addSolarYield(page, editor, true);
}

void fillSolarParameterPage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return isSolar(editor.unit()); });
    const auto setName = [&editor] { return entryName(editor.catalogue().COPs, editor.unit().COPMenyNr); };
    addSolarParameters(page.group(setName), editor);
    addSolarYield(page, editor, false);
}
