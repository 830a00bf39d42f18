/*
 * Sizes a scenario from twelve count texts and lays out its calculations. Every count passes
 * through scenarioCount, so the estimates, the exact run counts and the list of steps read a field
 * alike. Counts 0 and 1 multiply whole building types, while 2 to 11 multiply the calculations
 * within one type. The remaining functions format durations, large numbers, result lines and
 * progress for display.
 */
#include "runs/scenarios.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "platform/error.h"

QStringList scenarioCountCaptions() {
    // Climate files, building types, age and size classes, window sizes, facade areas, U-value variations,
    // internal heat, HVAC systems, indoor temperatures, heat supply systems, scenario calculations
    QStringList captions;
    // The twelve consecutive texts stand in the order of the counts, so caption i belongs to
    // counts[i].
    for (int text = 32711; text <= 32722; ++text) captions << Strings(text);
    return captions;
}

// Collects the longest leading part that can still form a number, then converts it. "1 2,5" gives
// 12, because the blank is skipped and the comma ends the number.
double scenarioCount(const QString& text) {
    QString number;
    bool point = false;
    bool exponent = false;
    for (const QChar c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c.isDigit()) {
            number += c;
        } else if ((c == '-' || c == '+') && (number.isEmpty() || number.back().toUpper() == 'E')) {
            number += c;
        } else if (c == '.' && !point && !exponent) {
            point = true;
            number += c;
        } else if ((c == 'E' || c == 'e') && !exponent && !number.isEmpty() && number.back().isDigit()) {
            exponent = true;
            number += 'E';
        } else {
            break;
        }
    }
    while (!number.isEmpty() && !number.back().isDigit() && number.back() != '.') number.chop(1);
    bool read = false;
    const double value = number.toDouble(&read);
    return read && std::isfinite(value) ? value : 0;
}

ScenarioSize scenarioEstimate(const ScenarioCounts& counts) {
    // The default counts give 5 calculations per type and 5 * 5 * 2 = 50 in all. A single count of
    // 0 makes both figures 0.
    float perType = 1;
    for (int i = 2; i <= 11; ++i)
        perType *= static_cast<float>(scenarioCount(counts[static_cast<std::size_t>(i)]));
    const float total =
        perType * static_cast<float>(scenarioCount(counts[0])) * static_cast<float>(scenarioCount(counts[1]));
    return {perType, total};
}

std::pair<std::int32_t, std::int32_t> scenarioRunCounts(const ScenarioCounts& counts) {
    const auto rounded = [](double value) {
        const double whole = std::nearbyint(value);
        // Checked before the cast, which is undefined for a value outside 32 bits. Since every
        // factor passes here, no product is carried on past the limit.
        if (!(std::abs(whole) <= 2147483647.0)) throw Error(Strings(32723));  // Too many calculations
        return static_cast<std::int32_t>(whole);
    };
    std::int32_t perType = 1;
    // Rounding at each factor can part from the estimate: two counts of 1.5 give 2 and then 3
    // here, but 2.25 there.
    for (int i = 2; i <= 11; ++i)
        perType = rounded(perType * scenarioCount(counts[static_cast<std::size_t>(i)]));
    const std::int32_t total =
        rounded(rounded(perType * scenarioCount(counts[0])) * scenarioCount(counts[1]));
    return {perType, total};
}

std::pair<QString, QString> scenarioEstimateTexts(const ScenarioCounts& counts) {
    const ScenarioSize size = scenarioEstimate(counts);
    // The calculations of each type building and of the whole scenario, and the time they take.
    return {Strings(32724).arg(LargeStr(size.perType), TimSTr(size.perType * 0.14F)),
            Strings(32725).arg(LargeStr(size.total), TimSTr(size.total * 0.14F))};
}

namespace {

/// Format "0" and "00": the nearest whole number, halves to even, with at least that many digits.
QString digits(float value, int least) {
    const double whole = std::nearbyint(static_cast<double>(value));
    // The sign is added after padding, so zeros never land in front of it. Padding only lengthens;
    // a longer number keeps all its digits.
    QString text = QString::number(std::abs(whole), 'f', 0).rightJustified(least, '0');
    return whole < 0 ? "-" + text : text;
}

}  // namespace

QString TimSTr(float v) {
    // Only the two largest units are shown: 3725 s splits into 1 hour, 2 minutes and 5 seconds,
    // and the seconds are dropped.
    const float d = std::trunc(v / 86400);
    const float r1 = v - 86400 * d;
    const float h = std::trunc(r1 / 3600);
    const float r2 = r1 - 3600 * h;
    const float m = std::trunc(r2 / 60);
    const float s = r2 - 60 * m;
    if (d > 0) return Strings(32728).arg(digits(d, 1), digits(h, 2));  // days and hours
    if (h > 0) return Strings(32729).arg(digits(h, 1), digits(m, 2));  // hours and minutes
    if (m > 0) return Strings(32730).arg(digits(m, 1), digits(s, 2));  // minutes and seconds
    return Strings(32731).arg(digits(s, 1));                           // seconds
}

QString LargeStr(double value) {
    // Going through single precision keeps about seven digits: 123456789 shows as "123 456 792".
    // From ten digits on, everything before the last nine forms the first group.
    const QString t = digits(static_cast<float>(value), 1);
    const qsizetype l = t.size();
    if (l >= 10) return t.left(l - 9) + " " + t.mid(l - 9, 3) + " " + t.mid(l - 6, 3) + " " + t.right(3);
    if (l >= 7) return t.left(l - 6) + " " + t.mid(l - 6, 3) + " " + t.right(3);
    if (l >= 4) return t.left(l - 3) + " " + t.right(3);
    return t;
}

std::int32_t scenarioSite(int climate) {
    constexpr std::int32_t sites[]{37401, 37403, 37405, 37407, 37408, 37409, 37410};
    // A climate number below 1 also falls to 37411.
    return climate >= 1 && climate <= 7 ? sites[climate - 1] : 37411;
}

QString scenarioFile(const QString& folder, int buildingType) {
    return folder + "/Senario_" + QString::number(buildingType < 6 ? buildingType : 5) + ".qh5";
}

std::vector<ScenarioStep> scenarioSteps(const ScenarioCounts& counts, const ScenarioTable& table) {
    std::array<int, 12> last{};
    // Fractions are cut off, so 2.9 runs two steps. A count below 1 gives 0, its loop never runs,
    // and the whole list comes out empty.
    for (int i = 2; i <= 11; ++i)
        last[static_cast<std::size_t>(i)] =
            static_cast<int>(std::max(0.0, std::floor(scenarioCount(counts[static_cast<std::size_t>(i)]))));
    std::vector<ScenarioStep> steps;
    const bool facades = scenarioCount(counts[5]) > 1;
    // The loops of counts 2 … 11 nest in this order; only those of 5 and 11 change the calculation.
    std::array<int, 12> step{};
    // A lambda cannot name itself, so it is handed itself as a parameter. The shared step array
    // holds the current position of every loop, and a list entry is made once all ten levels are
    // set.
    const auto nest = [&](auto& self, int level) -> void {
        if (level > 11) {
            ScenarioStep one;
            one.scenarioStep = step[11];
            if (facades) {
                const int v = step[5];
                // The table has rows for variants 1 to 5 only; a higher variant gets share and
                // factor 0 instead of an index outside it.
                const bool stored = v >= 1 && v <= 5;
                one.facadeVariant = v;
                const float share = stored ? table(5, v, 0) : 0;
                one.facadeFactor = stored ? table(5, v, 1) : 0;
                one.facadeText =
                    "\tFasadarea(" + numberText(share) + ";" + numberText(one.facadeFactor) + ")";
            }
            // With a facade factor of 1.1, scenario step 3 gives 1.1 * (1 - 2 / 10) = 0.88; step 1
            // leaves the facade factor as it is.
            one.uaFactor = one.facadeFactor * (1 - static_cast<float>(one.scenarioStep - 1) / 10);
            steps.push_back(one);
            return;
        }
        for (step[static_cast<std::size_t>(level)] = 1;
             step[static_cast<std::size_t>(level)] <= last[static_cast<std::size_t>(level)];
             ++step[static_cast<std::size_t>(level)])
            self(self, level + 1);
    };
    nest(nest, 2);
    return steps;
}

QString scenarioLine(const QString& climateName, const QString& file, const ScenarioStep& step,
                     float totalHeat) {
    return climateName + "\t" + file + step.facadeText +
           "\tResultat =" + formatNumber(totalHeat / 1000, u"0.00");
}

QString scenarioProgressText(std::int64_t done, std::int64_t total, float secondsPerRun, float secondsSoFar) {
    // The calculations done, the time left and the time taken.
    return Strings(32726).arg(QString::number(done), QString::number(total),
                              TimSTr(secondsPerRun * static_cast<float>(total - done))) +
           "\r\n" + Strings(32727).arg(TimSTr(secondsSoFar));
}
