/*
 * Turns a catalogue number and the display parameters into the text a report shows. Values asks
 * sourceOf for the raw material, which comes from the project's inputs, the latest run, the
 * economy records or the stored runs depending on the number's range. It then picks a part by the
 * entry's type and time part, applies the floor area, divides by the magnitude and lets written
 * cut the decimals. Nothing is kept between calls, so each text reflects the sources as they are
 * at that moment.
 */
#include <cmath>

#include "core/messages.h"
#include "core/number_format.h"
#include "exchange/reports/report_variables.h"
#include "project/defaults/new_project.h"
#include "project/project.h"
#include "results/economy/life_cycle_cost.h"
#include "results/run.h"

using namespace Qt::StringLiterals;

namespace {

using Value = std::optional<double>;

/// What a number's source gives: a finished text, one value, or up to four raw values.
struct Source {
    // When set, this is the whole answer: type, area, magnitude and decimals are not applied to
    // it.
    std::optional<QString> text;
    Value single;
    bool flowStep = false;  ///< the single value enters where the area is applied
    // The meaning of a slot follows the entry's type: type 3 reads slots 0 and 1 as day and night,
    // type 4 reads all four as facades, and type 1 reads slot 0 alone.
    std::array<Value, 4> raw;
    bool known = true;  ///< some branch answers the number
};

Source finished(const QString& text) { return {.text = text}; }
Source single(double value, bool flow = false) { return {.single = value, .flowStep = flow}; }
// Fills both the day and the night slot, so day, night and maximum all give the same figure.
Source same(double value) { return {.raw = {value, value}}; }
Source perFacade(const std::function<double(Facade)>& of) {
    Source s;
    // The enumerator's number is the slot, and Values later uses the time part 0 to 3 as that same
    // index, so the order of Facade decides which facade a report shows.
    for (Facade f : facades) s.raw[static_cast<int>(f)] = of(f);
    return s;
}

/// A result term's day and night value of the asked kind.
Source dayAndNight(const FysikalClass& term, int kind) {
    if (kind == 1) return {.raw = {term.Ene(DayPart::Day), term.Ene(DayPart::Night)}};
    if (kind == 0) return {.raw = {term.Eff(DayPart::Day), term.Eff(DayPart::Night)}};
    // Flow and price have no day and night figures here. The number still counts as known, so
    // Values leaves the slots empty and tells no message.
    return {};
}

const CostLine& line(const EconomiClass& e, CostRow row) { return e.lines(row); }

/// The economy variables 100 to 165, of the building, its reference and their differences.
std::optional<double> economyValue(int number, const EconomiClass& building, const EconomiClass& reference) {
    const EconomiClass diff = building.Diff(reference);
    // One field table serves both the building and the reference, so the two number series stay
    // parallel. The field numbers are offsets into the catalogue's numbering: moving a case
    // changes what existing report numbers show.
    auto of = [](const EconomiClass& e, int field) -> double {
        // Price, change and cost of heat, electricity and cooling; then maintenance, rate, period and sums.
        switch (field) {
            case 0: return line(e, CostRow::Heat).Price;
            case 1: return line(e, CostRow::Heat).Alteration;
            case 2: return line(e, CostRow::Heat).Cost;
            case 3: return line(e, CostRow::Electricity).Price;
            case 4: return line(e, CostRow::Electricity).Alteration;
            case 5: return line(e, CostRow::Electricity).Cost;
            case 6: return line(e, CostRow::Cooling).Price;
            case 7: return line(e, CostRow::Cooling).Alteration;
            case 8: return line(e, CostRow::Cooling).Cost;
            case 9: return line(e, CostRow::Maintenance).Cost;
            case 10: return line(e, CostRow::Maintenance).Alteration;
            case 11: return line(e, CostRow::Maintenance).Cost;
            case 12: return e.InterestRate;
            case 13: return e.LifeTime;
            case 14: return e.OpCost();
            case 15: return e.OpNuvalue();
            case 16: return e.Investment;
            case 17: return e.TotalNuvalue();
            default: return 0;
        }
    };
    // The offset from 100 is the field number: 112 gives field 12, the interest rate.
    if (number >= 100 && number <= 117) return of(building, number - 100);
    switch (number) {
        case 118: return diff.OpCost();
        case 119: return diff.OpNuvalue();
        case 120: return diff.Investment;
        case 121: return diff.TotalNuvalue();
        case 122: return building.PayBackTime(reference);
        case 123: return of(reference, 0);
        // The reference's heat figures are numbered price, cost, change, while the table holds
        // price, change, cost. These three are therefore mapped one by one rather than by an
        // offset.
        case 124: return of(reference, 2);
        case 125: return of(reference, 1);
        default: break;
    }
    // From here the reference follows the table again, starting at field 3: 126 gives the
    // electricity price and 140 gives field 17, the total present value.
    if (number >= 126 && number <= 140) return of(reference, number - 123);
    if (number >= 141 && number <= 160) {
        // Five figures for each of four cost rows. For 148, 7 / 5 gives row 1 and 7 % 5 gives item
        // 2, so the change of that row is shown. The cast relies on the cost rows being numbered
        // from 0 in catalogue order.
        const int group = (number - 141) / 5, item = (number - 141) % 5;
        const CostLine& l = diff.lines(static_cast<CostRow>(group));
        const std::array<double, 5> values{l.Energy, l.Price, l.Alteration, l.Cost, l.NuValue};
        return values[item];
    }
    switch (number) {
        case 161: return diff.InterestRate;
        case 162: return diff.LifeTime;
        case 163: return diff.Investment;
        case 164: return diff.OpCost();
        case 165: return diff.Investment;
        default: return std::nullopt;
    }
}

/// The stored runs' variables 200 to 333.
Source storedRunSource(const StoredRuns& runs, int number, int kind) {
    // The numbers lie in blocks of twelve, one block per quantity q and one place per run slot r.
    // 230 passes 212 and 224 but not 236, so q is 2 and r is 230 - 200 - 24 = 6. The strict
    // comparison keeps a block's last number in its own block: 224 gives q 1 and r 12.
    int q = 0;
    if (number > 212)
        while (number > 200 + 12 * (q + 1)) ++q;
    const int r = number - 200 - 12 * q;
    // Number 200 lands here with r 0, before the first slot, and gives an empty value without a
    // message.
    if (r < 1 || r > 12) return {};
    const StoredRun& run = runs.slot(r);
    // The name is returned before the kind is checked, so it shows whichever quantity is asked
    // for.
    if (q == 0) return finished(run.name);
    if (kind != 0 && kind != 1) return {};
    auto row = [&](StoredFigure figure) -> double { return run.StoredData(figure); };
    const bool energy = kind == 1;
    const double c = row(StoredFigure::CoolFactor);
    const double cooling = row(energy ? StoredFigure::CoolingEnergy : StoredFigure::CoolingPower);
    // Electricity used to make the cooling: 90 of cooling at a factor of 3 takes 30. A factor of 1
    // means the cooling is counted as such under quantity 2 instead, and 0 would divide by zero,
    // so both give no electricity here.
    const double chiller = c == 1 || c == 0 ? 0 : cooling / c;
    const double electric = row(energy ? StoredFigure::ElectricEnergy : StoredFigure::ElectricPower);
    const double machines = row(energy ? StoredFigure::MachineEnergy : StoredFigure::MachinePower);
    const double lighting = row(energy ? StoredFigure::LightingEnergy : StoredFigure::LightingPower);
    const double extra = row(energy ? StoredFigure::ExtraElectricEnergy : StoredFigure::ExtraElectricPower);
    double value = 0;
    switch (q) {
        case 1: value = row(energy ? StoredFigure::HeatEnergy : StoredFigure::HeatPower); break;
        case 2: value = c == 1 ? cooling : 0; break;
        case 3: value = chiller; break;
        case 4:
            // What is left of the electricity after the named shares. For energy, 100 in total
            // with 30 chiller, 20 lighting, 10 machines and 5 extra leaves 35; for power the
            // chiller's share is not taken off.
            value = energy ? electric - chiller - (lighting + machines + extra)
                           : electric - machines - lighting - extra;
            break;
        case 5: value = lighting; break;
        case 6: value = machines; break;
        case 7: value = extra; break;
        case 8: value = machines + extra; break;
        case 9: value = electric; break;
        case 10: value = cooling; break;
        default: return {};
    }
    return same(value);
}

Term resultTerm(int number) {
    // The position in this table is the catalogue number minus 1001, so inserting or reordering
    // terms renumbers the report variables. The index is not checked: the caller must keep the
    // number within 1001 to 1018.
    static const std::array<Term, 18> terms{
        Term::HeatRad,         Term::HeatBatt,     Term::HotWater,      Term::TotalHeat, Term::HeatHX,
        Term::CoolMachWaterEl, Term::CoolMachEl,   Term::LightPart,     Term::AuxPart,   Term::FanPart,
        Term::ExtraEl,         Term::ElTotal,      Term::CoolMachWater, Term::CoolBatt,  Term::CoolTotal,
        Term::CoolHX,          Term::BuildingHeat, Term::BuildingCool};
    return terms[number - 1001];
}

Source sourceOf(const VariableSources& sources, int number, const DisplayParameters& p) {
    // Without a project, a number within the catalogue counts as known but empty, so that no
    // message appears for each variable; a number outside it is still reported as unknown.
    if (!sources.project) return {.known = number >= 1 && number <= 2000};
    const Project& project = *sources.project;
    const Building& building = project.building;
    const ClimateControl& control = project.control(sources.day);
    const ResultatClass* result = sources.run ? &sources.run->RunResult : nullptr;
    // Stands in when there is no run, so that the branches below can read results without testing
    // for one. It is static because year refers to it.
    static const ResultatClass emptyResult;
    const ResultatClass& year = result ? *result : emptyResult;
    const int kind = p.quantityKind;

    // The description's lines as they stand, wordings not yet filled in and the date field among them.
    if (number >= 1 && number <= 11)
        return finished(project.identification.Bs_beskriv(static_cast<IdText>(number - 1)));
    const auto& walls = building.walls.Bv_Wall;
    const auto& windows = building.windows.Bv_Window;
    switch (number) {
        case 12: return perFacade([&](Facade f) { return walls(f).area; });
        case 13: return perFacade([&](Facade f) { return walls(f).heaviness; });
        case 14: return perFacade([&](Facade f) { return walls(f).uValue; });
        case 15: return perFacade([&](Facade f) { return windows(f).area; });
        case 16: return perFacade([&](Facade f) { return windows(f).solarFactor; });
        case 17: return perFacade([&](Facade f) { return windows(f).uValue; });
        case 18: return perFacade([&](Facade f) { return windows(f).glassShare; });
        case 19: return perFacade([&](Facade f) { return building.doors.Bv_PortArea(f); });
        case 20: return perFacade([&](Facade f) { return building.doors.Bv_PortUVal(f); });
        // These four flows are marked so that Values multiplies them by the floor area when the
        // whole building is asked for. The other single values skip that step.
        case 22: return single(control.flows.Bv_SupplyAirFlow_Dim, true);
        case 23: return single(control.flows.Bv_HygienFlow(DayPart::Day), true);
        case 24: return single(control.flows.Bv_HygienFlow(DayPart::Night), true);
        case 25: return single(control.flows.Bv_MinFlow, true);
        case 26: return single(control.flows.Bv_NightOnlyLowFlow);
        case 27: return single(control.supplyAir.Bv_SupplyAirTemp_low);
        case 28: return single(control.supplyAir.Bv_SupplyAirTemp_high);
        case 29: return single(control.supplyAir.Bv_UteTempMin_inblås);
        case 30: return single(control.supplyAir.Bv_UteTempMax_inblås);
        case 31: return single(control.recovery.Bv_Verkningsgrad);
        // The selection is given as its enumerator's number, so changing the order of the choices
        // changes what is shown.
        case 32: return single(static_cast<int>(control.flows.Bl_UserFlowSel));
        case 33: return single(control.flows.Bv_DFlowBreak);
        case 34: return single(control.recovery.Bv_CoolRegen);
        case 35: return single(control.fans.Bv_Fantal);
        case 36: return single(control.fans.Bv_FreqContr);
        case 37: return single(control.fans.Bv_NightFan);
        case 38: return single(control.cooling.Bv_CoolFactor);
        case 39: return single(control.cooling.Bl_AC);
        case 40: return single(control.cooling.Bl_ForcedNightCool);
        case 41: return single(control.cooling.Bv_ForcedNightCool_OFF);
        case 42: return single(control.cooling.Bv_FreeCoolTemp);
        case 43: return single(control.flows.Pv_BrytPunkt);
        case 44: return single(control.cooling.Bl_FreeCool);
        case 45: return single(control.fans.Bl_DetaljFan.IsSet);
        case 46: return single(control.fans.Bl_DetaljFan.nr);
        case 47: return finished(control.fans.Bl_DetaljFan.Text);
        case 50: return single(building.Bv_Floor.areaPerStorey);
        case 51: return single(building.Bv_Floor.aboveGround);
        case 52:
        case 59: return single(building.Bv_Totalyta);
        case 55: return single(building.Bv_VOLYM);
        case 56: return single(building.leakage.Bv_Leaking);
        case 57: return single(building.leakage.Bv_Leaking2);
        case 58: return single(building.Lv_MaxStoreEffekt);
        case 60: return single(building.Bv_Roof.area);
        case 61: return single(building.Bv_Roof.heaviness);
        case 62: return single(building.Bv_Roof.uValue);
        case 63: return single(building.Bv_Roof.windows.area);
        case 64: return single(building.Bv_Roof.windows.glassShare);
        case 65: return single(building.Bv_Roof.windows.solarFactor);
        case 66: return single(building.Bv_Roof.windows.uValue);
        case 67: return single(building.Bv_Roof.windowsShaded);
        case 68: return single(building.Bv_Roof.windowCurtains);
        case 70: return single(building.Bv_Base.area);
        case 71: return single(building.Bv_Base.activeDepth);
        case 72: return single(building.Bv_Base.uValue);
        case 73: return single(building.Bv_Base.groundTemp);
        case 74: return dayAndNight(year.user(LoadKind::Lighting, Season::Summer), kind);
        case 75: return dayAndNight(year.user(LoadKind::Lighting, Season::Winter), kind);
        // Both numbers answer with the same yearly term; the same holds for the pairs 83 and 87,
        // and 90 and 94.
        case 76:
        case 80: return dayAndNight(year[Term::LightPart], kind);
        case 81: return dayAndNight(year.user(LoadKind::Persons, Season::Summer), kind);
        case 82: return dayAndNight(year.user(LoadKind::Persons, Season::Winter), kind);
        case 83:
        case 87: return dayAndNight(year[Term::PersonPart], kind);
        case 88: return dayAndNight(year.user(LoadKind::Machines, Season::Summer), kind);
        case 89: return dayAndNight(year.user(LoadKind::Machines, Season::Winter), kind);
        case 90:
        case 94: return dayAndNight(year[Term::AuxPart], kind);
        case 95: return same(control.setPoints.Lv_MinTillatenTemp(DayPart::Day));
        case 96: return same(control.setPoints.Lv_BörTemp(DayPart::Day));
        case 97: return same(control.setPoints.Lv_MaxTillatenTemp(DayPart::Day));
        case 98: return same(static_cast<int>(control.Bv_Systemval));
        default: break;
    }
    if (number >= 100 && number <= 165) {
        try {
            // The costs are worked out anew for each variable from the current results and floor
            // area, so they cannot lag behind an input, at the price of a full calculation per
            // number.
            const EconomyRecords records = refreshEconomy(project.economy, year, building.Bv_Totalyta);
            if (const auto value = economyValue(number, records.EconomyCurrent, records.EconomyReference))
                return same(*value);
        } catch (const std::exception&) {
            return same(0);  // rates at which the costs have no present value
        }
    }
    if (number >= 200 && number <= 333) return storedRunSource(project.storedRuns, number, kind);
    if (number >= 1001 && number <= 1018) return dayAndNight(year[resultTerm(number)], kind);
    // Gaps in the numbering, such as 21, 48 or 99, end here and make Values tell the user.
    return {.known = false};
}

/// Writes a value: rounded to a whole number with no decimals, otherwise cut to `n` decimals, downwards, so
/// that 2.789 reads 2.78 and -2.781 reads -2.79; an empty value with none stays empty. The value is first
/// taken as single precision shows it, so that a typed 0.35 does not lose its last digit.
QString written(Value value, int n) {
    if (n == 0) return value ? formatNumber(*value, u"0") : QString();
    // An empty, infinite or undefined value becomes 0, so with one decimal an empty value reads as
    // zero rather than blank. Seven significant digits also limit large numbers: 12345678.9
    // becomes 12345680.
    const double shown =
        std::isfinite(value.value_or(0)) ? QString::number(value.value_or(0), 'g', 7).toDouble() : 0;
    // A negative n cuts to tens or hundreds: 1234 with -1 is scaled to 123.4, cut to 123 and
    // written as 1230.
    const double scale = std::pow(10.0, n);
    double scaled = shown * scale;
    // 0.35 times 100 is 35 in decimals, whatever the binary product says.
    if (const double whole = std::round(scaled);
        std::abs(scaled - whole) < 1e-9 * std::max(1.0, std::abs(whole)))
        scaled = whole;
    const double cut = std::floor(scaled) / scale;
    return formatFixed(cut, std::max(n, 0));
}

}  // namespace

QString DataContainer::Values(int number, const DisplayParameters& p) const {
    Source source = sourceOf(sources_, number, p);
    if (source.text) return *source.text;
    if (!source.known) {
        if (sources_.messages) sources_.messages->informPlainly(u"Data nr %1 is not yet set!"_s.arg(number));
        // An unknown power or energy thus shows as zero, while an unknown flow or price stays
        // empty unless a later step turns it into 0.
        if (p.quantityKind == 0 || p.quantityKind == 1) source.raw = {0.0, 0.0};
    }
    const int type = entry(number).type;
    Value result;
    bool entered = false;
    // An ordinary single value passes by the time part and the area, but the magnitude below still
    // divides it.
    if (source.single && !source.flowStep) {
        result = source.single;
        entered = true;
    }
    if (!entered) {
        switch (type) {
            case 1: result = source.raw[0]; break;
            case 2: result = 0.0; break;
            case 3:
                // A stored run keeps one figure per quantity, without day and night, so the time
                // part is ignored.
                if (number >= 200 && number <= 333)
                    result = source.raw[0];
                else if (p.timePart == 0)
                    result = source.raw[0];
                else if (p.timePart == 1)
                    result = source.raw[1];
                else if (p.timePart == 2)
                    result = MaxOf(source.raw[0], source.raw[1]);
                else if (p.timePart == 3)
                    result = source.raw[0].value_or(0) + source.raw[1].value_or(0);
                break;
            case 4: {
                // A facade without a value counts as 0, and the average is over all four: 40, 0,
                // 40 and 0 give the sum 80 and the average 20.
                const double sum = source.raw[0].value_or(0) + source.raw[1].value_or(0) +
                                   source.raw[2].value_or(0) + source.raw[3].value_or(0);
                if (p.timePart >= 0 && p.timePart <= 3)
                    result = source.raw[p.timePart];
                else if (p.timePart == 4)
                    result = sum;
                else if (p.timePart == 5)
                    result = sum / 4;
                break;
            }
            default: break;
        }
        // This must come after the switch, which would overwrite the flow, and before the area
        // step: for type 2, a flow of 1.5 per m² in 200 m² gives 300 for the whole building and
        // stays 1.5 per m².
        if (source.single) result = source.single;  // the air flows enter here
        if ((type == 2 || type == 3) && p.areaBasis != 0)
            result = result.value_or(0) * (sources_.project ? sources_.project->building.Bv_Totalyta : 0);
    }
    // 2500000 with magnitude 2 is divided by 10^6 and gives 2.5. An empty value becomes 0 here, so
    // a blank can only survive with magnitude 0.
    if (type >= 1 && type <= 4 && p.magnitude >= 1 && p.magnitude <= 7)
        result = result.value_or(0) / std::pow(10.0, 3 * p.magnitude);
    // Identification entries show only through a finished text, which has already been returned
    // above; without one they are blank.
    if (type < 1 || type > 4) return {};
    return written(result, p.decimals);
}
