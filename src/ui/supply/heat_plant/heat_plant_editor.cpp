#include "ui/supply/heat_plant/heat_plant_editor.h"

#include <QDir>
#include <QTreeWidget>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "project/library/libraries.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "project/supply/heat_plant/heat_plant_file.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/supply/heat_plant/circuit_sheet_window.h"
#include "ui/supply/heat_plant/flow_curve_dialog.h"

namespace {

using enum HeatConsumer;

struct TableRow {
    DayPart part;
    EnergyStep step;
    const char* caption;
};

// Produced energy by day, by night, in total; consumed fuel likewise. The tables' captions are their own,
// the same in every language.
constexpr std::array<TableRow, 6> tableRows{
    {{DayPart::Day, EnergyStep::Produced, "Producerad energi dag"},
     {DayPart::Night, EnergyStep::Produced, "Producerad energi natt"},
     {DayPart::WholeDay, EnergyStep::Produced, "Producerad energi totalt"},
     {DayPart::Day, EnergyStep::Bought, "Konsumerat bränsle dag"},
     {DayPart::Night, EnergyStep::Bought, "Konsumerat bränsle natt"},
     {DayPart::WholeDay, EnergyStep::Bought, "Konsumerat bränsle totalt"}}};
const QString boughtBy = QStringLiteral("Konsumerat bränsle för system %1");
constexpr std::array<HeatConsumer, 4> tableColumns{Radiators, Ventilation, HotWater, All};

QString systemName(int place) { return QString("System %1").arg(place); }

/// A little room between the energy produced and the fuel bought.
QWidget* gap() {
    auto* room = new QWidget;
    room->setFixedHeight(6);
    return room;
}

/// The bought total of a block stands out: larger type, its caption, unit and total bold, and all its values
/// bold where the whole system is the block.
void setAsTotal(const Row& row, bool allBold) {
    const auto enlarge = [](QWidget* widget, bool bold) {
        if (!widget) return;
        QFont font = widget->font();
        font.setPointSizeF(12);
        font.setBold(bold);
        widget->setFont(font);
    };
    enlarge(row.caption(), true);
    enlarge(row.unit(), true);
    const QList<QWidget*> values = row.control()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < values.size(); ++i) enlarge(values[i], allBold || i == values.size() - 1);
}

}  // namespace

System::System(const Primärenergi& system, Workspace& workspace, QWidget* parent)
    : DraftDialog("systems",
                  {.system = system,
                   .unitCount = std::max(system.UnitNr(), 1),
                   .SelSys3 = std::clamp(system.UnitNr(), 1, Primärenergi::maxUnits)},
                  parent),  // the window's own caption, the same in every language
      workspace_(workspace),
      blank_(standardHeatingSystem(workspace.libraries().EnergyCatalogue).units.front()),
      library_(libraryNames(workspace.settings().folders.DirName(FileKind::HeatPlant))) {
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
    fitUnitCount(draft().system, draft().unitCount, blank_);
    addTop();
    for (PlantLayout layout : {PlantLayout::OneSource, PlantLayout::TwoSources, PlantLayout::AnyNumber})
        addTable(layout);
    // A stored system that is not detailed keeps all its units: its table is that of the whole system.
    if (draft().system.Advanced == 1)
        SystemOption_Click(layoutFor(draft().unitCount));
    else
        testRun();
}

const PrimärEnergiUnits& System::blank() const { return blank_; }

PlantLayout System::shownLayout() const {
    return draft().system.Advanced == 1 ? draft().layout : PlantLayout::OneSource;
}

Primärenergi System::accepted() const {
    Primärenergi system = draft().system;
    fitUnitCount(system, draft().unitCount, blank_);
    return system;
}

void System::SystemOption_Click(PlantLayout layout) {
    draft().layout = layout;
    if (layout == PlantLayout::None) return refresh();
    applyLayout(draft().system, layout, draft().unitCount, blank_);
    draft().SelSys3 = std::clamp(draft().SelSys3, 1, draft().unitCount);
    testRun();
}

void System::testRun() {
    Project project = workspace_.project();
    project.HeatingSystem = accepted();
    try {
        const BusyCursor busy;
        results_ = calculate(project, workspace_.climate()).supply;
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
    refresh();
}

float System::cell(int unit, DayPart part, HeatConsumer consumer, EnergyStep step) const {
    if (!results_) return 0;
    if (unit == 0) return results_->Combined.all(part, consumer, step);
    const auto index = static_cast<std::size_t>(unit - 1);
    return index < results_->units.size() ? results_->units[index].Energy(part, consumer, step) : 0;
}

void System::addTop() {
    Form top = form().group();
    top.line({named("Advanced",
                    bindings().check("Advanced",
                                     {[this] { return draft().system.Advanced == 1; },  // in every language
                                      [this](bool on) {
                                          draft().system.Advanced = on ? 1 : 0;
                                          // Leaving the detailed mode keeps the first unit only.
                                          SystemOption_Click(on ? layoutFor(draft().unitCount)
                                                                : PlantLayout::OneSource);
                                      }})),
              named("DayAndNight",
                    bindings().check("Visa energi uppdelat på dag och natt", draft().DayAndNight))});
    QList<Form> frames = top.columns({0, 1}, 0);
    Form system = frames[0].group(Strings(29859));  // System
    system.visibleIf([this] { return draft().system.Advanced == 1; });
    // One primary heat source, Two, Any number
    system
        .radios({},
                {[this] { return static_cast<int>(draft().layout); },
                 [this](int layout) { SystemOption_Click(static_cast<PlantLayout>(layout)); }},
                {{0, Strings(29860)}, {1, Strings(29861)}, {2, Strings(29862)}})
        .named("SystemOption");
    system
        .number(Strings(29863),
                Bound<double>{[this] { return draft().unitCount; },  // Number of primary heat sources
                              [this](double count) {
                                  // The table of any number then shows the last unit beside the first. The
                                  // system's units are its count: a count raised makes the blank units at
                                  // once, which OK would otherwise make, each told as a unit that did not
                                  // exist.
                                  draft().unitCount = clampedUnitCount(count);
                                  draft().SelSys3 = draft().unitCount;
                                  fitUnitCount(draft().system,
                                               std::max(draft().system.UnitNr(), draft().SelSys3), blank_);
                              }},
                {.applyOnLeave = true})
        .named("UnitNr");
    Form building = frames[1].group(Strings(29864));  // Properties of the building
    building.visibleIf([this] { return draft().system.Advanced == 1; });
    addCircuits(building);
    frames[1]
        .check(Strings(29865), draft().system.SamePrimEnergi)  // Same kind of primary energy for all systems
        .named("SamePrimEnergi")
        .visibleIf([this] {
            return shownLayout() == PlantLayout::TwoSources || shownLayout() == PlantLayout::AnyNumber;
        });
}

void System::addCircuits(Form frame) {
    CircuitTemperatures& circuits = draft().system.circuits;
    const auto curve = [this](FlowCurve& target, int circuit, int heading) {
        return [this, &target, circuit, heading] {
            FrCircuit = circuit;
            FlowCurveDialog(Strings(heading), target, this, &workingBreakPoints_).editInto(target);
        };
    };
    frame.button(Strings(29866), curve(circuits.FrRadCurv, 0, 29869))
        .named("Framledninsopt0");  // Set flow/return for radiators
    frame.button(Strings(29867), curve(circuits.FrVentCurv, 1, 29870))
        .named("Framledninsopt1");  // … for ventilation
    frame
        .button(Strings(29868),
                [this, &circuits] {  // … for hot water
                    HotWaterFlowDialog(circuits.FrWaterFram, this).editInto(circuits.FrWaterFram);
                })
        .named("Framledninsopt2");
    frame.button(Strings(22100), [this] { showCircuitSheet(this, circuitSheet()); })
        .named("PrintBuild");  // Print
}

QString System::firstSort() const {
    const std::vector<PrimärEnergiUnits>& units = draft().system.units;
    return units.empty() ? QString("kWh") : units.front().sort;
}

CircuitSheet System::circuitSheet() const {
    const CircuitTemperatures& circuits = draft().system.circuits;
    const bool ventilation = FrCircuit == 1;
    return {
        .upper = ventilation ? circuits.FrVentCurv : circuits.FrRadCurv,
        .upperHeading = ventilation ? 29870 : 29869,  // Flow/return of the ventilation or radiator circuit
        .FrVentCurv = circuits.FrVentCurv,
        .FrWaterFram = circuits.FrWaterFram};
}

void System::addTable(PlantLayout layout) {
    Form table = form().group();
    table.visibleIf([this, layout] { return shownLayout() == layout; });
    const auto updated = [&](Form block) {
        block.button("Uppdatera", [this] { testRun(); })
            .named(QString("Update%1").arg(static_cast<int>(layout) + 1));
    };
    const auto unitName = [this](std::function<int()> unit) -> LiveText {
        return [this, unit] {
            const int place = unit();
            return place >= 1 && place <= draft().system.UnitNr()
                       ? draft().system.units[std::size_t(place - 1)].Name
                       : QString();
        };
    };
    switch (layout) {
        case PlantLayout::OneSource: {
            Form block = table.group();
            addBlock(
                block, [] { return 0; }, unitName([] { return 1; }), {}, QString(tableRows[5].caption));
            updated(block);
            break;
        }
        case PlantLayout::TwoSources:
        case PlantLayout::AnyNumber: {
            const bool any = layout == PlantLayout::AnyNumber;
            QList<Form> blocks = table.columns({1, 1}, 0);
            addBlock(
                blocks[0], [] { return 1; }, unitName([] { return 1; }), systemName(1), boughtBy.arg(1));
            const std::function<int()> second = any ? std::function<int()>([this] { return draft().SelSys3; })
                                                    : std::function<int()>([] { return 2; });
            if (any)
                blocks[1]
                    .number({},
                            Bound<double>{
                                [this] { return draft().SelSys3; },  // the system shown
                                [this](double n) {
                                    draft().SelSys3 = std::clamp(roundToInt(n), 1, draft().unitCount);
                                    fitUnitCount(draft().system,
                                                 std::max(draft().system.UnitNr(), draft().SelSys3), blank_);
                                }},
                            {.min = -1e9, .max = 1e9, .clamp = true})
                    .named("SelSys3");
            addBlock(
                blocks[1], second, unitName(second), [second] { return systemName(second()); },
                [second] { return boughtBy.arg(second()); });
            if (!any)
                blocks[1]
                    .button(Strings(29874),
                            [this] {  // Switch systems
                                draft().system.SwitchUnit(1, 2);
                                SystemOption_Click(PlantLayout::TwoSources);
                            })
                    .named("ChangeSys");
            QList<LiveText> totals;
            for (HeatConsumer consumer : tableColumns)
                totals << [this, consumer] {
                    return formatNumber(cell(0, DayPart::WholeDay, consumer, EnergyStep::Bought), u"0");
                };
            Row total = table.figures(QString(tableRows[5].caption), totals, [this] { return firstSort(); });
            total.named(QString("total%1").arg(static_cast<int>(layout) + 1)).visibleIf([this] {
                return draft().system.SamePrimEnergi;
            });
            setAsTotal(total, false);
            updated(table);
            break;
        }
        case PlantLayout::None: break;
    }
}

void System::addBlock(Form block, std::function<int()> unit, LiveText title, LiveText heading,
                      LiveText lastCaption) {
    if (!heading.isNone()) block.heading(heading);
    block.heading(title);
    block.headings({"Radiatorer", "Ventilation", "Varmvatten", "Totalt"});
    // The table of one source follows its first unit.
    const auto unitOf = [this, unit]() -> const PrimärEnergiUnits* {
        const int place = std::max(unit(), 1);
        return place >= 1 && place <= draft().system.UnitNr() ? &draft().system.units[std::size_t(place - 1)]
                                                              : nullptr;
    };
    // The total bought energy of a unit whose power follows the sun is not shown; its day and night rows
    // follow the day-and-night box alone, as do those of every unit.
    const auto buysFuel = [unitOf] {
        const PrimärEnergiUnits* shown = unitOf();
        return !shown || shown->curves.PowerType != 4;
    };
    const bool wholeSystem = unit() == 0;
    for (const TableRow& row : tableRows) {
        if (row.step == EnergyStep::Bought && row.part == DayPart::Day) block.add(gap());
        QList<LiveText> values;
        for (HeatConsumer consumer : tableColumns)
            values << [this, unit, row, consumer] {
                return formatNumber(cell(unit(), row.part, consumer, row.step), u"0");
            };
        const bool bought = row.step == EnergyStep::Bought;
        const LiveText caption = bought && row.part == DayPart::WholeDay && !lastCaption.isNone()
                                     ? lastCaption
                                     : QString(row.caption);
        // With one kind of primary energy for all, every unit's fuel counts in the first unit's.
        const LiveText unitText = [this, unit, unitOf, bought] {
            const PrimärEnergiUnits* shown = unitOf();
            if (!bought || unit() == 0 || !shown) return QString("kWh");
            return draft().system.SamePrimEnergi ? firstSort() : shown->sort;
        };
        Row line = block.figures(caption, values, unitText);
        line.named(QString("cell%1_%2").arg(static_cast<int>(row.step)).arg(static_cast<int>(row.part)));
        const bool dayPart = row.part != DayPart::WholeDay;
        if (dayPart)
            line.visibleIf([this] { return draft().DayAndNight; });
        else if (bought)
            line.visibleIf(buysFuel);
        if (bought && !dayPart) setAsTotal(line, wholeSystem);
    }
    // Properties, Change. Each table offers its own "Ändra" beside "Egenskaper": a window of ours has no
    // place out of sight below its tables where the base and peak units' rows and buttons could wait unseen
    // until the window is enlarged, and without them the library would be reached that way alone.
    block.line(
        {named("UnitOptionSet",
               bindings().button(Strings(29875), [this, unit] { OpenSystem(std::max(unit(), 1)); })),
         named("Change", bindings().button(Strings(29994), [this, unit] { change(std::max(unit(), 1)); }))});
}

void System::change(int place) {
    const auto chosen = ChangeFrame(library_, this).edit();
    // Only "New" leads on: the library knows its units by name alone.
    if (chosen != 0) return;
    // The unit shows in its detailed panel; it becomes detailed when that panel's OK stores it.
    OpenSystem(place, true);
}

void System::OpenSystem(int place, bool detailed) {
    if (place < 1) return;
    fitUnitCount(draft().system, std::max(draft().system.UnitNr(), place), blank_);
    PlantUnitDraft unitDraft = draft().unitFields;
    unitDraft.unit = draft().system.units[std::size_t(place - 1)];
    unitDraft.place = place;
    unitDraft.advanced = detailed || unitDraft.unit.retained.Advance != 0;
    unitDraft.sortCovered =
        place != 1 && shownLayout() != PlantLayout::OneSource && draft().system.SamePrimEnergi;
    PlantUnitDialog dialog(unitDraft, workspace_, this);
    const bool stored = dialog.exec() == QDialog::Accepted;
    // The panels' own fields (priorities, fuel unit, direction) stay as they were left, stored or not.
    draft().unitFields = dialog.draft();
    if (!stored) return refresh();
    draft().system.units[std::size_t(place - 1)] = dialog.accepted();
    // The layout follows the count again, with its test run; past three units no table shows.
    if (draft().system.Advanced == 1)
        SystemOption_Click(layoutFor(draft().unitCount));
    else
        testRun();
}

/// The unit library: "Nytt", then the names of the heat-plant text files in the heat-plant folder.
QStringList libraryNames(const QString& folder) {
    QStringList names{Strings(29991)};  // New
    for (const QString& file : QDir(folder).entryList({"*.qh5heatp"}, QDir::Files, QDir::Name))
        if (const auto entry = LoadName(folder + "/" + file); entry && !entry->Name.isEmpty())
            names << entry->Name;
    return names;
}

ChangeFrame::ChangeFrame(const QStringList& names, QWidget* parent)
    : DraftDialog(Strings(29992), -1, parent) {   // Unit library
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
    QList<QStringList> rows;
    for (const QString& name : names) rows << QStringList{name};
    QTreeWidget* list = boundList(bindings(), {{}}, rows, draft(), [this] { accept(); });
    list->setHeaderHidden(true);  // the names alone
    form().add(named("BaseEnergyProd", list), 1);
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return draft() >= 0; });
}

void editHeatPlant(QWidget* parent, Workspace& workspace) {
    editProjectBeside<System>(
        parent, workspace, [&] { return new System(workspace.project().HeatingSystem, workspace, parent); },
        [](Project& project, const System& editor) { project.HeatingSystem = editor.accepted(); },
        Strings(29850), Taking::Commit);  // Heating systems
}
