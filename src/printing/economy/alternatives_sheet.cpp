/*
 * Lays out the comparison of the alternatives as a table with its chart below. alternativeRows
 * describes each row by a label, a unit and a function that gives the text of a cell, and
 * alternativesSheet asks these functions column by column while it moves down the page. The page
 * styles rows by their position in that list, so the two must change together. The chart goes
 * through alternativesChartDrawing, which can also be used without the page.
 */
#include "printing/economy/alternatives_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/economy/economy_sheet.h"

// Counts from zero: 0 gives "A" and 2 gives "C".
QString alternativeLetter(int alternative) { return QString(QChar('A' + alternative)); }

QString resultText(float value) { return formatFixed(value, 2); }

QString payOffText(const AlternativeResult& result) {
    // Without a difference in running cost nothing pays back: "0.0 år" would read as at once.
    const bool saves = result.RefkostnadDrift > 0.001f || result.RefkostnadDrift < -0.001f;
    // A difference of either sign counts, so dearer running costs show their PayOff as well; only
    // differences within 0.001 give "-".
    return saves ? formatFixed(result.PayOff, 1) : QString("-");
}

// The cells hold references to the model and the results, so both must outlive the returned rows
// and any copy of them. A cell reads its value when it is called, not when the list is built.
QList<AlternativeRow> alternativeRows(const MultiCalkyl& model, const AlternativeResults& results) {
    const auto in = [&model](float Alternative::*member) {
        return [&model, member](int i) { return typedText(model.alternatives(i).*member); };
    };
    const auto out = [&results](float AlternativeResult::*member) {
        return [&results, member](int i) { return resultText(results(i).*member); };
    };
    // The reference is not compared with itself, so its own cell stays null. With payOff set, the
    // text comes from payOffText and the member is not read.
    const auto against = [&model, &results](float AlternativeResult::*member, bool payOff = false) {
        return [&model, &results, member, payOff](int i) {
            if (i == model.Reference) return QString();
            return payOff ? payOffText(results(i)) : resultText(results(i).*member);
        };
    };
    // typedCost in an energy field is a marker, not an amount, so it must not be printed as MWh.
    // The price rows test the same field and stay blank with it.
    const auto energy = [&model](float Alternative::*member) {
        return [&model, member](int i) {
            const float value = model.alternatives(i).*member;
            return value == typedCost ? QString() : typedText(value);
        };
    };
    const QString perYear = Strings(-7) + Strings(711), perKwh = Strings(-6), money = Strings(-5);
    // alternativesSheet relies on these positions, counted from 0: three groups of four rows for
    // the carriers, 12 and 13 for other maintenance, 14 for the yearly sum, and the comparison
    // rows from 20 to the end. A row put in or moved shifts its bands, rules and bold type.
    return {
        {Strings(722), "MWh", energy(&Alternative::energivh)},  // Heating
        {Strings(717), perKwh,
         [&model](int i) {
             // A positive EnergyCostHPrim takes precedence; at zero or below, EnergyCostH is
             // shown.
             const Alternative& a = model.alternatives(i);
             return a.energivh == typedCost
                        ? QString()
                        : typedText(a.EnergyCostHPrim > 0 ? a.EnergyCostHPrim : a.EnergyCostH);
         }},
        {Strings(786), "%", in(&Alternative::EnergiprisökningH)},
        {Strings(716), perYear, in(&Alternative::kostnadh)},
        {Strings(715), "MWh", energy(&Alternative::energivE)},  // Electricity
        {Strings(717), perKwh,
         [&model](int i) {
             return model.alternatives(i).energivE == typedCost
                        ? QString()
                        : typedText(model.alternatives(i).EnergyCostE);
         }},
        {Strings(786), "%", in(&Alternative::EnergiprisökningE)},
        {Strings(716), perYear, in(&Alternative::kostnadE)},
        {Strings(713), "MWh", energy(&Alternative::energivC)},  // Cooling
        {Strings(717), perKwh,
         [&model](int i) {
             return model.alternatives(i).energivC == typedCost
                        ? QString()
                        : typedText(model.alternatives(i).EnergyCostC);
         }},
        {Strings(786), "%", in(&Alternative::EnergiprisökningC)},
        {Strings(716), perYear, in(&Alternative::kostnadC)},
        {Strings(786), "%", in(&Alternative::EnergiprisökningF)},
        {Strings(712), perYear, in(&Alternative::kostnadt)},  // Other maintenance
        {Strings(709), perYear, out(&AlternativeResult::summakostnad)},
        {Strings(720), "%", in(&Alternative::Kalkylränta)},
        {Strings(719), Strings(718), in(&Alternative::Kalkylperiod)},  // Years
        {Strings(710), money, out(&AlternativeResult::nuvärde)},
        {Strings(721), money, in(&Alternative::InvestCost)},
        {Strings(707), money, out(&AlternativeResult::NuvärdeTotalt)},
        {Strings(731),
         {},
         [&model](int i) {
             // With alternative 0 as the reference, the column of alternative 2 is headed "C - A".
             return i == model.Reference ? Strings(7122)
                                         : alternativeLetter(i) + " - " + alternativeLetter(model.Reference);
         },
         true},
        {Strings(734), perYear, against(&AlternativeResult::RefkostnadDrift), true},
        {Strings(733), money, against(&AlternativeResult::RefkostnadNuDrift), true},
        {Strings(721), money, against(&AlternativeResult::RefkostnadInvest), true},
        {Strings(707), money, against(&AlternativeResult::Refkostnad), true},
        {Strings(736), Strings(735), against(&AlternativeResult::PayOff, true), true},
    };
}

namespace {

/// The printed page keeps the fixed units of its layout, where the window shows the currency of the settings.
QString printedUnit(const QString& unit) {
    // Put together just as perYear is in alternativeRows; if the two differed, the unit would pass
    // through unchanged, as "%" and "MWh" do.
    if (unit == Strings(-7) + Strings(711)) return "kr/år";
    if (unit == Strings(-6)) return "kr/kWh";
    if (unit == Strings(-5)) return "kr";
    return unit;
}

}  // namespace

Drawing alternativesChartDrawing(const MultiCalkyl& model, const AlternativeResults& results) {
    // The chart is built here, once, and kept in the drawing, so later changes to the model do not
    // reach it.
    return [chart = alternativesChart(model, results, Strings(721))](const Canvas& canvas) {  // Investment
        drawChart(canvas, chart);
    };
}

const QList<QColor>& alternativeBands() {
    static const QList<QColor> bands{{255, 128, 128}, {128, 255, 128}, {0, 255, 255}, {192, 192, 192}};
    return bands;
}

Printout alternativesSheet(const MultiCalkyl& model, const AlternativeResults& results) {
    // Copies the model and the results, so the printout does not depend on the caller's objects
    // when the job runs.
    return [model, results](PrintJob& job) {
        // Life-cycle cost, on the upper line over an empty second one.
        const Page sheet = job.newPage({.title = Strings(740), .subtitle = QString()});
        const Canvas& canvas = sheet.canvas();
        // At least one column, since the width below is divided by the count.
        const int count = std::clamp<int>(model.NrCol, 1, alternativeCount);
        const double left = sheet.body().left() + 0.2, labelWidth = 3.4;
        // Columns share what the labels and units leave, up to 3 cm each: a body 18 cm wide leaves
        // 12.8, so four columns are cut from 3.2 to 3.0 and five get 2.56.
        const double column = std::min(3.0, (sheet.body().width() - labelWidth - 1.8) / count);
        const double unitX = left + labelWidth + column * count + 0.15;
        double y = sheet.body().top() + 0.4;
        // The carriers stand out larger, the units, sums and present values in bold.
        const TextStyle carrier{.size = 9.75, .bold = true}, bold{.size = 8.25, .bold = true},
            plain{.size = 8.25};
        const TextStyle right{.size = 8.25, .align = Qt::AlignRight | Qt::AlignVCenter};
        TextStyle boldRight = right;
        boldRight.bold = true;
        for (int i = 0; i < count; ++i)
            canvas.text({left + labelWidth + column * (i + 1) - 0.1, y}, model.alternatives(i).Descript,
                        boldRight);
        y += 0.5;
        const QList<AlternativeRow> rows = alternativeRows(model, results);
        const QList<QColor>& bands = alternativeBands();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const AlternativeRow& row = rows[r];
            // A single alternative has nothing to be compared with. Leaving the loop is enough,
            // because the comparison rows come last.
            if (row.comparison && count == 1) break;
            // One rule under the maintenance rows; the comparison part stands apart on its own band.
            if (r == 14) canvas.line({left, y - 0.05}, {unitX + 1.2, y - 0.05}, {.width = 0.7});
            // Looking at the row before is possible because the first row is not a comparison row.
            if (r == 14 || (row.comparison && !rows[r - 1].comparison)) y += 0.1;
            // One bar spans the four rows of a carrier: 4 × 0.42 = 1.68, drawn as 1.7. The
            // maintenance pair below gets 0.85 in the same way.
            if (r < 12 && r % 4 == 0)
                canvas.box({{left - 0.2, y - 0.2}, QSizeF(0.25, 1.7)}, {.colour = bands[r / 4]});
            if (r == 12) canvas.box({{left - 0.2, y - 0.2}, QSizeF(0.25, 0.85)}, {.colour = bands[3]});
            // Drawn before the texts of the row, so that they lie on top of it. Its height equals
            // the row step, so the bands join without gaps.
            if (row.comparison)
                canvas.box({{left, y - 0.21}, QSizeF(unitX + 1.2 - left, 0.42)},
                           {.colour = alternativeComparisonBand});
            // The larger type marks the row that names the carrier: the first of each group of
            // four, but the second of the maintenance pair.
            canvas.text({left + 0.1, y}, row.label, (r < 12 && r % 4 == 0) || r == 13 ? carrier : plain);
            // the running cost, its present value, the total present value and the compared pair
            const bool strong = r == 14 || r == 17 || r == 19 || r == 20;
            for (int i = 0; i < count; ++i)
                canvas.text({left + labelWidth + column * (i + 1) - 0.1, y}, row.cell(i),
                            strong ? boldRight : right);
            canvas.text({unitX, y}, printedUnit(row.unit), bold);
            y += 0.42;
        }
        // The chart follows the table's end. All 26 rows bring y to 12.02 cm below the top of the
        // body, so the chart starts at 13.02; a single alternative stops after 20 rows, and it
        // starts at 10.4.
        const QRectF place{left, y + 1, 17.6, 7};
        alternativesChartDrawing(model, results)(canvas.part(place));
    };
}
