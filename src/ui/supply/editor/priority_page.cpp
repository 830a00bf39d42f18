#include <algorithm>
#include <array>

#include "core/texts.h"
#include "project/supply/units/priorities.h"
#include "project/supply/units/unit_texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/supply/editor/pages.h"

namespace {

using enum HeatConsumer;

QString tankCaption(const PrimärEnergiUnits& unit, HeatConsumer consumer) {
    if (consumer == HotWater) return Strings(5366);
    if (consumer == Ventilation) return Strings(5369);
    if (unit.Connect == WorkMode::AllTogether) return Strings(5502);
    return Strings(unit.Connect == WorkMode::RadiatorsWithVentilation ? 5368 : 5367);
}

void addWorkMode(Form group, EnergiTillforsel& editor) {
    QWidget* modes =
        group
            .radios({},
                    {[&editor] { return editor.unit().Connect; },
                     [&editor](int mode) { setWorkMode(editor.unit(), static_cast<WorkMode>(mode)); }},
                    {{WorkMode::Off, Strings(20132)},
                     {WorkMode::Separately, Strings(20133)},
                     {WorkMode::RadiatorsWithVentilation, Strings(20134)},
                     {WorkMode::AllTogether, Strings(20135)}})
            .named("workMode")
            .control();
    markedAsRow(modes, "WorkMode");
}

void drawSplit(const Canvas& canvas) {  // what is left goes on down
    const QRectF area = canvas.area();
    canvas.arrow({area.center().x(), area.top() + 2}, {area.center().x(), area.bottom() - 2},
                 {Qt::darkBlue, 2});
}

void drawNoSplit(const Canvas& canvas) {  // nothing goes on
    const QRectF area = canvas.area();
    const double x = area.center().x(), stop = area.center().y() + 2;
    canvas.line({x, area.top() + 2}, {x, stop}, {Qt::darkGray, 2});
    canvas.line({x - 8, stop}, {x + 8, stop}, {Qt::darkGray, 2});
}

void drawOff(const Canvas& canvas) {  // the sign of a switch that is off
    const QRectF area = canvas.area();
    const double r = std::min(area.width(), area.height()) / 2 - 4;
    const QPointF c = area.center();
    canvas.ellipse({c.x() - r, c.y() - r, 2 * r, 2 * r}, Fill{}, {Qt::darkRed, 3});
    canvas.line({c.x() - r * 0.7, c.y() - r * 0.7}, {c.x() + r * 0.7, c.y() + r * 0.7}, {Qt::darkRed, 3});
}

QWidget* picture(Bindings& bindings, Drawing drawing, Condition shown, const QString& name) {
    CanvasView* view = boundDrawing(bindings, std::move(drawing), {36, 30});
    view->setFixedSize(36, 30);
    view->setObjectName(name);
    bindings.showIf(view, std::move(shown));
    return view;
}

/// The levels as they are shown: a unit that serves nothing has the panel of one that works separately.
PriorityFrames shownFrames(const PrimärEnergiUnits& unit) {
    if (servableConsumers(unit) != 0) return priorityFrames(unit);
    PrimärEnergiUnits separately = unit;
    separately.Connect = WorkMode::Separately;
    return priorityFrames(separately);
}

/// The boxes of one level, and the picture of what goes on to the next.
void addLevel(Form page, EnergiTillforsel& editor, int level, Condition hasChoice) {
    const auto frames = [&editor] { return shownFrames(editor.unit()); };
    const Condition levelsShown = [&editor, hasChoice] {
        return hasChoice() || servableConsumers(editor.unit()) == 0;
    };
    // Heating with 1st, 2nd, 3rd priority
    Form frame =
        page.group(Strings(23920 + level)).visibleIf([=] { return levelsShown() && frames().frame[level]; });
    Bindings& bindings = frame.bindings();
    QList<QWidget*> line;
    for (HeatConsumer consumer : heatConsumers) {
        const int c = static_cast<int>(consumer) - 1;
        const LiveText caption = [frames, consumer] {
            if (consumer == Radiators) return Strings(frames().entryCaption);
            // The other two boxes keep the page's own captions, the same in every language.
            return QString(consumer == Ventilation ? "Ventilation" : "Tappvarmvatten");
        };
        QCheckBox* box = bindings.check(
            caption, {[&editor, level, consumer] { return bool(editor.unit().Prior(level + 1, consumer)); },
                      [&editor, level, consumer](bool on) {
                          setPriorityLevel(editor.unit(), consumer, on ? level + 1 : notServed);
                      }});
        box->setObjectName(QString("prior%1_%2").arg(level + 1).arg(c + 1));
        markedAsRow(box, QString("Prior%1").arg(level + 1));
        bindings.enableIf(box, [frames, level, c] { return frames().free[level][c]; });
        if (consumer == Ventilation) bindings.showIf(box, [frames] { return frames().ventilationBox; });
        line << box;
    }
    if (level < 2)
        line << picture(
            bindings, drawSplit, [=] { return frames().split[level]; }, QString("split%1").arg(level));
    line << picture(
        bindings, drawNoSplit, [=] { return frames().noSplit[level]; }, QString("noSplit%1").arg(level));
    frame.line(line);
}

/// The three boxes of daily accumulation that a unit working separately has, with their captions.
constexpr std::array separateTanks{5367, 5369, 5366};

void addTank(Form group, EnergiTillforsel& editor, HeatConsumer consumer) {
    const auto c = static_cast<std::size_t>(consumer) - 1;
    const auto servable = [&editor] { return servableConsumers(editor.unit()); };
    QWidget* tank =
        group
            .check(
                [&editor, consumer, c, servable] {
                    // A unit that serves nothing has the panel of one that works separately.
                    if (servable() == 0) return Strings(separateTanks.at(c));
                    return servable() == 1 ? tankCaption(editor.unit(), consumer)
                                           : Strings(priorityFrames(editor.unit()).tankCaption.at(c));
                },
                {[&editor, consumer] { return accumulatesDaily(editor.unit(), consumer); },
                 [&editor, consumer](bool on) { setDailyAccumulation(editor.unit(), consumer, on); }})
            .named(QString("DayAcc%1").arg(static_cast<int>(consumer)))
            .visibleIf([&editor, consumer, c, servable] {
                if (servable() == 0) return true;
                if (servable() == 1) return editor.unit().canServe(consumer);
                return priorityFrames(editor.unit()).tank.at(c);
            })
            .enabledIf([&editor] { return !mustAccumulate(editor.unit()); })
            .control();
    markedAsRow(tank, "DayAcc");
}

bool hasChoiceOf(EnergiTillforsel& editor) { return servableConsumers(editor.unit()) > 1; }

}  // namespace

void fillPriorityPage(Form page, EnergiTillforsel& editor) {
    // A solar-cell unit has the panel too, beside its own.
    const Condition hasChoice = [&editor] { return hasChoiceOf(editor); };
    const auto circuitCount = [&editor] { return circuitsOf(editor.unit()).size(); };

    page.note([&editor] {  // Gives no heat; can heat one consumer only
            const std::vector<HeatConsumer> circuits = circuitsOf(editor.unit());
            return circuits.empty() ? Strings(3054)
                                    : Strings(3061).arg(withinSentence(nameOf(circuits.front())));
        })
        .visibleIf([hasChoice, &editor] { return !hasChoice() && !editor.unit().isSolarCells(); });
    // A unit that serves one consumer or none works separately, and the options show it.
    addWorkMode(page.group(Strings(20131)), editor);  // Work mode

    const Condition off = [&editor] { return hasChoiceOf(editor) && priorityFrames(editor.unit()).off; };
    page.add(picture(page.bindings(), drawOff, off, "ImageOff"));
    for (int level = 0; level < 3; ++level) addLevel(page, editor, level, hasChoice);

    Form tanks = page.group(QString()).visibleIf([=, &editor] {  // the boxes of daily accumulation
        return circuitCount() > 0 || servableConsumers(editor.unit()) == 0;
    });
    for (HeatConsumer consumer : heatConsumers) addTank(tanks, editor, consumer);
}
