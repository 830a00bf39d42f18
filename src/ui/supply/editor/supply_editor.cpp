#include "ui/supply/editor/supply_editor.h"

#include <algorithm>

#include <QTabWidget>
#include <QTreeWidget>

#include <QMenu>
#include <QPushButton>
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/library/standard_units.h"
#include "project/supply/units/unit_editing.h"
#include "project/supply/units/unit_files.h"
#include "project/supply/units/unit_order.h"
#include "project/supply/units/unit_texts.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/list_view.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/new_unit_dialog.h"
#include "ui/supply/editor/pages.h"

namespace {

/// Each row is the name of the unit at that place, as stored in the unit.
QList<QStringList> rowsOf(const Primärenergi& system) {
    QList<QStringList> rows;
    for (const PrimärEnergiUnits& unit : system.units) rows << QStringList{unit.Name};
    return rows;
}

}  // namespace

EnergiTillforsel::EnergiTillforsel(SupplyDraft draft, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(928), std::move(draft), parent), workspace_(workspace) {  // Heat production
    // The editor works on a copy of the units, and hands a copy back on OK. A tariff's file goes with
    // neither: a tariff loaded from a file here keeps it only while the editor is open.
    forgetTariffFiles(system());
    replaceUnits(system().units);
    bindings().afterEdit([this] { normalise(unit()); });
    addFileMenu();
    const QList<Form> sides = form().columns({1, 1});
    addUnitList(sides[0]);
    addUnitPanel(sides[1]);
    bindings().onUserEdit([this](QWidget* control) { markEdited(control); });
}

const PrimEnergyData& EnergiTillforsel::catalogue() const { return workspace_.libraries().EnergyCatalogue; }

void EnergiTillforsel::addUnitList(Form side) {
    // A single unit is edited without a list to choose from.
    const Condition several = [this] { return system().UnitNr() > 1; };
    Form group = side.group([several] { return several() ? Strings(5214) : QString(); }, 1);  // Select a unit
    const Bound<int> row{[this] { return place_ - 1; },
                         [this](int chosen) {
                             leaveShown();
                             select(chosen + 1);
                         }};
    QTreeWidget* list = boundList(
        bindings(), {{Strings(10051)}}, [this] { return rowsOf(system()); }, row);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setMinimumSize(400, 445);  // High enough for the fullest tab, so that the window keeps its size.
    // The list's order is the order of priority, from the top down.
    QWidget* priority = group.note(Strings(5430) + " \u2193").named("PrioritetLabel").control();  // Priority
    bindings().showIf(priority, several);
    group.add(list, 1).named("units");
    bindings().showIf(list, several);

    // Removing and moving show only where they can act: no removing the last unit, no moving past either
    // end. Adding is offered below the most units, and with one short of them it says so.
    const auto button = [this](const QString& name, const QString& caption, Condition possible,
                               Action action) {
        const Action checked = [this, action] {
            if (!bindings().confirmFields()) return;
            leaveShown();
            action();
        };
        QPushButton* made = named(name, bindings().button(caption, checked));
        bindings().showIf(made, std::move(possible));
        return made;
    };
    // The arrows move the chosen unit up or down in priority.
    group.line({
        button(
            "add", Strings(26940), [this] { return system().UnitNr() < Primärenergi::maxUnits; },
            [this] { addUnit(); }),  // Add
        button(
            "remove", Strings(51), [this] { return system().UnitNr() > 1; },
            [this] { removeSelected(); }),  // Remove
        button(
            "up", "\u2191", [this] { return place_ > 1; }, [this] { moveSelected(-1); }),  // Move up
        button(
            "down", "\u2193", [this] { return place_ < system().UnitNr(); },
            [this] { moveSelected(+1); }),  // Move down
    });
    group
        .number(Strings(5213),  // Number of units
                {[this] { return system().UnitNr(); }, [this](double count) { setCount(roundToInt(count)); }},
                {.unit = Strings(5410), .min = 1, .max = Primärenergi::maxUnits, .applyOnLeave = true})
        .named("count");
    group.note(Strings(5374));  // Only one heat-supply system
    // For standard values of the components, choose the fitting type of heating plant
    QWidget* hint = group.note(Strings(5386)).named("Help2").control();
    // Once shown, it stays for as long as the editor is open.
    bindings().showIf(hint, [this] { return hinted_; });
    side.check(Strings(1624), draft().Pl_ShowPerM2).named("perArea");  // Show per m²
}

void EnergiTillforsel::addUnitPanel(Form side) {
    Form group = side.group([this] { return Strings(5378) + " " + QString::number(place_); }, 1);  // Unit no.
    unitPanel_ = group.widget();
    QList<Form> top = group.columns({0, 1}, 0);
    // A type that the list does not have shows as its first.
    const Options heaters = heaterOptions(catalogue());
    const auto shownHeater = [this, heaters] {
        const bool listed = std::ranges::any_of(
            heaters, [this](const Option& each) { return each.code == unit().Heater_Nr; });
        return listed || heaters.isEmpty() ? unit().Heater_Nr : heaters.front().code;
    };
    top[0]
        .choice(Strings(5458),  // Type of system
                {shownHeater, [this](int heaterNr) { chooseHeater(heaterNr); }}, heaters)
        .named("heater");
    top[1].text(Strings(10051), field(&PrimärEnergiUnits::Name)).named("Name");  // Name

    // Six tabs, whatever the unit: each shows what of it concerns the unit.
    QTabWidget* tabs = group.tabs();
    tabs->setObjectName("tabs");
    Form power = group.page(tabs, Strings(5370));  // Power
    fillPowerPage(power.group(), *this);
    fillSolarPage(power.group(), *this);
    Form efficiency = group.page(tabs, Strings(5472));  // Efficiency
    fillEfficiencyPage(efficiency.group(), *this);
    fillSolarParameterPage(efficiency.group(), *this);
    fillCopPage(efficiency.group(), *this);
    // A solar-cell unit's own panel stands beside the priorities.
    QList<Form> priority = group.page(tabs, Strings(5430)).columns({1, 1});  // Priority
    fillPriorityPage(priority[0].group(), *this);
    fillSolarCellUsePage(priority[1].group(), *this);
    fillFuelPage(group.page(tabs, Strings(5355)).group(), *this);         // Fuel
    fillEconomyPage(group.page(tabs, Strings(5376)).group(), *this);      // Economy
    fillTemperaturePage(group.page(tabs, Strings(5449)).group(), *this);  // System temperatures
    tabs->setCurrentIndex(tabs->count() - 1);
}

void EnergiTillforsel::addFileMenu() {
    // Loading is asked and chosen under text 2980, saving under text 2949.
    const auto unitFile = [this](int title) {  // Unit of heat supply
        return FileChoice(this, workspace_.settings().folders,
                          fileType(Strings(20065), suffixOf(UnitFile::Unit)), Strings(title));
    };
    const auto combinationFile = [this](int title) {  // Combination of units
        return FileChoice(this, workspace_.settings().folders,
                          fileType(Strings(20066), suffixOf(SystemFile::Combination)), Strings(title));
    };
    QMenu* menu = addMenu(QString("Arkiv"));  // the editor's own menu, the same in every language
    const auto add = [this, menu](const QString& name, int caption, Action action) {
        named(name, addEntry(menu, Strings(caption), std::move(action)));
    };
    add("loadUnit", 20060, [=, this] {  // Load a unit
        if (!Prompts(this, Strings(2980)).withoutIcon().askYesNo(Strings(2978).arg(place_))) return;
        // The unit's edits go, whether or not a file takes its place.
        if (!unitFile(2980).load(
                [this](const QString& path) { unit() = loadUnitFile(path, UnitFile::Unit, catalogue()); }))
            unit() = shown_;
        clearEditMarks();
        shown_ = unit();
    });
    add("loadUnits", 20061, [=, this] {  // Load a combination
        // Every unit goes, not only the one shown: the question says so.
        if (!Prompts(this, Strings(2980)).withoutIcon().askYesNo(Strings(20064))) return;
        combinationFile(2980).load([this](const QString& path) {
            replaceUnits(loadSystemFile(path, SystemFile::Combination, catalogue()).units);
            // A combination is a start, and a unit may be added to it at once.
            if (system().UnitNr() > 1) addUnit();
        });
    });
    menu->addSeparator();
    // A file holds stored units only: edits not yet stored are stored first, if the user will.
    const auto storeFirst = [this] {
        if (!bindings().confirmFields()) return false;
        // Unit %1 has changes that are not stored. Store them before saving?
        if (unit() != shown_ && !Prompts(this, Strings(26981)).askYesNo(Strings(26980).arg(place_)))
            return false;
        leaveShown();
        return true;
    };
    add("saveUnit", 20062, [=, this] {  // Save a unit
        if (!storeFirst()) return;
        unitFile(2949).save([this](const QString& path) { saveUnitFile(path, UnitFile::Unit, unit()); });
    });
    add("saveUnits", 20063, [=, this] {  // Save a combination
        if (!storeFirst()) return;
        combinationFile(2949).save(
            [this](const QString& path) { saveSystemFile(path, SystemFile::Combination, system()); });
    });
}

namespace {

/// How a control is marked: null for on its own, empty for never, else the name of the row it shares a mark
/// with. A row or a box of options says so for the controls in it.
QVariant markOf(const QWidget* control, const QWidget* panel) {
    for (const QWidget* each = control; each && each != panel; each = each->parentWidget())
        if (const QVariant mark = each->property("editMark"); mark.isValid()) return mark;
    return {};
}

}  // namespace

void EnergiTillforsel::markEdited(QWidget* control) {
    if (!unitPanel_ || !unitPanel_->isAncestorOf(control) || qobject_cast<QPushButton*>(control)) return;
    const QVariant mark = markOf(control, unitPanel_);
    if (mark.isValid() && mark.toString().isEmpty()) return;
    for (const auto& [each, look] : marked_)
        if (each == control || (mark.isValid() && each && markOf(each, unitPanel_) == mark)) return;
    hinted_ = true;
    marked_.append({control, control->styleSheet()});
    const QString yellow("background: rgb(255, 255, 0)");
    control->setStyleSheet(control->styleSheet().isEmpty() ? yellow : control->styleSheet() + "; " + yellow);
}

void EnergiTillforsel::clearEditMarks() {
    for (const auto& [control, look] : std::exchange(marked_, {}))
        if (control) control->setStyleSheet(look);
}

void EnergiTillforsel::select(int place) {
    clearEditMarks();
    place_ = std::clamp(place, 1, system().UnitNr());
    scratch.heaterPosition.reset();
    scratch.typedTilt.reset();
    scratch.typedDirection.reset();
    normalise(unit());
    shown_ = unit();
    // A catalogue without heater types leaves nothing to describe a unit by.
    if (heaterOptions(catalogue()).isEmpty()) prompts().withoutIcon().inform(Strings(5383));
}

void EnergiTillforsel::leaveShown() {
    if (unit() != shown_) store();
    shown_ = unit();
}

void EnergiTillforsel::store() {
    // A set of heat factors that the catalogue does not have is said, and the rest is stored all the same.
    if (efficiencyModelOf(unit()) == EfficiencyModel::Unknown)
        prompts().withoutIcon().inform(QString("Error"));
    storeEdits(unit());
}

void EnergiTillforsel::replaceUnits(std::vector<PrimärEnergiUnits> units) {
    // A system without units opens with one blank unit, for the user to give a type.
    system().units = units.empty() ? std::vector<PrimärEnergiUnits>(1) : std::move(units);
    setAside_.clear();
    select(system().UnitNr());
}

void EnergiTillforsel::addUnit() {
    if (system().UnitNr() >= Primärenergi::maxUnits - 1) {
        prompts().inform(Strings(5410));  // at most 25 units
        return;
    }
    const std::optional<NewUnit> chosen = NewUnitDialog(system(), catalogue(), this).edit();
    if (!chosen) return;
    PrimärEnergiUnits added = standardUnit(catalogue(), chosen->heaterNr);
    added.Name = chosen->name;
    if (insertUnit(system(), std::move(added), chosen->place())) select(chosen->place());
}

void EnergiTillforsel::removeSelected() {
    // Do you want to remove unit %1 %2?
    // Then the last unit is shown, as when the editor opens.
    Prompts asking(this, Strings(26941));  // Remove a unit
    if (asking.withoutIcon().askYesNo(Strings(5478).arg(place_).arg(unit().Name)) &&
        removeUnit(system(), place_))
        select(system().UnitNr());
}

void EnergiTillforsel::moveSelected(int step) {
    // Up, the moved unit stays chosen; down, the row stays, and shows the unit that came up into it.
    if (swapUnits(system(), place_, place_ + step)) select(step < 0 ? place_ + step : place_);
}

void EnergiTillforsel::setCount(int count) {
    if (count == system().UnitNr()) return;
    leaveShown();
    const auto moveLast = [](auto& from, auto& to) {
        to.push_back(std::move(from.back()));
        from.pop_back();
    };
    while (system().UnitNr() > count) moveLast(system().units, setAside_);
    // Places that never held a unit get a blank one, which waits for a type.
    while (system().UnitNr() < count)
        if (setAside_.empty())
            system().units.emplace_back();
        else
            moveLast(setAside_, system().units);
    select(count);
}

void EnergiTillforsel::chooseHeater(int heaterNr) {
    // Do you want to change unit n to the type …? It gets the type's name and standard values.
    const QString question = Strings(5427) + QString::number(place_) + Strings(5325) +
                             catalogue().Heaters.Unit(heaterNr).Name + Strings(5327);
    if (Prompts(this, "RESET").withoutIcon().askYesNo(question)) changeHeater(unit(), catalogue(), heaterNr);
    // Whatever the answer, the name is next.
    if (auto* name = findChild<QWidget*>("Name")) name->setFocus();
}

bool EnergiTillforsel::confirm() {
    leaveShown();
    // A unit of energy holds what its name says; another content would count the amounts bought, and so
    // their cost, a thousand times wrong or more.
    for (int place = 1; place <= system().UnitNr(); ++place) {
        const PrimärEnergiUnits& each = system().units.at(std::size_t(place - 1));
        const auto kwh = kwhPerEnergyUnit(each.sort);
        if (!kwh || each.kwhPerAmount() == 0 || std::abs(each.Energy - *kwh) <= *kwh * 1e-4f) continue;
        select(place);
        // 1 %1 is %2 kWh. Enter the energy content %2 kWh/%1 for unit %3, %4.
        prompts().warn(Strings(31979).arg(each.sort, numberText(*kwh)).arg(place).arg(each.Name));
        return false;
    }
    // OK stores the shown unit whatever the user did to it.
    store();
    clearEditMarks();
    forgetTariffFiles(system());
    return true;
}
