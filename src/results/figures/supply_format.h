#pragma once

// The heat supply's figures as text. `extra` is the number of decimals beyond those that a figure's size
// gives it. A text with a unit is "- - -" for nothing.

#include <QString>

/// About two significant digits below 10, and a power of ten above a million.
QString Fstr(double figure, int extra = 0);
/// How money from 1000 kr is written: every digit, or the first two groups of three and "000" for the others.
enum class KronorDigits { All, Leading };
/// Money, in groups of three digits from 1000 kr, and from 10^12 as a power of ten. Every digit goes with
/// `extra` decimals below 1000 kr; the leading digits with two decimals below 10 kr and one below 1000.
QString FstrKr(double amount, int extra = 0, KronorDigits digits = KronorDigits::All);
/// One decimal below 10, negative figures included, and none from 10 on.
QString Format1(double figure);
/// CO2 per m² from kg, whatever the view: large amounts in tonnes, smaller ones with a decimal.
QString CO2FstrM2(double mass);

/// Words figures for the whole building, or per m².
struct SupplyFormat {
    bool perArea = false;

    /// Heat in kWh, followed by the need in parentheses where that is another figure, however close.
    QString heat(float produced, float need) const;
    /// The same for the sum of a supply that falls short. The need is negated.
    QString shortfall(float produced, float need) const;
    QString fuel(float amount, const QString& unit) const;
    /// From kg; large amounts in tonnes.
    QString co2(float mass) const;
    QString cost(float amount) const;

    /// Adds the unit, and "/m²" where it applies.
    QString withUnit(const QString& number, const QString& unit) const;
    int extra() const { return perArea ? 1 : 0; }
};
