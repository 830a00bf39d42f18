/*
 * Turns the results of a run into the bars and monthly series of the energy-balance diagrams. The
 * bars are filled in steps that build on each other: the gains, then the hot water split between
 * building and drain, then the transmission, which is enlarged by the tap water's share. Heat to
 * the building counts as positive, and losses and cooling as negative. The bars and the balance
 * terms are in kWh/m², while the plain month terms stay in Wh/m². The monthly series are filled by
 * column number, so their labels must stand in the order in which the values are written.
 */
#include "results/balance_diagrams.h"

#include "core/calendar.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/energy_balance.h"
#include "results/run.h"

namespace {

// The losses handed to `setTransmission` follow this order, as do the labels of the monthly
// series; a change here has to be made there too.
constexpr std::array transmissionItems{BalanceRow::Walls, BalanceRow::Windows, BalanceRow::Doors,
                                       BalanceRow::Roof, BalanceRow::Base};

/// A spreading factor 1 + share / total; 1 where there is no total to spread over.
float spreadFactor(float share, float total) { return std::abs(total) > 1e-20f ? 1 + share / total : 1; }

/// Part of the hot water's heat that stays in the building, 0..1.
float keptShare(const Run& run) { return run.inputs->hotWaterModel.HeatBalance / 100; }

/// The heat that flows out of an item less what flows in through it, Wh/m².
float net(const ResultatClass& set, BalanceRow item, DayPart part = DayPart::WholeDay) {
    // Negative when more heat comes in than goes out, as it may on warm days.
    return BalanceTermByNr(set, item, HeatFlow::Out).Ene(part) -
           BalanceTermByNr(set, item, HeatFlow::In).Ene(part);
}

/// The gains of a bar but the hot water's, kWh/m².
void setGains(BalanceBar& bar, const ResultatClass& set, DayPart part) {
    using enum BalanceRow;
    bar[Radiators] = set[Term::HeatRad].Ene(part) / 1000;
    bar[HeatingBattery] = set[Term::HeatBatt].Ene(part) / 1000;
    bar[Sun] = set[Term::SolarPart].Ene(part) / 1000;
    bar[Persons] = set[Term::PersonPart].Ene(part) / 1000;
    bar[Fans] = set[Term::FanPart].Ene(part) / 1000;
    bar[Equipment] = set[Term::AuxPart].Ene(part) / 1000;
    bar[Lighting] = set[Term::LightPart].Ene(part) / 1000;
    // The cooling terms change sign here, so that they are drawn on the side of the losses.
    bar[CoolingBattery] = -set[Term::CoolBatt].Ene(part) / 1000;
    bar[WaterCooling] = -set[Term::CoolMachWater].Ene(part) / 1000;
    bar[FreeCooling] = -set[Term::CoolMachWaterFree].Ene(part) / 1000;
}

/// The hot water's heat split between the building and the drain, and the drain's loss.
void setHotWater(BalanceBar& bar, float hotWater, float kept) {
    using enum BalanceRow;
    // With 20 000 Wh/m² of hot water and a kept share of 0.2, the tap water gives 4 kWh/m² and the
    // drained water 16, which returns as a drain loss of -16. The drained part thus cancels out
    // within the bar.
    bar[TapWater] = hotWater / 1000 * kept;
    bar[DrainedWater] = hotWater / 1000 * (1 - kept);
    bar[DrainLosses] = -bar[DrainedWater];
}

/// The transmission losses `t` (kWh/m², positive), enlarged so that they carry the tap water's heat too.
void setTransmission(BalanceBar& bar, const std::array<float, 5>& t) {
    using enum BalanceRow;
    // Reads the tap water's value, so `setHotWater` must have run on this bar. With 4 from the tap
    // water and losses of 40 in total, the factor is 1.1 and a wall loss of 10 becomes -11. The
    // added parts make up exactly the tap water's 4.
    const float factor = spreadFactor(bar[TapWater], t[0] + t[1] + t[2] + t[3] + t[4]);
    for (std::size_t i = 0; i < t.size(); ++i) bar[transmissionItems[i]] = -t[i] * factor;
}

/// The names of `series`, in that order.
std::vector<QString> labelsOf(std::initializer_list<BalanceRow> series) {
    std::vector<QString> labels;
    for (BalanceRow one : series) labels.push_back(balanceLabel(one));
    return labels;
}

}  // namespace

QString balanceLabel(BalanceRow series) {
    // The terms keep their names in every language.
    using enum BalanceRow;
    switch (series) {
        case DrainedWater: return "Värme till bortfört vatten";
        case TapWater: return "Värme från tappvatten";
        case Lighting: return "Värme från belysning";
        case Equipment: return "Värme från maskiner";
        case Fans: return "Fläktel";
        case Persons: return "Personvärme";
        case Sun: return "Solinstrålning";
        case HeatingBattery: return "Värmebatteri i tilluft";
        case Radiators: return "Radiatorvärme";
        case CoolingBattery: return "Kyla i ventilation";
        case WaterCooling: return "Kyla i rum";
        case FreeCooling: return "Frikyla";
        case Walls: return "Transmission Fasad";
        case Windows: return "Transmission Fönster";
        case Doors: return "Transmission Portar";
        case Roof: return "Transmission Tak";
        case Base: return "Transmission Bottenplatta";
        case Ventilation: return "Ventilation";
        case Leakage: return "Luftläckage";
        case DrainLosses: return "Avloppsförluster";
        case Storage: return "Lagring";
    }
    return {};
}

const std::array<BalanceRow, balanceSeriesCount>& legendOrder() {
    using enum BalanceRow;
    // The deduced size must equal `balanceSeriesCount`, or the return does not compile; a new
    // series therefore has to be entered here as well. It is static because the caller gets a
    // reference.
    static const std::array order{
        Radiators,    HeatingBattery, Sun,          Persons,     Fans,   Equipment, Lighting, TapWater,
        DrainedWater, CoolingBattery, WaterCooling, FreeCooling, Walls,  Windows,   Doors,    Roof,
        Base,         Ventilation,    Leakage,      DrainLosses, Storage};
    return order;
}

float BalanceBar::sum() const {
    float sum = 0;
    // The values carry their signs, so this is what remains when losses and cooling are set
    // against the gains.
    for (float value : values) sum += value;
    return sum;
}

std::array<BalanceBar, 3> yearBalance(const Run& run) {
    using enum BalanceRow;
    const ResultatClass& year = run.RunResult;
    const float kept = keptShare(run);
    std::array<BalanceBar, 3> bars;
    // Parts, names and bars go together by index.
    const std::array parts{DayPart::Day, DayPart::Night, DayPart::WholeDay};
    const QString names[3] = {"Dag", "Natt", "Totalt"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const DayPart part = parts[i];
        BalanceBar& bar = bars[i];
        bar.name = names[i];
        const float gains = balanceGains(year, part);
        const float hotWater = year[Term::HotWater].Ene(part);
        // The heat that flows in on warm days is set against what flows out of the same element, as the
        // run's balance and the months count it: counted apart it would have no bar, and the whole day would
        // lose more than it gets, while the day's and the night's storage summed to that heat.
        const float losses = YearBalanceLosses(year, part);
        // The day stores what the night gives back; over the whole day they cancel.
        const float stored = part == DayPart::WholeDay ? 0 : (gains + hotWater) + (losses - hotWater);
        // The order matters: the transmission further down needs the tap water's value from
        // `setHotWater`.
        setGains(bar, year, part);
        setHotWater(bar, hotWater, kept);
        bar.toBuilding = (gains + hotWater) / 1000;
        std::array<float, 5> t{};
        for (std::size_t e = 0; e < t.size(); ++e) t[e] = net(year, transmissionItems[e], part) / 1000;
        setTransmission(bar, t);
        // A net inflow through ventilation is shown as 0, not as a gain. Leakage has no such bound
        // and can change sign.
        bar[Ventilation] = -std::max(net(year, BalanceRow::Ventilation, part), 0.f) / 1000;
        bar[Leakage] = -net(year, BalanceRow::Leakage, part) / 1000;
        // The losses are negative and the hot water cancels out of `stored`, leaving gains plus
        // losses. With gains of 50 000 and losses of -48 000 Wh/m², 2 000 are stored and the bar
        // shows -2. Heat given back shows as positive.
        bar[Storage] = -stored / 1000;
        bar.fromBuilding = bar[DrainLosses] + (losses - stored) / 1000;
    }
    return bars;
}

// Without a day type, the months of the whole run apply. The result is a reference and not a copy,
// so the run has to outlive it.
const MonthSets& monthSetsOf(const Run& run, std::optional<DayType> dayType) {
    return dayType ? run.day(*dayType).MonthResults : run.MonthResults;
}

std::array<BalanceBar, 12> monthBalance(const Run& run, std::optional<DayType> dayType) {
    using enum BalanceRow;
    const MonthSets& sets = monthSetsOf(run, dayType);
    const float kept = keptShare(run);
    constexpr DayPart whole = DayPart::WholeDay;
    std::array<BalanceBar, 12> bars;
    for (int month : months) {
        const ResultatClass& set = sets(month);
        // Months count from 1 and the bars from 0.
        BalanceBar& bar = bars[month - 1];
        bar.name = swedishShortMonthName(month);
        const float hotWater = set[Term::HotWater].Ene(whole);
        bar.toBuilding = (balanceGains(set, whole) + hotWater) / 1000;
        // The losses are negative, so taking the hot water away makes the outflow larger: -30 000
        // less 5 000 gives -35 kWh/m². The same hot water was added to `toBuilding`.
        bar.fromBuilding = (MonthBalanceLosses(set, whole) - hotWater) / 1000;
        setGains(bar, set, whole);
        setHotWater(bar, hotWater, kept);
        std::array<float, 5> t{};
        for (std::size_t e = 0; e < t.size(); ++e) t[e] = net(set, transmissionItems[e]) / 1000;
        setTransmission(bar, t);
        bar[Ventilation] = -std::max(net(set, BalanceRow::Ventilation), 0.f) / 1000;
        bar[Leakage] = -net(set, BalanceRow::Leakage) / 1000;
        // A month's bar shows no storage, so its sum need not come to zero. `monthBalanceTerms`
        // has the storage as a series of its own.
        bar[Storage] = 0;
    }
    return bars;
}

MonthBalanceTerms monthBalanceTerms(const Run& run, std::optional<DayType> dayType) {
    const MonthSets& sets = monthSetsOf(run, dayType);
    // Without a day type the energies come from the whole run, but the temperatures from the
    // workday's tables.
    const BalanceTables& tables = run.day(dayType.value_or(DayType::Workday)).balance;
    constexpr DayPart whole = DayPart::WholeDay;
    MonthBalanceTerms terms;
    {
        using enum BalanceRow;
        // The order must be that of `BalanceItems`, with the storage after them, because the
        // values are placed by counting columns. Hot water has no series here, so the transmission
        // is not enlarged either.
        terms.labels = labelsOf({Radiators, HeatingBattery, Sun, Persons, Fans, Equipment, Lighting,
                                 CoolingBattery, WaterCooling, FreeCooling, Walls, Windows, Doors, Roof, Base,
                                 Ventilation, Leakage, Storage});
    }
    terms.values.resize(terms.labels.size());
    for (int month : months) {
        const ResultatClass& set = sets(month);
        const int m = month - 1;
        const float gains = balanceGains(set, whole);
        const float losses = MonthBalanceLosses(set, whole);
        int column = 0;
        // Each item fills one column, whichever branch it takes. Gains keep their sign and cooling
        // is turned negative; the rest show their net outflow as negative, with ventilation held
        // at 0 when more heat comes in than goes out.
        for (BalanceRow item : BalanceItems{}) {
            const float value = BalanceTermByNr(set, item).Ene(whole);
            if (GainItems::contains(item))
                terms.values[column++][m] = value / 1000;
            else if (CoolingItems::contains(item))
                terms.values[column++][m] = -value / 1000;
            else if (item == BalanceRow::Ventilation)
                terms.values[column++][m] = -std::max(net(set, item), 0.f) / 1000;
            else
                terms.values[column++][m] = -net(set, item) / 1000;
        }
        // The loop has left `column` just past the last item, at the storage. Gains of 40 000 and
        // losses of -43 000 Wh/m² give +3: the building gives back 3 kWh/m² that it had stored.
        terms.values[column][m] = -(gains + losses) / 1000;
        terms.gains[m] = gains / 1000;
        terms.roomTemp[m] = tables.Lv_MonthMeans(whole, month).room;
        terms.intakeTemp[m] = tables.Lv_MonthMeans(whole, month).intake;
        // Not divided by 1000, unlike the gains.
        terms.leakageIn[m] = set.OfriVent(HeatFlow::In).Ene(whole);
    }
    return terms;
}

MonthTerms monthTermEnergies(const Run& run, std::optional<DayType> dayType) {
    const MonthSets& sets = monthSetsOf(run, dayType);
    constexpr DayPart whole = DayPart::WholeDay;
    using enum Term;
    MonthTerms terms;
    {
        using enum BalanceRow;
        // Free cooling and storage have no series here. The 16 labels match the columns written
        // below: eight terms, the water cooling, five transmission items, ventilation and leakage.
        terms.labels =
            labelsOf({Radiators, HeatingBattery, Sun, Persons, Fans, Equipment, Lighting, CoolingBattery,
                      WaterCooling, Walls, Windows, Doors, Roof, Base, Ventilation, Leakage});
    }
    terms.values.resize(terms.labels.size());
    for (int month : months) {
        const ResultatClass& set = sets(month);
        const int m = month - 1;
        int column = 0;
        // These go in with the sign that the results give them, the cooling battery included.
        for (Term term : {HeatRad, HeatBatt, SolarPart, PersonPart, FanPart, AuxPart, LightPart, CoolBatt})
            terms.values[column++][m] = set[term].Ene(whole);
        terms.values[column++][m] = -set[CoolCh].Ene(whole);  // kept as a negative heat need
        // Counts the outflow alone. Heat that comes in through the same element is not set against
        // it, so these values can differ from those of `monthBalanceTerms` by more than the unit.
        for (BalanceRow item : transmissionItems)
            terms.values[column++][m] = -BalanceTermByNr(set, item, HeatFlow::Out).Ene(whole);
        terms.values[column++][m] = -set.Vent(HeatFlow::Out).Ene(whole);
        terms.values[column++][m] = -set.OfriVent(HeatFlow::Out).Ene(whole);
    }
    return terms;
}
