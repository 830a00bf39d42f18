/*
 * Builds the panel that says what a solar-cell unit's electricity may be used for. Rows are bound
 * to the unit's solarCellUse, and their setters pass through a wrapper that also stores which
 * heater the panel is showing. That heater comes from the editor's scratch state once the user has
 * picked one, and otherwise from the unit. The three heating rows read and write the priorities of
 * the heater shown, so they change with the list above them. The bindings hold the editor by
 * reference, so it must outlive the page.
 */
#include "core/texts.h"
#include "project/supply/units/unit_editing.h"
#include "project/supply/units/unit_texts.h"
#include "ui/supply/editor/pages.h"

namespace {

/// The heater whose priorities the panel shows: as the user chose, or as the unit says; 0 for all.
int shownHeater(EnergiTillforsel& editor) {
    // A picked 0 still counts as a pick, because the optional then holds a value. With nothing
    // picked, a flag of 1 gives 0 and any other flag gives the unit in place 1.
    return editor.scratch.heaterPosition.value_or(editor.unit().solarCellUse.Solceller_UseAllHeater == 1 ? 0
                                                                                                         : 1);
}

/// A value of the panel. Storing any of them stores the choice of heater as well.
template <class T>
Bound<T> stored(EnergiTillforsel& editor, Bound<T> value) {
    // The setter is copied into the new one, which outlives this call. The heater and the number
    // of units are read at the time of the change, not when the page is built.
    return {value.get, [&editor, set = value.set](const T& changed) {
                set(changed);
                takeHeaterChoice(editor.unit().solarCellUse, shownHeater(editor), editor.system().UnitNr());
            }};
}

// The panel's captions are its own, the same in every language.

/// A consumer that takes solar electricity when its priority is above 0: its box ticked, and beside it the
/// priority, which ticking sets to 1 and unticking to 0.
void addConsumer(Form form, const QString& name, const QString& caption, const Bound<double>& priority) {
    Bindings& bindings = form.bindings();
    // The box keeps no state of its own. A typed priority of 3 shows it ticked; unticking stores
    // 0, and ticking again stores 1, not the earlier 3.
    QCheckBox* takes = bindings.check(caption, {[priority] { return priority.get() > 0; },
                                                [priority](bool on) { priority.set(on ? 1 : 0); }});
    takes->setObjectName("takes" + name);
    // The limits are those of a 16-bit integer, the type the priorities are stored in. A negative
    // priority is accepted and leaves the box unticked.
    NumberField* box = bindings.number(priority, {.min = -32768, .max = 32767});
    const Row row = form.cells({}, {bindings.label(QString("prioritet")), box});
    box->setObjectName(name);
    box->setAccessibleName(caption);

    // The box stands where the row's label would.
    auto* grid = static_cast<QGridLayout*>(form.widget()->layout());
    int line = 0, unused = 0;
    // The row's line is looked up from its control, since it depends on what the form already
    // holds. Column 0 is free because the row was made with an empty label.
    grid->getItemPosition(grid->indexOf(row.control()), &line, &unused, &unused, &unused);
    grid->addWidget(takes, line, 0);
}

using Use = SolarCellUse;
struct User {
    const char* name;
    const char* caption;
    std::int16_t Use::*priority;
};

void addUsers(Form form, EnergiTillforsel& editor, std::initializer_list<User> users) {
    for (const User& user : users)
        addConsumer(form, user.name, user.caption, stored<double>(editor, editor.field(user.priority)));
}

Options heaterChoices(const Primärenergi& system) {
    // An option's number is a place counted from 1, with 0 kept for all heaters, hence the place -
    // 1 into the units. Two units give the options 0, 1 and 2.
    Options options{{0, "Använd dessa värden för alla eldrivna värmeenheter"}};
    for (int place = 1; place <= system.UnitNr(); ++place)
        options << Option(
            place,
            QString("Använd dessa värden för enhet %1 - %2").arg(place).arg(system.units[place - 1].Name));
    return options;
}

void addHeaters(Form form, EnergiTillforsel& editor) {
    const auto use = editor.field(&PrimärEnergiUnits::solarCellUse);
    const auto position = [&editor] { return shownHeater(editor); };
    // Choosing a heater changes the scratch state and leaves the unit as it is; the choice reaches
    // the unit when a value of the panel is stored.
    QComboBox* heater =
        form.bindings().choice({position, [&editor](int chosen) { editor.scratch.heaterPosition = chosen; }},
                               [&editor] { return heaterChoices(editor.system()); });
    // Keeps a long unit name from widening the whole page.
    heater->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    form.add(heater).named("heaterPosition");
    form.note([position] {
        return QString(position() == 0 ? "Sätt värden för alla uppvärmningsenheter"
                                       : "Sätt värden för alla enskilda uppvärmningsenheter ('alla' värden "
                                         "gäller ej)");
    });
    const PerConsumer<const char*> captions{"Använd insamlad sol för radiatorvärme",
                                            "Använd insamlad sol för ventilationsvärme",
                                            "Använd insamlad sol för varmvattenproduktion"};
    for (HeatConsumer consumer : heatConsumers)
        addConsumer(form, QString("heat%1").arg(static_cast<int>(consumer)), captions(consumer),
                    stored<double>(editor, {[=] { return heaterPriority(use(), consumer, position()); },
                                            [=](double priority) {
                                                // The position is read again here, so the priority
                                                // goes to the heater shown when the edit is made.
                                                setHeaterPriority(use(), consumer, position(),
                                                                  roundToInt16(priority));
                                            }}));
}

}  // namespace

void fillSolarCellUsePage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return editor.unit().isSolarCells(); });
    const auto use = editor.field(&PrimärEnergiUnits::solarCellUse);
    Form form = page.group({}, 1);
    // Two boxes with one caption: the second follows the first, whichever is clicked.
    const QString accumulate = "Möjlighet att ackumulera årets eller exportera elproduktion";
    QCheckBox* exported = form.bindings().check(
        accumulate, stored<bool>(editor, {[use] { return use().Solceller_Export; },
                                          [use](bool on) {
                                              use().Solceller_Export = use().Solceller_YearAcumulate = on;
                                          }}));
    exported->setObjectName("export");
    // The clicked state is ignored and the first box's value copied: with export off, a click here
    // stores off again. The two can differ in a unit until one of them is clicked.
    QCheckBox* accumulated = form.bindings().check(
        accumulate,
        stored<bool>(editor, {[use] { return use().Solceller_YearAcumulate; },
                              [use](bool) { use().Solceller_YearAcumulate = use().Solceller_Export; }}));
    accumulated->setObjectName("accumulate");
    form.line({exported});
    form.line({accumulated});
    addUsers(form, editor,
             {{"Light_B", "Använd insamlad sol för fastighetsbelysning", &Use::Solceller_UseForLight_B},
              {"Light_U", "Använd insamlad sol för brukarbelysning", &Use::Solceller_UseForLight_U},
              {"Aux_B", "Använd insamlad sol för fastighetsmaskinel", &Use::Solceller_UseForAux_B},
              {"Aux_U", "Använd insamlad sol för brukarmaskinel", &Use::Solceller_UseForAux_U},
              {"Extra_B", "Använd insamlad sol för fastighetsextrael", &Use::Solceller_UseForExtra_B},
              {"Extra_U", "Använd insamlad sol för brukarextrael", &Use::Solceller_UseForExtra_U}});
    addHeaters(form, editor);
    addUsers(form, editor,
             {{"Cool_A", "Använd insamlad sol för kylkompressor luftkyla", &Use::Solceller_UseForCool_A},
              {"Cool_W", "Använd insamlad sol för kylkompressor vattenkrets", &Use::Solceller_UseForCool_W},
              {"Fan", "Använd insamlad sol för fläktel", &Use::Solceller_UseForFan}});
}
