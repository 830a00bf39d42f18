/*
 * Builds the stacked bars that compare the alternatives, one bar for each alternative and one
 * series for each kind of cost. The model's chart choice settles a list of pieces, each a name, a
 * packed colour and a function that reads its value; a single loop then turns every piece into a
 * series. Yearly costs are read from the model's inputs and present values from the results, so
 * the results must belong to the same model.
 */
#include "printing/economy/alternatives_chart.h"

#include "core/number_input.h"
#include "core/texts.h"

// Takes the lowest part off first, then divides down to the next. 8421631 gives red 255, then
// (8421631 - 255) / 256 % 256 = 128 for green and 8388608 / 65536 = 128 for blue. The value must
// not be negative, since its remainders would be negative too.
QColor Colorit(std::int32_t colour) {
    const int red = colour % 256;
    const int green = (colour - red) / 256 % 256;
    const int blue = (colour - red - 256 * green) / 65536 % 256;
    return {red, green, blue};
}

namespace {

// The inverse of Colorit, as long as each part lies within 0 to 255.
constexpr std::int32_t packed(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

/// The bar's caption: a description that reads as a number gets a blank in front, so that it stays a caption.
QString barLabel(const MultiCalkyl& model, int alternative) {
    const QString& description = model.alternatives(alternative).Descript;
    // Tested before the single-bar case, so a lone alternative described as "2" keeps its
    // description.
    if (parseNumber(description)) return ' ' + description;
    // A lone bar has nothing to be told apart from, so its caption names the measure instead of
    // the description.
    if (model.NrCol <= 1) {
        switch (static_cast<AlternativesChart>(model.ShowGraph)) {
            case AlternativesChart::TotalPresentValues: return Strings(3660);  // Total present value
            case AlternativesChart::RunningPresentValues:
                return Strings(3661);  // Present value of running costs
            case AlternativesChart::YearlyRunningCosts: return Strings(3662);  // Running costs per year
            default: return {};
        }
    }
    return description;
}

}  // namespace

Chart alternativesChart(const MultiCalkyl& model, const AlternativeResults& results,
                        const QString& investmentLabel) {
    const auto kind = static_cast<AlternativesChart>(model.ShowGraph);
    const bool totals = kind == AlternativesChart::TotalPresentValues;
    Chart chart;
    using Value = float (*)(const Alternative&, const AlternativeResult&);
    struct Piece {
        QString name;
        std::int32_t colour;
        Value value;
    };
    QList<Piece> pieces;
    if (totals) {
        // The four present values that the running-cost chart shows apart are one piece here.
        pieces = {{Strings(5621), packed(255, 128, 128),  // Present value of running costs
                   [](const Alternative&, const AlternativeResult& r) {
                       return r.nuvärdeE + r.nuvärdeh + r.nuvärdeC + r.nuvärdet;
                   }},
                  {investmentLabel, packed(255, 255, 192),
                   [](const Alternative& a, const AlternativeResult&) { return a.InvestCost; }}};
    } else {
        const bool yearly = kind == AlternativesChart::YearlyRunningCosts;
        // The first four values stay null only until the branches below fill them by index, so the
        // order here must match theirs: heating, electricity, cooling, other maintenance.
        pieces = {{Strings(722), packed(255, 128, 128), nullptr},  // Heating
                  {Strings(715), packed(128, 255, 128), nullptr},  // Electricity
                  {Strings(713), packed(128, 255, 255), nullptr},  // Cooling
                  {Strings(712), packed(224, 224, 224), nullptr},  // Other maintenance
                  {investmentLabel, packed(255, 255, 192),
                   [](const Alternative& a, const AlternativeResult&) { return a.InvestCost; }}};
        if (yearly) {
            pieces[0].value = [](const Alternative& a, const AlternativeResult&) { return a.kostnadh; };
            pieces[1].value = [](const Alternative& a, const AlternativeResult&) { return a.kostnadE; };
            pieces[2].value = [](const Alternative& a, const AlternativeResult&) { return a.kostnadC; };
            pieces[3].value = [](const Alternative& a, const AlternativeResult&) { return a.kostnadt; };
        } else {
            // AlternativesChart::None comes this way too, but its values are replaced by zeros
            // further down.
            pieces[0].value = [](const Alternative&, const AlternativeResult& r) { return r.nuvärdeh; };
            pieces[1].value = [](const Alternative&, const AlternativeResult& r) { return r.nuvärdeE; };
            pieces[2].value = [](const Alternative&, const AlternativeResult& r) { return r.nuvärdeC; };
            pieces[3].value = [](const Alternative&, const AlternativeResult& r) { return r.nuvärdet; };
        }
    }
    // A count beyond the alternatives there are, as a damaged file may hold, takes them all.
    const int count = std::clamp<int>(model.NrCol, 0, alternativeCount);
    // With a count of zero the chart has no categories, and its series stay without values.
    for (int i = 0; i < count; ++i) chart.categories << barLabel(model, i);
    for (const Piece& piece : pieces) {
        BarSeries series{
            .name = piece.name, .fill = {.colour = Colorit(piece.colour)}, .edge = {Qt::black, 0.7}};
        // With no chart chosen, the window and the page show none, so its zeros are never seen.
        for (int i = 0; i < count; ++i)
            series.values << (kind == AlternativesChart::None
                                  ? 0
                                  : piece.value(model.alternatives(i), results(i)));
        chart.bars << series;
    }
    return chart;
}
