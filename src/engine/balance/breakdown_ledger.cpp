#include "engine/balance/breakdown_ledger.h"

#include "engine/balance/class_ledger.h"

namespace {

using Row = BreakdownLedger::Row;

/// The term of the breakdown at `place` side by side.
FysikalClass& termAt(ResultatClass& set, HeatFlow way, std::size_t place) {
    if (place == BreakdownLedger::leakage) return set.OfriVent(way);
    if (place == BreakdownLedger::ventilation) return set.Vent(way);
    return set.Transmission(way, static_cast<Element>(place));
}

/// The energies and peaks of one result set and day part, side by side.
struct Sums {
    Row outEnergy{}, outPeak{}, inEnergy{}, inPeak{};

    Sums(ResultatClass& set, DayPart part) {
        for (std::size_t place = 0; place <= BreakdownLedger::ventilation; ++place) {
            outEnergy[place] = termAt(set, HeatFlow::Out, place).Ene(part);
            outPeak[place] = termAt(set, HeatFlow::Out, place).Eff(part);
            inEnergy[place] = termAt(set, HeatFlow::In, place).Ene(part);
            inPeak[place] = termAt(set, HeatFlow::In, place).Eff(part);
        }
    }
    void writeTo(ResultatClass& set, DayPart part) const {
        for (std::size_t place = 0; place <= BreakdownLedger::ventilation; ++place) {
            termAt(set, HeatFlow::Out, place).setEne(part, outEnergy[place]);
            termAt(set, HeatFlow::Out, place).Eff(part) = outPeak[place];
            termAt(set, HeatFlow::In, place).setEne(part, inEnergy[place]);
            termAt(set, HeatFlow::In, place).Eff(part) = inPeak[place];
        }
    }
};

}  // namespace

void BreakdownLedger::keep(const ClassLedger& ledger, const Array<LossAndGain, Elements>& transmission,
                           LossAndGain leakageFlow, LossAndGain ventilationFlow) {
    if (!ledger.books()) return;
    Kept& kept = kept_(ledger.part()).emplace_back();
    kept.yearHours = ledger.hours();
    kept.hours.fill(0);
    kept.occurs.fill(false);
    ledger.forEachMonth([&](int month, float hours) {
        kept.hours(month) = hours;
        kept.occurs[month] = true;
    });
    for (Element element : elements) {
        const std::size_t place = Elements::offset(element);
        kept.loss[place] = kept.inwardPeak[place] = transmission(element).loss;
        kept.gain[place] = transmission(element).gain;
    }
    kept.loss[leakage] = leakageFlow.loss;
    kept.gain[leakage] = leakageFlow.gain;
    kept.loss[ventilation] = ventilationFlow.loss;
    kept.gain[ventilation] = ventilationFlow.gain;
    kept.inwardPeak[leakage] = kept.inwardPeak[ventilation] = 0;
    for (std::size_t place = ventilation + 1; place < width; ++place)
        kept.loss[place] = kept.gain[place] = kept.inwardPeak[place] = 0;
}

// A flow of 0 is booked here too, where a ClassLedger books nothing: it adds ±0 to an energy and holds a
// peak against it, and neither changes a bit. The sums and peaks start at +0 and take only additions and
// maxima, so a sum is never -0 (a sum is -0 only where both addends are) and a peak never falls below +0 (or
// is not a number, which a maximum keeps). So each stays what it would be without; and a peak loss of 0 or
// less, which a ClassLedger leaves out, changes nothing either. The hours are finite: hours of the climate
// times operating shares.
void BreakdownLedger::bookInto(ResultatClass& year, MonthSets& months) const {
    for (DayPart part : dayParts) {
        const std::vector<Kept>& classes = kept_(part);
        if (classes.empty()) continue;

        Sums inYear(year, part);
        for (const Kept& kept : classes)
            for (std::size_t i = 0; i < width; ++i) {
                inYear.outEnergy[i] += kept.yearHours * kept.loss[i];
                inYear.inEnergy[i] += kept.yearHours * kept.gain[i];
                inYear.inPeak[i] = std::max(inYear.inPeak[i], kept.inwardPeak[i]);
            }
        inYear.writeTo(year, part);

        for (int month : ::months) {
            const auto inMonth = [month](const Kept& kept) { return kept.occurs[month]; };
            if (std::ranges::none_of(classes, inMonth)) continue;
            Sums sums(months(month), part);
            for (const Kept& kept : classes) {
                if (!kept.occurs[month]) continue;
                const float hours = kept.hours(month);
                for (std::size_t i = 0; i < width; ++i) {
                    sums.outEnergy[i] += kept.loss[i] * hours;
                    sums.outPeak[i] = std::max(sums.outPeak[i], kept.loss[i]);
                    sums.inEnergy[i] += kept.gain[i] * hours;
                    sums.inPeak[i] = std::max(sums.inPeak[i], kept.gain[i]);
                    sums.inPeak[i] = std::max(sums.inPeak[i], kept.inwardPeak[i]);
                }
            }
            sums.writeTo(months(month), part);
        }
    }
}
