/*
 * Prints one day type's climate-control settings as a form of value rows, check boxes and
 * sentences chosen by the kind of ventilation system. The constructor picks the settings and turns
 * the system type into a bit; print() then opens the page and runs the blocks. The blocks before
 * the fan schedule stand at fixed rows, so one can be left out without moving the others. The fan
 * schedule reports the first free row, and the detailed data run on from there, over to a new page
 * when the current one is full. The helpers draw on page_, which print() has to set first.
 */
#include "printing/hvac/climate_control_sheet.h"

#include "core/number_format.h"
#include "core/stored_flag.h"
#include "core/texts.h"
#include "printing/loads/schedule_sheet.h"
#include "printing/pages/print_job.h"
#include "printing/pages/value_row.h"
#include "project/hvac/schedule_set.h"
#include "project/hvac/typed_flows.h"
#include "project/project.h"

namespace {

// A line starting at this row still goes on the current page. The 35 that printFanSchedule returns
// lies beyond it, so details after a printed schedule begin on a new page.
constexpr double footerRow = 34.4;  ///< the lowest row that ends above the page's foot

/// The classes of system that the sheet's items belong to.
int systemClass(SystemType type) {
    // The classes are powers of two, so a block can test for several with one mask: 3 is constant
    // or variable air volume, 7 adds water-borne cooling, and 14 is the listed types except
    // constant air volume. A type not listed gives 0 and fails each mask.
    switch (type) {
        case SystemType::ConstantAirVolume: return 1;
        case SystemType::VariableAirVolume: return 2;
        case SystemType::WaterBorneCooling: return 4;
        case SystemType::ExhaustAir:
        case SystemType::NaturalDraught: return 8;
        default: return 0;
    }
}

QString systemName(SystemType type) {
    switch (type) {
        case SystemType::ConstantAirVolume: return Strings(2577);  // CAV system
        case SystemType::VariableAirVolume: return Strings(896);   // VAV system
        case SystemType::WaterBorneCooling: return Strings(2460);  // With water-borne cooling
        case SystemType::ExhaustAir: return Strings(2436);         // Exhaust air
        case SystemType::NaturalDraught: return Strings(3990);     // Natural draught
        default: return {};
    }
}

// Number and unit travel together, because the unit depends on how the user entered the flow.
struct ShownFlow {
    float value = 0;
    QString unit;
};

/// As typed, where the user chose a unit of their own; otherwise as stored.
ShownFlow shownFlow(const ClimateControl& control, FlowInput input, float stored) {
    // The stored figure is in l/s·m², so the typed figure is fetched only for another unit. Value
    // and unit text must come from the same branch, or the row would state the flow in the wrong
    // unit.
    const AirFlowUnit unit = unitOf(control, input);
    if (unit == AirFlowUnit::l_s_m2) return {stored, "[l/s·m²]"};
    return {static_cast<float>(typedFlow(control, input)), AirFlowUnitText(unit)};
}

QString plain(float value) { return numberText(value); }

// What the sheet prints reads these flags as set at 1 only, or by their lowest bit, whatever other number a
// file holds; its check boxes are crossed for any number but 0.
template <KeptFlag Flag>
bool atOne(const Flag& flag) {
    // Compares the stored number itself: 1 counts as set, while 2, 3 or -1 does not.
    return flag.stored() == 1;
}
// Here 1, 3 and -1 count as set and 2 does not, so a stored 3 passes this test but fails atOne.
bool lowestBit(const StoredFlag& flag) { return (flag.stored() & 1) != 0; }

// Made for a single printing. It keeps references to the job, the project and its settings, so
// these have to outlive it.
class ClimateSheet {
public:
    // class_ is worked out from control_, and members are initialised in the order they are
    // declared, so control_ must stay declared ahead of class_.
    ClimateSheet(PrintJob& job, const Project& project, DayType dayType)
        : job_(job),
          project_(project),
          dayType_(dayType),
          control_(project.control(dayType)),
          class_(systemClass(control_.Bv_Systemval)) {}

    void print() {
        QString title = Strings(3336);  // Climate-control system
        if (project_.Pl_DayTypeSplit())
            title += ' ' + withinSentence(Strings(dayType_ == DayType::Workday ? 7563 : 7564));
        // Kept for makeRoom, which gives a continuation page the same title, day type included.
        title_ = title;
        page_ = job_.newPage({title_});
        // A system type without a name leaves this heading empty. Its class is 0, so of the blocks
        // below only the indoor temperatures, the fan schedule and the details can still print.
        page_->PrintCell(systemName(control_.Bv_Systemval), {}, {1.5, valueRowTop(0), 10, 0.6},
                         {.size = 14, .bold = true, .frame = Frame::None}, {.size = 12, .bold = true});
        printFlows();
        printFlowOptions();
        if (class_ & 7) printSupplyAir();
        printFanAndCooling();
        // Night cooling and airing share the lower right part of the sheet. Their masks, 3 and 8,
        // have no bit in common, so the two are never printed over each other.
        if (class_ & 3) printNightCooling();
        if (class_ & 8) printAiring();
        printIndoorTemperatures();
        // The inner call runs first: it draws the schedule, and its result is the row where the
        // details start.
        printDetails(printFanSchedule());
    }

private:
    const CellStyle cellStyle{.size = 10, .frame = Frame::None};

    void row(double grid, const QString& label, float value, const QString& unit, int decimals,
             bool right = false, ValueKind kind = ValueKind::NonNegative) const {
        rowOf(grid, label, {value}, unit, decimals, right, kind);
    }

    // The right half repeats the left half's value columns 9 cm further on: 7 and 9 become 16 and
    // 18.
    void rowOf(double grid, const QString& label, const QList<float>& values, const QString& unit,
               int decimals, bool right = false, ValueKind kind = ValueKind::NonNegative) const {
        // A negative value leaves its cell blank, save where the row asks for any number.
        PrintValueRow(*page_, grid, label, values, unit,
                      {.decimals = decimals,
                       .kind = kind,
                       .rightHalf = right,
                       .xValues = right ? 16.0 : 7.0,
                       .xEnd = right ? 18.0 : 9.0,
                       .label = {.size = 10},
                       .value = {.size = 10}});
    }

    void flowRow(double grid, const QString& label, FlowInput input, float stored, int decimals) const {
        const ShownFlow flow = shownFlow(control_, input, stored);
        row(grid, label, flow.value, flow.unit, decimals);
    }

    // Takes y in centimetres, not a grid row as row() does; callers convert with valueRowTop where
    // the text has to line up with the rows.
    void text(const QString& label, double x, double y, double width = 10, bool bold = false) const {
        CellStyle style = cellStyle;
        style.bold = bold;
        page_->PrintCell(label, {}, {x, y, width, 0.6}, style, style);
    }

    void check(bool ticked, const QString& label, double x, double y, double width, double height) const {
        page_->PrintCheckBox(ticked, label, {}, {x, y, width, height}, cellStyle);
    }

    void printFlows() const {
        const AirFlowSettings& flows = control_.flows;
        const bool nightFan = control_.fans.Bv_NightFan;
        // The design-flow label needs a stored 1. Otherwise text 1010 stands alone when the fans
        // also run at night, and gets text 481 added when they do not.
        if (class_ != 0) {
            // Design flow; Flow by day; Flow
            const QString label = atOne(flows.Bl_TwoFlow) ? Strings(2582)
                                  : nightFan              ? Strings(1010)
                                                          : Strings(1010) + ' ' + Strings(481);
            flowRow(2, label, FlowInput::Max, flows.Bv_SupplyAirFlow_Dim, 3);
        }
        // The low speed and its break point concern constant air volume only, and are read by the
        // lowest bit, so a stored 3 prints them although the label above then does not say design
        // flow.
        if ((class_ & 1) && lowestBit(flows.Bl_TwoFlow)) {
            flowRow(3, Strings(2584), FlowInput::Min, flowOf(control_, FlowInput::Min), 3);  // Low speed
            row(4, Strings(2585), flows.Bv_DFlowBreak, "[°C]", 1);                           // Break point
        }
        // The input behind the hygiene flow is looked up for day and night separately, so the two
        // rows can carry different units.
        const FlowInput day = hygieneInput(control_, DayPart::Day);
        const FlowInput night = hygieneInput(control_, DayPart::Night);
        if (class_ & 14)
            flowRow(5, Strings(2586), day, flows.Bv_HygienFlow(DayPart::Day), 2);  // Hygiene, day
        // With constant air volume the night row appears only if the fans do not run at night; the
        // other listed systems have it regardless.
        if ((class_ & 14) || ((class_ & 1) && !lowestBit(control_.fans.Bv_NightFan)))
            flowRow(6, Strings(2587), night, flows.Bv_HygienFlow(DayPart::Night), 2);  // Hygiene, night
    }

    void printFlowOptions() const {
        const auto at = [&](double grid, bool ticked, int label) {
            check(ticked, Strings(label), 10.6, valueRowTop(grid), 8.9, 0.5);
        };
        // Each mask decides whether the box is printed at all, and the flag decides whether it is
        // crossed. An option that is off thus still shows as an empty box where the system can
        // have it.
        if (class_ & 1) at(2, control_.flows.Bl_TwoFlow, 2588);         // Two speeds
        if (class_ & 3) at(3.6, control_.fans.Bv_NightFan, 921);        // Fans run at night
        if (class_ & 7) at(5.2, control_.recovery.Bv_CoolRegen, 2589);  // Cooling recovery
        if (control_.Bv_Systemval == SystemType::VariableAirVolume)
            at(6, control_.fans.Bv_FreqContr, 2590);  // Speed-controlled fans
    }

    void printSupplyAir() const {
        const SupplyAirSettings& air = control_.supplyAir;
        // Temperatures at -50 or below stand for "not given". Which of them are given selects the
        // form: all three tested values give a supply temperature that follows the outdoors, the
        // high supply temperature alone gives supply air by need between two limits, and anything
        // else gives one constant temperature.
        const auto given = [](float value) { return value > -50; };
        if (given(air.Bv_SupplyAirTemp_high) && given(air.Bv_UteTempMax_inblås) &&
            given(air.Bv_UteTempMin_inblås)) {
            row(8, Strings(2591), air.Bv_SupplyAirTemp_low, "[°C]", 1);        // Supply air
            row(8, Strings(2592), air.Bv_UteTempMax_inblås, "[°C]", 1, true);  // from outdoors
            row(9, Strings(2591), air.Bv_SupplyAirTemp_high, "[°C]", 1);
            row(9, Strings(2593), air.Bv_UteTempMin_inblås, "[°C]", 1, true);  // up to outdoors
        } else if (given(air.Bv_SupplyAirTemp_high)) {
            text(Strings(7332), 1.5, valueRowTop(8), 10, true);                 // Supply air by need
            row(9, Strings(7333), air.Bv_SupplyAirTemp_low, "[°C]", 1);         // lowest
            row(9, Strings(7334), air.Bv_SupplyAirTemp_high, "[°C]", 1, true);  // highest
        } else {
            // With a constant temperature both halves of the row show the same low value, and the
            // sentence below repeats it.
            row(8, Strings(2593), air.Bv_SupplyAirTemp_low, "[°C]", 1);
            row(8, Strings(2594), air.Bv_SupplyAirTemp_low, "[°C]", 1, true);
            text(Strings(2595) + plain(air.Bv_SupplyAirTemp_low) + Strings(2596), 1.5, valueRowTop(9), 10,
                 true);
        }
    }

    // Prints the row without label or value; the callers then put a check box with its own text in
    // that place.
    void emptyRow(double grid) const { PrintValueRow(*page_, grid, {}, {}, {}, {.label = {.size = 10}}); }

    void printFanAndCooling() const {
        const CoolingSettings& cooling = control_.cooling;
        if (class_ != 0) row(11, Strings(2597), control_.fans.Bv_Fantal, "[kW/(m³/s)]", 3);  // Fan figure
        if (class_ & 7) {
            row(12, Strings(2599), control_.recovery.Bv_Verkningsgrad, "[%]", 1);  // Heat recovery
            // The row is printed with an empty label because the check box drawn over its left
            // part supplies the words. When cooling is off the box is left empty and names the
            // option without a figure.
            if (cooling.Bl_AC) {
                row(13, {}, cooling.Bv_CoolFactor, "[-]", 3);
                check(true, Strings(2600), 1.5, valueRowTop(13), 10, 0.6);  // Cooling, factor
            } else {
                emptyRow(13);
                check(false, Strings(2601), 1.5, valueRowTop(13), 10, 0.6);  // Mechanical cooling
            }
        }
        if (class_ & 4) {
            if (cooling.Bl_FreeCool) {
                row(14, {}, cooling.Bv_FreeCoolTemp, "[°C]", 1);
                check(true, Strings(2602), 1.5, valueRowTop(14), 10, 0.6);  // Free cooling up to
            } else {
                emptyRow(14);
                check(false, Strings(1523), 1.5, valueRowTop(14), 10, 0.6);  // Free cooling
            }
        }
    }

    void printNightCooling() const {
        const double y = valueRowTop(15);
        if (!control_.cooling.Bl_ForcedNightCool) {
            emptyRow(15);
            check(false, Strings(2604), 1.5, y, 10, 0.6);  // Active night cooling
            return;
        }
        // The night-cooling settings belong to the project and are the same for both day types,
        // while the set points they refer to come from the day type's own settings.
        const ActiveNightCooling& night = project_.AktivNattKyla;
        const SetPoints& setPoints = control_.setPoints;
        const auto degrees = [](float value) { return formatNumber(value, u"00.0"); };
        QString label;
        const double width = 9;  // so that it keeps clear of the night-cooling block at the right
        // Three of the conditions are complete sentences. The next three share text 935 and differ
        // in the temperature put after it: the lowest permitted, the cooling set point by day, or
        // one given for night cooling itself.
        switch (night.IndoorTempStartSet) {
            case NightCoolingStart::OutdoorOnly: label = Strings(932); break;
            case NightCoolingStart::CoolingNeedByDay: label = Strings(933); break;
            case NightCoolingStart::CoolingNeedAtNight: label = Strings(934); break;
            case NightCoolingStart::AboveMinTemp:
                label = Strings(935) + degrees(setPoints.Lv_MinTillatenTemp(DayPart::Day));
                break;
            case NightCoolingStart::AtCoolingSetPoint:
                label = Strings(935) + degrees(setPoints.Lv_BörTemp(DayPart::Day));
                break;
            case NightCoolingStart::AboveOwnTemp:
                label = Strings(935) + degrees(night.IndoorTempStart);
                break;
            default:
                // A condition outside the list is printed as its stored number, so that it can
                // still be seen on paper. The closing bracket is added here, so text 936 has to
                // contain the opening one.
                label = Strings(936) + formatNumber(static_cast<int>(night.IndoorTempStartSet), u"0.0") + ')';
        }
        check(true, label, 1.5, y, width, 0.6);
        // The rows of the block are counted from this number: 11 and 12 for the outdoor limits, 14
        // and 16 for the supply air. The heading lands at 3.7 + 0.6 · 15 = 12.7 cm. The sentences
        // at 14.4 and 15.6 cm are placed absolutely and do not follow a change of it.
        const double base = 15;
        text(Strings(2603), 11.5, 3.7 + 0.6 * base, 8);                  // Night cooling
        row(base - 4, Strings(937), night.MinTempUte, "[°C]", 1, true);  // lowest outdoors
        row(base - 3, Strings(938), night.MaxTempUte, "[°C]", 1, true);  // highest outdoors
        text(Strings(night.Lowtempaction == LowTempAction::ReduceToHygieneFlow ? 939 : 940), 10.6, 14.4, 9);
        const SupplyAirSettings& air = control_.supplyAir;
        // A flag stored as 1 means that the limit follows the ordinary supply-air temperature
        // instead of night cooling's own figure. The row asks for any number, so a negative
        // temperature is printed too.
        row(base - 1, Strings(941),
            atOne(night.MinInAirTempSet) ? air.Bv_SupplyAirTemp_low : night.MinInAirTemp, "[°C]", 1, true,
            ValueKind::Number);
        if (atOne(night.UseCoolingset)) {
            text(Strings(942), 10.6, 15.6, 9);
            row(base + 1, Strings(943),
                atOne(night.MaxInAirTempSet) ? air.Bv_SupplyAirTemp_high : night.MaxInAirTemp, "[°C]", 1,
                true, ValueKind::Number);
        } else {
            text(Strings(944), 10.6, 15.6, 9);
        }
    }

    void printAiring() const {
        const WindowAiring& airing = project_.Fönsteröppningar;
        text(Strings(2605), 11.5, 15.5, 18);  // Airing through windows
        // The temperature stands in the label and the rows carry no unit: the values are opening degrees.
        const auto degrees = [](float value) { return FormatPrintValue(value, 2); };
        const OpeningDegrees& open = airing.Öppningsgr;
        row(16.1, Strings(2606) + degrees(airing.TempHigh), open.atTempHigh(DayPart::Day), {}, 4, true);
        row(17.1, Strings(2607) + degrees(airing.TempLow), open.atTempLow(DayPart::Day), {}, 4, true);
        row(18.1, Strings(2608) + degrees(airing.TempHigh), open.atTempHigh(DayPart::Night), {}, 4, true);
        row(19.1, Strings(2609) + degrees(airing.TempLow), open.atTempLow(DayPart::Night), {}, 4, true);
        // The lowest temperature for airing is its own low limit, unless the setting ties it to
        // the system's lowest permitted indoor temperature by day.
        const float lowest = airing.typ != AiringLimit::SystemMinTemp
                                 ? airing.TempLow
                                 : control_.setPoints.Lv_MinTillatenTemp(DayPart::Day);
        row(20.1, Strings(2610), lowest, {}, 1, true);
    }

    void printIndoorTemperatures() const {
        const SetPoints& set = control_.setPoints;
        const auto both = [](const PerDayPart<float>& value) {
            return QList<float>{value(DayPart::Day), value(DayPart::Night)};
        };
        text(Strings(2611), 1.5, valueRowTop(17));  // Indoor temperatures, day and night
        // The value by day alone decides between figures and text, and the night value follows it.
        // At -100 or below there is no lower limit, and a sentence takes the row.
        if (set.Lv_MinTillatenTemp(DayPart::Day) > -100)
            rowOf(18, Strings(2613), both(set.Lv_MinTillatenTemp), "[°C]", 1);
        else
            text(Strings(2612), 1.5, valueRowTop(18));
        // 1000 stands for no set point, and row 19 then stays empty instead of closing up. The
        // upper limit below counts as absent from 100 upwards.
        if (set.Lv_BörTemp(DayPart::Day) != 1000) rowOf(19, Strings(2614), both(set.Lv_BörTemp), "[°C]", 1);
        if (set.Lv_MaxTillatenTemp(DayPart::Day) >= 100)
            text(Strings(2615), 1.5, valueRowTop(20));
        else
            rowOf(20, Strings(2616), both(set.Lv_MaxTillatenTemp), "[°C]", 1);
        text(Strings(control_.cooling.Bv_CoolFactor == 1 ? 2618 : 2617), 1.5, valueRowTop(21));
    }

    /// Gives the first free row below it.
    double printFanSchedule() const {
        // Without a fan schedule nothing is drawn, and the details may start at row 24, where its
        // heading would have stood.
        const Shema* fan = project_.schedules.LShema({dayType_, ScheduleKind::Fan, Season::Summer, 1});
        if (!fan) return 24;
        // A schedule without a name is headed by the word alone.
        const QString name = fan->Namn.isEmpty() ? QString() : " : " + fan->Namn;
        text(Strings(2619) + name, 1.5, valueRowTop(24));  // Fan schedule
        const int points = fan->Ntal();
        const CellStyle large{.size = 12, .frame = Frame::None};
        const auto line = [&](const QString& label, double x, double grid) {
            page_->PrintCell(label, {}, {x, valueRowTop(grid), 10, 0.6}, large, large);
        };
        const auto averages = [&](double x, int dayText, int nightText) {
            line(Strings(dayText) + " : " + formatNumber(fan->Avg(DayPart::Day), u"#.00"), x, 33);
            line(Strings(nightText) + " : " + formatNumber(fan->Avg(DayPart::Night), u"#.00"), x, 34);
        };
        // The list below holds two columns of nine lines, and a schedule gives one line more than
        // it has points. 17 points fill the 18 places exactly; from 18 on, the graph replaces the
        // list.
        if (points >= 18) {
            line(Strings(2624) + name, 1.5, 25);
            // 3 cm high, so that it ends where the averages below it begin.
            PrintScheduleGraph(*page_, *fan, ScheduleKind::Fan, {3, 23.5, 13.5, 3});
            averages(1.5, 2625, 2626);
            return 35;
        }
        text(Strings(2620), 1.5, valueRowTop(25));  // Switch points
        QString from = "00:00";
        QString level;
        // Line n runs from the time of entry n - 1 to that of entry n, at the level of entry n -
        // 1, and the first starts at 00:00. The last turn reads Mat at points + 1, so that entry
        // has to exist.
        for (int point = 1; point <= points + 1; ++point) {
            const QString to = clockText(fan->Mat[point].time);
            // An entry whose level has no name keeps the level of the line before. The inner name
            // hides the schedule's name inside this statement.
            if (const QString name = fanLevelName(fan->Mat[point - 1].level); !name.isEmpty()) level = name;
            const bool secondColumn = point >= 10;
            line(Strings(2254) + ' ' + from + Strings(305) + to + Strings(2621) + level,
                 secondColumn ? 10 : 1.5, 25 + (secondColumn ? point - 9 : point));
            from = to;
        }
        // Up to 8 points make at most 9 lines, which leaves the right column free for a large
        // graph with the averages below it. With 9 to 17 points only the small graph is drawn, and
        // no averages.
        if (points <= 8) {
            PrintScheduleGraph(*page_, *fan, ScheduleKind::Fan, {10, 21.5, 8, 4.5});
            averages(10, 2622, 2623);
            return 35;
        }
        PrintScheduleGraph(*page_, *fan, ScheduleKind::Fan, {12, 20, 3, 2});
        return 35;
    }

    /// The detailed air-handling data, below everything else and on a page of its own where they do not fit.
    void printDetails(double row) {
        const SupplyAirSettings& air = control_.supplyAir;
        const HeatRecoverySettings& recovery = control_.recovery;
        const bool intake = atOne(air.intake.inUse);
        const bool flowByOutdoor = atOne(control_.flows.byOutdoorTemp.inUse);
        // The flow by outdoor temperature is described for these two systems only. If nothing else
        // is in use for another system, the function goes on past the return below but prints
        // nothing.
        const bool byOutdoor = (control_.Bv_Systemval == SystemType::ConstantAirVolume ||
                                control_.Bv_Systemval == SystemType::ExhaustAir) &&
                               flowByOutdoor;
        const bool exchanger = atOne(recovery.Bv_VerkningsgradVariUse.advanced);
        if (!intake && !flowByOutdoor && !exchanger) return;
        // From row 24 all three blocks just fit: the headings stand at 24, 27.2 and 30.4, and the
        // last sentence at 34.0, still within footerRow.
        row_ = row;
        // The blocks speak in the program's own Swedish sentences, whatever the language, the figures set
        // straight against the words and units around them.
        const QString below = "Vid en utetemperatur av (och under)",
                      above = "Vid en utetemperatur av (och över)";
        if (intake) {
            heading("Special tillufts temperatur till byggnaden");
            const QString intakeIs = "°C är tilluftintagets temperatur ";
            sentence(below + plain(air.intake.outdoorLow) + intakeIs + plain(air.intake.intakeAtLow) + "°C");
            sentence(above + plain(air.intake.outdoorHigh) + intakeIs + plain(air.intake.intakeAtHigh) + "°C",
                     true);
        }
        if (byOutdoor) {
            const ShownFlow low = shownFlow(control_, FlowInput::Min, flowOf(control_, FlowInput::Min));
            const ShownFlow design = shownFlow(control_, FlowInput::Max, control_.flows.Bv_SupplyAirFlow_Dim);
            heading("Utetemperaturstyrt luftflöde");
            const QString flowIs = "°C är luftflödet ";
            sentence(below + plain(control_.flows.byOutdoorTemp.tempAtMinFlow) + flowIs + plain(low.value) +
                     low.unit);
            sentence(above + plain(control_.flows.byOutdoorTemp.tempAtFullFlow) + flowIs +
                         plain(design.value) + design.unit,
                     true);
        }
        if (exchanger) {
            const HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
            heading("Detaljerad data för värmeåtervinning");
            const QString efficiencyIs = "°C är verkningsgraden ";
            sentence(below + plain(values.outdoorTemp1) + efficiencyIs + plain(values.efficiency1) + "%");
            sentence(above + plain(values.outdoorTemp2) + efficiencyIs + plain(values.efficiency2) + "%");
            sentence(plain(values.reduction) +
                     "% Minskning av verkningsgrad när temperatur på avluft är lägre än " +
                     plain(values.reduceBelowExhaustTemp) + "°C");
            sentence(atOne(recovery.Bv_VerkningsgradLimit)
                         ? "Lägsta tillåtna avluftstemperatur " + plain(values.lowestExhaustTemp) + "°C"
                         : QString("Ingen lägsta tillåtna avluftstemperatur"),
                     true);
        }
    }

    /// Room for a line at the current row, on a new page when this one is full.
    void makeRoom() {
        // Called before each heading and sentence, never after one, so no empty page follows when
        // the last line ends at the foot.
        if (row_ <= footerRow) return;
        page_ = job_.newPage({title_});
        // Turns the top of the new page's body back into a row number, so that valueRowTop(row_)
        // gives that height again. The 0.6 has to equal the distance between rows that valueRowTop
        // uses.
        row_ = (page_->body().top() - valueRowTop(0)) / 0.6;
    }

    void heading(const QString& label) {
        makeRoom();
        page_->PrintCell(label, {}, {1.5, valueRowTop(row_), 10, 0.6}, {.size = 14, .frame = Frame::None},
                         {.size = 12});
        row_ += 1.2;
    }

    /// A sentence's cell is 20 cm wide from 1.5 cm, without a frame; the longest sentence takes some 13 cm.
    void sentence(const QString& label, bool last = false) {
        makeRoom();
        page_->PrintCell(label, {}, {1.5, valueRowTop(row_), 20, 0.6}, cellStyle, {.size = 12});
        // Row steps, not centimetres: 0.8 to the next sentence of the block and 1.2 after its
        // last, which sets the next heading apart.
        row_ += last ? 1.2 : 0.8;
    }

    PrintJob& job_;
    const Project& project_;
    DayType dayType_;
    const ClimateControl& control_;
    int class_;
    QString title_;
    // Empty until print() opens the first page. makeRoom puts a new page in its place, and the
    // helpers draw there from then on.
    std::optional<Page> page_;
    double row_ = 0;
};

}  // namespace

void PrintClimateSystemSheet(PrintJob& job, const Project& project, DayType dayType) {
    ClimateSheet(job, project, dayType).print();
}
