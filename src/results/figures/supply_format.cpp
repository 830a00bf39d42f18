#include "results/figures/supply_format.h"

#include "core/number_format.h"
#include "core/texts.h"

namespace {

const QString nothing = "- - -";

QString powerOfTen(double figure, int extra) {
    return formatNumber(figure, QString("0." + QString(extra + 1, '0') + "E+00"));
}

/// Whole kronor with a blank before each group of three that the band of `size` has, counted from the right
/// of the rounded text: 999 999.6 stays in its band as "1000 000", and a minus sign joins the leading group.
/// With `leadingDigits` the groups after the first two read "000".
QString groupedKronor(double amount, double size, bool leadingDigits) {
    QString text = formatNumber(amount, u"0");
    const int groups = size < 1e6 ? 1 : size < 1e9 ? 2 : 3;
    if (leadingDigits)
        for (int group = 0; group < groups - 1; ++group) text.replace(text.size() - 3 * group - 3, 3, "000");
    for (int group = 0; group < groups; ++group) text.insert(text.size() - 4 * group - 3, ' ');
    return text;
}

}  // namespace

QString Fstr(double figure, int extra) {
    if (extra < 0 || extra > 3) return {};
    return sizedNumberText(figure, extra, SmallFigures::ThreeDecimals);
}

QString FstrKr(double amount, int extra, KronorDigits digits) {
    const double size = std::abs(amount);
    if (size < 0.01) return "0";
    const bool leading = digits == KronorDigits::Leading;
    // The grouping needs no decimals.
    if (size >= 1000 && size < 1e12) return groupedKronor(amount, size, leading);
    if (extra < 0 || extra > 3) return {};
    if (size >= 1000) return powerOfTen(amount, extra);
    return formatFixed(amount, !leading ? extra : size < 10 ? 2 : 1);
}

QString Format1(double figure) { return formatFixed(figure, figure < 10 ? 1 : 0); }

QString CO2FstrM2(double mass) {
    if (mass == 0) return nothing;
    return mass > 1000 ? Fstr(mass / 1000, 1) + " ton co²/m²" : Fstr(mass, 1) + " kg co²/m²";
}

QString SupplyFormat::withUnit(const QString& number, const QString& unit) const {
    return (number + ' ' + unit).trimmed() + (perArea ? "/m²" : "");
}

QString SupplyFormat::heat(float produced, float need) const {
    if (produced == 0) return nothing;
    const QString made = Fstr(produced, extra());
    return withUnit(produced == need ? made : made + " (" + Fstr(need, extra()) + ')', "kWh");
}

QString SupplyFormat::shortfall(float produced, float need) const {
    if (produced == 0 && need == 0) return nothing;
    const QString made = produced == 0 ? nothing : Fstr(produced);
    if (produced != 0 && need == produced) return withUnit(made, "kWh");
    return withUnit(made + " (" + Fstr(-need, extra()) + ')', "kWh");
}

QString SupplyFormat::fuel(float amount, const QString& unit) const {
    // Untrimmed: a fuel without a short name leaves its blank after the sort.
    return amount == 0 ? nothing : Fstr(amount, extra()) + ' ' + unit + (perArea ? "/m²" : "");
}

QString SupplyFormat::co2(float mass) const {
    if (mass == 0) return nothing;
    return mass > 1000 ? withUnit(Fstr(mass / 1000, 1), "ton co²") : withUnit(Fstr(mass), "kg co²");
}

QString SupplyFormat::cost(float amount) const {
    // A unit's cost reads in kronor whatever the currency of the regional settings.
    return amount == 0 ? nothing : withUnit(FstrKr(amount, extra()), "kr");
}
