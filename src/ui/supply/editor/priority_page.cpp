#include <algorithm>

#include "core/texts.h"
#include "project/supply/priorities.h"
#include "project/supply/unit_texts.h"
#include "ui/supply/editor/pages.h"

namespace {

using enum HeatConsumer;

bool isCircuit(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    return std::ranges::count(circuitsOf(unit), consumer) > 0;
}

QString circuitName(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    const bool shared = consumer == Radiators && unit.Connect == WorkMode::RadiatorsWithVentilation;
    return shared ? Strings(5432) : nameOf(consumer);  // Radiators and ventilation
}

QString tankCaption(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    if (consumer == HotWater) return Strings(5366);
    if (consumer == Ventilation) return Strings(5369);
    if (unit.Connect == WorkMode::AllTogether) return Strings(5502);
    return Strings(unit.Connect == WorkMode::RadiatorsWithVentilation ? 5368 : 5367);
}

void addWorkMode(Form group, EnergiTillforsel& editor) {
    group
        .radios({},
                {[&editor] { return editor.unit().Connect; },
                 [&editor](int mode) { setWorkMode(editor.unit(), static_cast<WorkMode>(mode)); }},
                {{WorkMode::Off, Strings(20132)},
                 {WorkMode::Separately, Strings(20133)},
                 {WorkMode::RadiatorsWithVentilation, Strings(20134)},
                 {WorkMode::AllTogether, Strings(20135)}})
        .named("workMode");
}

void addLevels(Form group, EnergiTillforsel& editor, HeatConsumer consumer) {
    Bindings& bindings = group.bindings();
    const Bound<int> chosen{
        [&editor, consumer] { return priorityLevel(editor.unit(), consumer); },
        [&editor, consumer](int level) { setPriorityLevel(editor.unit(), consumer, level); }};
    QList<QWidget*> buttons;
    for (int level : {1, 2, 3, notServed}) {
        // Not heated, Priority %1
        buttons << bindings.radio({level, level == notServed ? Strings(20138) : Strings(20137).arg(level)},
                                  chosen);
        bindings.enableIf(buttons.last(),
                          [&editor, consumer, level] { return isLevelOpen(editor.unit(), consumer, level); });
    }
    group.cells([&editor, consumer] { return circuitName(editor.unit(), consumer); }, buttons)
        .named(QString("level%1_").arg(static_cast<int>(consumer)))
        .visibleIf([&editor, consumer] { return isCircuit(editor.unit(), consumer); });
}

void addTank(Form group, EnergiTillforsel& editor, HeatConsumer consumer) {
    group
        .check([&editor, consumer] { return tankCaption(editor.unit(), consumer); },
               {[&editor, consumer] { return accumulatesDaily(editor.unit(), consumer); },
                [&editor, consumer](bool on) { setDailyAccumulation(editor.unit(), consumer, on); }})
        .named(QString("DayAcc%1").arg(static_cast<int>(consumer)))
        .visibleIf([&editor, consumer] { return isCircuit(editor.unit(), consumer); })
        .enabledIf([&editor] { return !mustAccumulate(editor.unit()); });
}

}  // namespace

void fillPriorityPage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return !editor.unit().isSolarCells(); });
    const auto hasChoice = [&editor] { return servableConsumers(editor.unit()) > 1; };
    const auto circuitCount = [&editor] { return circuitsOf(editor.unit()).size(); };

    page.note([&editor] {  // Gives no heat; can heat one consumer only
            const std::vector<HeatConsumer> circuits = circuitsOf(editor.unit());
            return circuits.empty() ? Strings(3054)
                                    : Strings(3061).arg(withinSentence(nameOf(circuits.front())));
        })
        .visibleIf([hasChoice] { return !hasChoice(); });
    addWorkMode(page.group(Strings(20131)).visibleIf(hasChoice), editor);  // Work mode

    Form order = page.group(Strings(20136)).visibleIf([=] { return circuitCount() > 1; });  // Order
    for (HeatConsumer consumer : heatConsumers) addLevels(order, editor, consumer);

    Form tanks = page.group(Strings(20139)).visibleIf([=] { return circuitCount() > 0; });  // Accumulation
    for (HeatConsumer consumer : heatConsumers) addTank(tanks, editor, consumer);
    tanks.note(Strings(20140));
}
