#include "engine/balance/transmission_ledger.h"

#include "engine/balance/class_ledger.h"

namespace {

/// The energies and peaks of one result set and day part, by element.
template <class Row>
struct Sums {
    Row outEnergy, outPeak, inEnergy, inPeak;

    Sums(const ResultatClass& set, DayPart part) {
        for (Element element : elements) {
            const std::size_t place = Elements::offset(element);
            outEnergy[place] = set.Transmission(HeatFlow::Out, element).Ene(part);
            outPeak[place] = set.Transmission(HeatFlow::Out, element).Eff(part);
            inEnergy[place] = set.Transmission(HeatFlow::In, element).Ene(part);
            inPeak[place] = set.Transmission(HeatFlow::In, element).Eff(part);
        }
    }
    void writeTo(ResultatClass& set, DayPart part) const {
        for (Element element : elements) {
            const std::size_t place = Elements::offset(element);
            set.Transmission(HeatFlow::Out, element).Ene(part) = outEnergy[place];
            set.Transmission(HeatFlow::Out, element).Eff(part) = outPeak[place];
            set.Transmission(HeatFlow::In, element).Ene(part) = inEnergy[place];
            set.Transmission(HeatFlow::In, element).Eff(part) = inPeak[place];
        }
    }
};

}  // namespace

void TransmissionLedger::keep(const ClassLedger& ledger, const Array<LossAndGain, Elements>& flows) {
    if (!ledger.books()) return;
    Kept& kept = kept_(ledger.part()).emplace_back();
    kept.yearHours = ledger.hours();
    ledger.forEachMonth([&](int month, float hours) {
        kept.hours(month) = hours;
        kept.occurs[month] = true;
    });
    for (Element element : elements) {
        const std::size_t place = Elements::offset(element);
        kept.loss[place] = flows(element).loss;
        kept.gain[place] = flows(element).gain;
    }
}

// A flow of 0 is booked here too, where ClassLedger books nothing: it adds ±0 to an energy and holds a peak
// against it, and neither changes a bit. The sums and peaks start at +0 and take only additions and maxima,
// so a sum is never -0 (a sum is -0 only where both addends are) and a peak never falls below +0 (or is
// not a number, which a maximum keeps). So each stays what it would be without; and a peak loss of 0 or
// less, which notePeakOf leaves out, changes nothing either. The hours are finite.
void TransmissionLedger::bookInto(ResultatClass& year, MonthSets& months) const {
    for (DayPart part : dayParts) {
        const std::vector<Kept>& classes = kept_(part);
        if (classes.empty()) continue;

        Sums<Row> inYear(year, part);
        for (const Kept& kept : classes)
            for (std::size_t i = 0; i < width; ++i) {
                inYear.outEnergy[i] += kept.yearHours * kept.loss[i];
                inYear.inEnergy[i] += kept.yearHours * kept.gain[i];
                inYear.inPeak[i] = std::max(inYear.inPeak[i], kept.loss[i]);
            }
        inYear.writeTo(year, part);

        for (int month : ::months) {
            const auto inMonth = [month](const Kept& kept) { return kept.occurs[month]; };
            if (std::ranges::none_of(classes, inMonth)) continue;
            Sums<Row> sums(months(month), part);
            for (const Kept& kept : classes) {
                if (!kept.occurs[month]) continue;
                const float hours = kept.hours(month);
                for (std::size_t i = 0; i < width; ++i) {
                    sums.outEnergy[i] += kept.loss[i] * hours;
                    sums.outPeak[i] = std::max(sums.outPeak[i], kept.loss[i]);
                    sums.inEnergy[i] += kept.gain[i] * hours;
                    sums.inPeak[i] = std::max(sums.inPeak[i], kept.gain[i]);
                    sums.inPeak[i] = std::max(sums.inPeak[i], kept.loss[i]);
                }
            }
            sums.writeTo(months(month), part);
        }
    }
}
