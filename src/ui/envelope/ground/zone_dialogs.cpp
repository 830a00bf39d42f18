#include "ui/envelope/ground/zone_dialogs.h"

#include "core/texts.h"
#include "printing/envelope/ground_diagrams.h"
#include "project/envelope/ground/ground_input.h"
#include "ui/kit/canvas_view.h"

namespace {

const NumberOptions area{.unit = "m²", .min = 0};
const NumberOptions uValue{.unit = "W/m²·°C", .min = 0};
const NumberOptions share{.min = 0, .max = 1};

int periodCode(DayType day, DayPart part) { return 10 * static_cast<int>(day) + static_cast<int>(part); }

/// A temperature that follows the outdoor-temperature class.
Chart curveChart(const QString& name, const std::function<float(int)>& temperatureIn) {
    LineSeries curve{.stroke = {colours::heat, 2}};
    for (int c = -60; c <= 60; ++c) curve.points << QPointF(classTemperature(c), temperatureIn(c));
    const auto [coldest, warmest] = std::minmax({temperatureIn(-60), temperatureIn(60)});
    return {.x = {Strings(4416) + " [°C]", AxisScale{-30, 30, 6}},  // Outdoor temperature
            .y = {name + " [°C]", automaticScale(coldest - 3, warmest + 3)},
            .lines = {curve}};
}

}  // namespace

template <class Settings>
void TimedSettingsDialog<Settings>::addPeriodChoice(Form form) {
    const Settings& settings = this->draft();
    form.check(Strings(4418), {[&settings] { return settings.Different_Day; },  // Different during the day
                               [this](bool split) { splitDay(split); }})
        .named("Different_Day");
    form.check(Strings(4419), {[&settings] { return settings.Different_Week; },  // Different during the week
                               [this](bool split) { splitWeek(split); }})
        .named("Different_Week");
    const Bound<int> period{[this] { return periodCode(day_, part_); },
                            [this](int code) {
                                day_ = DayType(code / 10);
                                part_ = DayPart(code % 10);
                            }};
    // The list stands without a caption: the label beneath it names the period shown.
    form.choice({}, this->bindings().selector(period), [this] { return periods(); })
        .named("TimeSelector")
        .visibleIf([&settings] { return settings.Different_Day || settings.Different_Week; });
    form.note([this] { return periodCaption(); }).named("WHEN");
}

template <class Settings>
QString TimedSettingsDialog<Settings>::periodCaption() const {
    const bool byWeek = this->draft().Different_Week;
    const bool byDay = this->draft().Different_Day;
    // Split by day and night only, the choice itself names the period. The words are the same in every
    // language.
    if (!byWeek && byDay) return {};
    if (!byWeek) return "Alla dagar, hela dygnet";
    const QString days = day_ == DayType::Workday ? "Vardagar" : "Helger";
    if (!byDay) return days + ", hela dygnet";
    return days + (part_ == DayPart::Day ? ", dagtid" : ", nattid");
}

template <class Settings>
Options TimedSettingsDialog<Settings>::periods() const {
    const bool byWeek = this->draft().Different_Week;
    const bool byDay = this->draft().Different_Day;
    // The periods' names follow each other: of four, of the week, of the day, and all the time.
    if (!byWeek && !byDay) return {Option(periodCode(DayType::Workday, DayPart::Day), "All tid")};
    int name = byWeek && byDay ? 4430 : byWeek ? 4428 : 4426;
    Options options;
    for (DayType day : dayTypes)
        for (DayPart part : dayParts)
            if ((byWeek || day == DayType::Workday) && (byDay || part == DayPart::Day))
                options << Option(periodCode(day, part), Strings(name++));
    return options;
}

template <class Settings>
void TimedSettingsDialog<Settings>::splitDay(bool split) {
    if (!this->bindings().confirmFields()) return;
    if (split) {
        this->draft().Different_Day = true;
    } else {
        // Night gets the day's values. Is that right?
        const Answer answer = Prompts(this, Strings(21052)).withoutIcon().askYesNoCancel(Strings(21053));
        if (answer == Answer::Cancel) return;
        mergeDayParts(this->draft(), answer == Answer::Yes ? DayPart::Day : DayPart::Night);
    }
    day_ = DayType::Workday;
    part_ = DayPart::Day;
}

template <class Settings>
void TimedSettingsDialog<Settings>::splitWeek(bool split) {
    if (!this->bindings().confirmFields()) return;
    if (split) {
        this->draft().Different_Week = true;
    } else {
        // Weekends get the working days' values. Is that right?
        const Answer answer = Prompts(this, Strings(21052)).withoutIcon().askYesNoCancel(Strings(21054));
        if (answer == Answer::Cancel) return;
        mergeDayTypes(this->draft(), answer == Answer::Yes ? DayType::Workday : DayType::Weekend);
    }
    day_ = DayType::Workday;
    part_ = DayPart::Day;
}

FloorHeatDialog::FloorHeatDialog(const FloorheatClass& floorHeat, const BaseOfBuilding_Class& ground,
                                 QWidget* parent, ClassSpans classes)
    : TimedSettingsDialog(Strings(4413), floorHeat, parent),
      ground_(ground),
      classes_(classes) {       // Floor heating
    setCaptions(Strings(596));  // &Ok
    using Values = Floorheat_Value_Class;
    const bool inBasement = ground.Basement.Enabled;
    QList<Form> column = form().columns({0, 1});

    Form floor = column[0].group(Strings(21055));   // Construction
    if (inBasement) floor.heading(Strings(21056));  // Note: floor heating for the basement
    floor.number(Strings(21057), draft().UpperUVAL, uValue).named("UpperUVAL");  // Above the heating layer
    floor.number(Strings(21058), draft().LowerUVAL, uValue).named("LowerUVAL");  // Below it
    floor.number(Strings(inBasement ? 21059 : 21060), draft().PartOfHeating, share)
        .named("PartOfHeating");                                                      // Share heated by it
    floor.number(Strings(21061), draft().PartOfGround, share).named("PartOfGround");  // Share of the slab
    floor.check(Strings(21062), draft().AutoTemp).named("AutoTemp");                  // Temperature as needed

    const auto computed = [this] { return draft().AutoTemp; };
    const auto follows = [this] { return draft().AutoTemp && shown().FloorTemp_HighAuto; };
    Form run = column[0].group(Strings(21063), 1);  // Operation
    addPeriodChoice(run);
    // Computed as needed, the floor temperatures no longer follow the outdoor temperature.
    run.headings({Strings(21064), Strings(4416)})
        .visibleIf(std::not_fn(computed));  // Floor temperature; outdoor temperature
    // The two rows' captions name their unit, °C.
    run.numbers(Strings(4414), {field(&Values::FloorTemp_High), field(&Values::OutDoorTemp_High)}, {})
        .named("High")
        .visibleIf(std::not_fn(computed));  // Design
    run.numbers(Strings(4415), {field(&Values::FloorTemp_Low), field(&Values::OutDoorTemp_Low)}, {})
        .named("Low")
        .visibleIf(std::not_fn(computed));            // Lowest
    run.heading(Strings(21064)).visibleIf(computed);  // Floor temperature
    run.number(Strings(4414), field(&Values::FloorTemp_High), {})
        .named("HighAuto")
        .visibleIf(computed)
        .enabledIf(std::not_fn(follows));
    run.number(Strings(4415), field(&Values::FloorTemp_Low), {}).named("LowAuto").visibleIf(computed);
    run.check(Strings(21065), field(&Values::FloorTemp_HighAuto))
        .named("FloorTemp_HighAuto")
        .visibleIf(computed);                                                   // Automatic
    run.check(Strings(4420), field(&Values::CoolingEnabled)).named("Cooling");  // Cooling is possible

    Form typed = column[1].group();
    typed.add(
        boundChart(
            bindings(),
            [this] { return curveChart(Strings(21064), [this](int c) { return shown().MediaTemp(c); }); },
            {360, 260}),
        1);
    typed.visibleIf(std::not_fn(computed));
    Form drawn = column[1].group({}, 1);  // The computed temperatures
    drawn.add(boundDrawing(bindings(),
                           [this](const Canvas& canvas) {
                               drawFloorHeat(canvas, walk(), shown(), ground_.Basement.Enabled,
                                             classes_.low(shownPart()), classes_.high(shownPart()));
                           },
                           {360, 200}),
              1);
    const auto caption = [this](QString FloorHeatCaptions::*line) {
        return [this, line] { return floorHeatCaptions(walk(), ground_.Basement.Enabled).*line; };
    };
    const struct {
        QString FloorHeatCaptions::*line;
        QColor colour;
        const char* name;
    } lines[] = {{&FloorHeatCaptions::basement, groundColours::basement, "LineInfo0"},
                 {&FloorHeatCaptions::medium, groundColours::medium, "LineInfo1"},
                 {&FloorHeatCaptions::power, groundColours::power, "LineInfo2"}};
    for (const auto& [line, colour, name] : lines) {
        QLabel* label = bindings().figure(caption(line));
        label->setStyleSheet(QString("color: %1").arg(colour.name()));
        label->setObjectName(name);
        drawn.add(label);
    }
    drawn.visibleIf(computed);
    followMedium();
    bindings().afterEdit([this] {
        // Typed floor temperatures have no automatic design temperature: leaving the computed ones clears it.
        if (!draft().AutoTemp) shown().FloorTemp_HighAuto = 0;
        followMedium();
    });
    addHelp(Strings(4425));
}

FloorHeatWalk FloorHeatDialog::walk() const {
    BaseOfBuilding_Class ground = ground_;
    ground.FloorHeat = draft();
    return walkFloorHeat(ground, shownDay(), shownPart(), classes_.low(shownPart()),
                         classes_.high(shownPart()));
}

void FloorHeatDialog::followMedium() {
    if (draft().AutoTemp && shown().FloorTemp_HighAuto) shown().FloorTemp_High = walk().values.FloorTemp_High;
}

BasementDialog::BasementDialog(const Basement_Class& basement, const GroundSlab_Class& buildingSlab,
                               QWidget* parent, ClassSpans classes, bool ownSlab)
    : TimedSettingsDialog(Strings(21010), basement, parent) {  // Basement as a zone of its own
    setCaptions(Strings(596));                                 // &Ok
    using Values = Basement_Value_Class;
    const NumberOptions heat{.unit = "W/m²"};
    const NumberOptions flow{.unit = "l/s·m²", .min = 0};
    QList<Form> column = form().columns({0, 1});
    addSurfaces(column[0].group(Strings(21055)), buildingSlab, ownSlab);  // Construction

    Form run = column[0].group(Strings(21063));  // Operation
    addPeriodChoice(run);
    // Each row's caption names the basement's temperature and its unit; the outdoor temperature stands
    // beside.
    run.headings({{}, Strings(4417) + "  [°C]"});  // Outdoor temperature
    run.numbers(Strings(21071), {field(&Values::BasementTemp_High), field(&Values::OutDoorTemp_High)})
        .named("High");  // Lowest temperature in the warm season
    run.numbers(Strings(21072), {field(&Values::BasementTemp_Low), field(&Values::OutDoorTemp_Low)})
        .named("Low");                                // ... in the cold season
    Form loads = column[0].group(Strings(21082), 1);  // Heat and air in the same period
    loads.number(Strings(21073), field(&Values::HeatEl), heat).named("HeatEl");      // Electric heat
    loads.number(Strings(21074), field(&Values::HeatFree), heat).named("HeatFree");  // Free heat
    loads.number(Strings(21075), field(&Values::FromZone_Flow), flow).named("FromZone_Flow");  // Exhaust air
    loads.number(Strings(21076), field(&Values::FromOutAir_Flow), flow)
        .named("FromOutAir_Flow");  // Outdoor air
    column[0].alignGroups();

    column[1]
        .group(Strings(21070), 1)  // Lowest temperature
        .add(boundDrawing(bindings(),
                          [this, classes](const Canvas& canvas) {
                              drawBasementTemp(canvas, shown(), classes.low(shownPart()),
                                               classes.high(shownPart()));
                          },
                          {360, 220}),
             1);
    addHelp(Strings(302));  // The frame has no help text of its own
}

void BasementDialog::addSurfaces(Form form, const GroundSlab_Class& buildingSlab, bool ownSlab) {
    Basement_Class& basement = draft();
    if (!ownSlab) {
        form.number(Strings(21077), basement.BuildingZon.Area, area)
            .named("partitionArea");  // Towards the building
        form.number(Strings(21078), basement.BuildingZon.Uval, uValue).named("partitionU");
        return;
    }
    // Under Auto the boxes show the building's slab, and the basement's slab takes it at the next change of
    // the basement; showing it, for another period too, stores nothing.
    const auto followBuilding = [&basement, buildingSlab, seen = basement]() mutable {
        if (basement.GroundSlabAuto && basement != seen)
            basement.GroundSlab.SetValue(buildingSlab.Area, buildingSlab.Uval);
        seen = basement;
    };
    bindings().afterEdit(followBuilding);

    const auto typedSlab = [&basement] { return !basement.GroundSlabAuto; };
    const auto slabShown = [&basement, buildingSlab](float Area_Class::*own,
                                                     float GroundSlab_Class::*building) -> Bound<double> {
        return {[&basement, buildingSlab, own, building] {
                    return basement.GroundSlabAuto ? buildingSlab.*building : basement.GroundSlab.*own;
                },
                [&basement, own](double typed) { basement.GroundSlab.*own = static_cast<float>(typed); }};
    };
    form.number(Strings(21077), basement.BuildingZon.Area, area)
        .named("partitionArea");  // Towards the building
    form.number(Strings(21078), basement.BuildingZon.Uval, uValue).named("partitionU");
    form.check(Strings(21079), basement.GroundSlabAuto).named("GroundSlabAuto");  // The building's slab
    form.number(Strings(21080), slabShown(&Area_Class::Area, &GroundSlab_Class::Area), area)
        .named("slabArea")
        .enabledIf(typedSlab);  // Its own
    form.number(Strings(21081), slabShown(&Area_Class::Uval, &GroundSlab_Class::Uval), uValue)
        .named("slabU")
        .enabledIf(typedSlab);
}
