/*
 * Turns a tariff into tagged text lines and back, and its bill into a table. Saving and loading
 * both go through forEachRow, which alone holds the tags of the number rows and ties each to its
 * array. Loading overwrites a base tariff line by line, so whatever the lines leave out keeps the
 * base's value.
 */
#include "project/supply/prices/tariff_text.h"

#include <cmath>
#include <span>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "platform/text_files.h"

namespace {

/// Calls `visit(tag, values)` for each line of numbers, in the order of the file.
template <class Tariff, class Visit>
void forEachRow(Tariff& tariff, Visit visit) {
    // The tags count seasons from 1, so Winter, which is 0, becomes Energiavgift_1. Each span
    // starts at class 0 and covers five values, which relies on the classes of one season lying
    // side by side in the array.
    for (TariffSeason season : TariffSeasons{})
        visit(QString("Energiavgift_%1").arg(static_cast<int>(season) + 1),
              std::span(&tariff.EnergiAvgift(season, 0), PowerClasses::size));
    visit("Effektavgift", std::span(tariff.EffektAvgift.begin(), tariff.EffektAvgift.end()));
    visit("Fastavgift", std::span(tariff.FastAvgift.begin(), tariff.FastAvgift.end()));
    visit("Maxeffekt", std::span(tariff.EffektNivå.begin(), tariff.EffektNivå.end()));
}

QString tagged(const QString& tag, const QString& value) { return '<' + tag + '>' + value + "</>"; }

// An empty cell counts as 0, but a missing one is an error: "5;;7" for five values sets 5, 0 and
// 7, then throws at the fourth. Cells beyond the span are ignored.
void readRow(const QString& tag, const QStringList& texts, std::span<float> values) {
    for (int i = 0; i < std::ssize(values); ++i) {
        std::optional<double> value;
        if (i < texts.size()) value = texts[i].trimmed().isEmpty() ? 0.0 : parseNumber(texts[i]);
        // The comparison is negated so that NaN fails it too. The limit keeps the value within
        // what a float can hold.
        if (!value || !(std::abs(*value) < 1e30))
            throw FileError(Strings(11812).arg(tag).arg(values.size()));  // The line %1 must hold %2 numbers
        values[i] = static_cast<float>(*value);
    }
}

}  // namespace

QStringList tariffLines(const Taxesystem_Class& tariff) {
    QStringList lines{tagged("Namn", tariff.Namn)};
    forEachRow(tariff, [&lines](const QString& tag, std::span<const float> values) {
        QStringList texts;
        for (float value : values) texts << numberText(value);
        lines << tagged(tag, texts.join(';'));
    });
    return lines << tagged("EffektberäkningsTyp", numberText(static_cast<int>(tariff.EffektberäkningsTyp)));
}

void SaveTextFile(const QString& path, const Taxesystem_Class& tariff) {
    writeLines(path, tariffLines(tariff));
}

// `base` is a copy, so a row that throws halfway leaves the caller's tariff untouched. Where a tag
// occurs twice, the later line wins.
Taxesystem_Class tariffFromLines(const QStringList& lines, Taxesystem_Class base) {
    for (QString line : lines) {
        // Once the end mark is gone, the first '>' closes the tag and all after it is the value:
        // "<Namn>A</>" gives the tag Namn and the value A.
        line.remove("</>");
        const qsizetype tagEnd = line.indexOf('>');
        if (tagEnd < 0) continue;
        const QString tag = line.left(tagEnd).remove('<');
        const QString value = line.mid(tagEnd + 1);
        if (tag == "Namn") base.Namn = value;
        // Zero means the daily mean; any other number is taken as the day part.
        if (tag == "EffektberäkningsTyp")
            base.EffektberäkningsTyp =
                TextToValue(value) == 0 ? ChargedPower::HighestDailyMean : ChargedPower::HighestDayPart;
        // Every row is offered to each line, and only the one with the same tag is read. A tag
        // that matches none changes nothing.
        forEachRow(base, [&](const QString& rowTag, std::span<float> values) {
            if (tag == rowTag) readRow(tag, value.split(';'), values);
        });
    }
    return base;
}

Taxesystem_Class LoadTextFile(const QString& path, Taxesystem_Class base) {
    return tariffFromLines(readLines(path), std::move(base));
}

// `cost` must come from this same tariff: the class and the sums are taken from the bill, but the
// levels and the charges per unit from the tariff.
QString CopyData(const Taxesystem_Class& tariff, const TariffCost& cost) {
    // The bill is copied in the tariff's own Swedish words and in kronor, whatever the language.
    const int k = cost.EffektKlass_Resultat;
    const QString power = numberText(cost.MaxEffekt_Resultat);
    QStringList lines;
    const auto add = [&lines](const QStringList& cells) { lines << cells.join('\t'); };

    add({"Max effekt", power, "kW"});
    // Level k + 1 exists for the last class too, since there are six levels for five classes.
    add({"Effektklass", numberText(tariff.EffektNivå(k)), "till", numberText(tariff.EffektNivå(k + 1)),
         "kW"});
    add({"FastAvgift", numberText(cost.FastAvgift_Resultat), "kr"});
    add({"Effektavgift", numberText(tariff.EffektAvgift(k)), "kr/kW *", power,
         "kW =", numberText(cost.Effektavgift_Resultat), "kr"});
    add({"Energiavgift", numberText(cost.Energiavgift_Resultat), "kr"});
    add({"Totalkostnad", numberText(cost.Totalkostnad_Resultat), "kr"});
    for (int month : months) {
        const float energy = cost.EnergiMånad(month);
        const float charge = tariff.energyCharge(month, k);
        // Each month's cost is worked out anew here, because the bill keeps only the year's sum.
        add({"Energiavgift för " + MonthName(month), numberText(energy), "kWh *", numberText(charge),
             "kr/kWh =", numberText(energy * charge), "kr"});
    }
    // A carriage return alone parts the rows, and none follows the last.
    return lines.join('\r');
}
