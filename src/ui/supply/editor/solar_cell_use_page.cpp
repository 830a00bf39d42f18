#include "core/texts.h"
#include "project/supply/unit_editing.h"
#include "project/supply/unit_texts.h"
#include "ui/supply/editor/pages.h"

namespace {

/// The heater whose priorities the panel shows: as the user chose, or as the unit says; 0 for all.
int shownHeater(EnergiTillforsel& editor) {
    return editor.scratch.heaterPosition.value_or(editor.unit().solarCellUse.Solceller_UseAllHeater == 1 ? 0
                                                                                                         : 1);
}

/// A value of the panel. Storing any of them stores the choice of heater as well.
template <class T>
Bound<T> stored(EnergiTillforsel& editor, Bound<T> value) {
    return {value.get, [&editor, set = value.set](const T& changed) {
                set(changed);
                takeHeaterChoice(editor.unit().solarCellUse, shownHeater(editor), editor.system().UnitNr());
            }};
}

/// A consumer that takes solar electricity when its priority is above 0.
void addConsumer(Form group, const QString& name, const QString& caption, const Bound<double>& priority) {
    QCheckBox* takes = group.bindings().check(caption, {[priority] { return priority.get() > 0; },
                                                        [priority](bool on) { priority.set(on ? 1 : 0); }});
    takes->setObjectName("takes" + name);
    const Row row = group.number({}, priority, {.min = -999, .max = 999}).named(name);
    row.control()->setAccessibleName(caption);

    // The box stands where the row's label would.
    auto* grid = static_cast<QGridLayout*>(group.widget()->layout());
    int line = 0, unused = 0;
    grid->getItemPosition(grid->indexOf(row.control()), &line, &unused, &unused, &unused);
    grid->addWidget(takes, line, 0);
}

void addElectricityUsers(Form group, EnergiTillforsel& editor) {
    using Use = SolarCellUse;
    const struct {
        const char* name;
        int caption;
        std::int16_t Use::*priority;
    } users[]{
        {"Light_B", 20143, &Use::Solceller_UseForLight_B}, {"Light_U", 20144, &Use::Solceller_UseForLight_U},
        {"Aux_B", 20145, &Use::Solceller_UseForAux_B},     {"Aux_U", 20146, &Use::Solceller_UseForAux_U},
        {"Extra_B", 20147, &Use::Solceller_UseForExtra_B}, {"Extra_U", 20148, &Use::Solceller_UseForExtra_U},
        {"Cool_A", 20149, &Use::Solceller_UseForCool_A},   {"Cool_W", 20150, &Use::Solceller_UseForCool_W},
        {"Fan", 20151, &Use::Solceller_UseForFan}};
    group.headings({Strings(5430)}).help(Strings(20156));  // Priority
    for (const auto& user : users)
        addConsumer(group, user.name, Strings(user.caption),
                    stored<double>(editor, editor.field(user.priority)));
}

Options heaterChoices(const Primärenergi& system) {
    Options options{{0, Strings(20153)}};  // All electric heaters
    for (int place = 1; place <= system.UnitNr(); ++place)
        options << Option(place, Strings(20190).arg(place).arg(system.units[place - 1].Name));  // For unit
    return options;
}

void addHeaters(Form group, EnergiTillforsel& editor) {
    const auto use = editor.field(&PrimärEnergiUnits::solarCellUse);
    const auto position = [&editor] { return shownHeater(editor); };
    QComboBox* heater =
        group.bindings().choice({position, [&editor](int chosen) { editor.scratch.heaterPosition = chosen; }},
                                [&editor] { return heaterChoices(editor.system()); });
    heater->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    group.add(heater).named("heaterPosition");
    group.headings({Strings(5430)});                                                      // Priority
    const PerConsumer<QString> captions{Strings(20191), Strings(20192), Strings(20193)};  // Radiator heat, …
    for (HeatConsumer consumer : heatConsumers)
        addConsumer(group, QString("heat%1").arg(static_cast<int>(consumer)), captions(consumer),
                    stored<double>(editor, {[=] { return heaterPriority(use(), consumer, position()); },
                                            [=](double priority) {
                                                setHeaterPriority(use(), consumer, position(),
                                                                  roundToInt16(priority));
                                            }}));
    group.note([position] { return Strings(position() == 0 ? 20154 : 20155); });
}

}  // namespace

void fillSolarCellUsePage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return editor.unit().isSolarCells(); });
    const auto use = editor.field(&PrimärEnergiUnits::solarCellUse);
    page.check(Strings(20141),  // The year's electricity can be accumulated or exported
               stored<bool>(
                   editor, {[use] { return use().Solceller_Export; },
                            [use](bool on) { use().Solceller_Export = use().Solceller_YearAcumulate = on; }}))
        .named("export");
    QList<Form> sides = page.columns({5, 6});
    addElectricityUsers(sides[0].group(Strings(20142), 1), editor);  // Use the solar electricity for
    addHeaters(sides[1].group(Strings(20152), 1), editor);           // for electric heat
}
