#pragma once

// The arithmetic of the total-analysis calculation: present values of an investment and of a yearly amount,
// and the internal rate at which they are equal. Rates, inflation and price increases are in per cent,
// amounts in the currency of the analysis, periods and lifetimes in years.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

/// One measure as the profitability diagrams take it.
struct ProfitabilityMeasure {
    QString MyName;         ///< display name
    float My_Kost = 0;      ///< investment, money
    float MyTBesp = 0;      ///< total yearly saving, money a year
    float My_VBesp = 0;     ///< the heat part of the saving, money a year
    float My_EBesp = 0;     ///< the electricity part of the saving, money a year
    float MyBruk = 0;       ///< lifetime, years
    float MyNuKost = 0;     ///< present value of the investment over the calculation period, money
    float MyTBespKvot = 0;  ///< yearly saving quoted by the lifetime, money a year
};

/// The options of the investment diagrams.
struct ProfitabilityOptions {
    QString MsX0 = "100000";  ///< horizontal axis maximum, display units
    QString MsX1 = "20000";   ///< vertical axis maximum, display units
    QString MsP0 = "20000";   ///< horizontal tick step
    QString MsP1 = "5000";    ///< vertical tick step
    double Fontsize = 9;
    int CFC = 0;                 ///< unit of the investment title: 0 kr, 1 kkr, 2 Mkr
    int CFB = 0;                 ///< unit of the saving title
    std::int32_t LineColor = 0;  ///< red + 256 × green + 65536 × blue, as all colours here
    int ShowPercentage = 1;      ///< 1: each measure name carries the rate of the chain up to it
    int IntRent = 0;             ///< 0: the lifetime-quoted diagram states `KalkylRenta`
    QString KalkylRenta = "4";   ///< the calculation rate, %
    int UseKalkylRenta = 0;      ///< the reinvestment-rate switch of the lifetime-quoted rates
};

/// Everything that the diagrams read of the window they are drawn for.
struct ProfitabilityForm {
    std::vector<ProfitabilityMeasure> measures;
    QString Nro;  ///< number of measures
    ProfitabilityOptions OptionVALUE;
    std::array<float, 11> BrukTider{};  ///< lifetime of lifetime class 1..10, years
    std::array<int, 3> DRK{1, 1, 1};    ///< 1: the zero-interest line of lifetime class 1..3
    std::array<std::int32_t, 10> DRKF{0xFF0000, 0x00A000, 0x0000FF, 0x0078C8, 0x800080,
                                      0x808000, 0x008080, 0x404040, 0xFF00FF, 0xFFFF00};  ///< of class 1..10
    QString DemandRentValue = "6";  ///< the required rate, %
    QString PeriodText = "20";      ///< the calculation period, years
    QString HeadingText;
    int ShowRequirement = 1;
    int ShowNames = 1;
    QString Value_0 = "20";                    ///< the period of the annuity-line diagram, years
    std::array<QString, 2> Pt_1{"0.1", "20"};  ///< the chart's own annuity factor and number of years
    std::int32_t Colur1 = 0x0000FF;            ///< colour of the chart's own curve
    QString Ct_1;                              ///< the rate that belongs to them, written by the chart
    int lifetimeClassCount = 0;                ///< lifetime classes in use
    bool colourByLifetime = false;             ///< measures take the colour of their lifetime class
};

/// The internal rate that `Itteration_1` gives: a rate in per cent, or one of its two markers.
struct InternalRate {
    float value = 0;
    bool marker = false;  ///< 0: the saving never pays the investment back; -999: the search did not settle
    bool operator==(const InternalRate&) const = default;
};

class TotalAnalysCalcylClass {
public:
    bool EditChange = false;
    bool EditChangeUnload = false;
    std::int16_t LoadedLanguageNr = 0;
    std::int16_t LastAction = 0;
    bool STDEXAMPLE = false;
    std::int16_t TotalMode = 0;  ///< analysis mode 0..4
    QString Language;  ///< "Svenska", "English", "Eesti" or "Deutsch"; others leave most captions out
    QString InputName;
    std::int16_t InputNameNr = 0;
    float CFB = 0;  ///< display units of the vertical axis per unit of money saved a year
    float CFC = 0;  ///< display units of the horizontal axis per unit of money invested
    std::int16_t OldVPrim = 0;
    bool CalcError = false;

    // Shared by the diagrams
    std::int16_t ShowTexts = 0;  ///< texts are drawn only while it is non-zero
    float AxisMaxX = 0, AxisMaxY = 0, AxisStepX = 0, AxisStepY = 0;
    std::array<float, 513> PaybackTime{};  ///< simple pay-back time of each measure, years
    std::int16_t ColourMode = 0;  ///< 1: the investment diagrams colour each measure by lifetime class
    std::array<float, 10> LifetimeClasses{};
    std::int16_t LifetimeClassCount = 0;

    static QString cName_(const ProfitabilityForm& form, int i);
    /// The investment of measure i; throws an Error where there is no such measure.
    static float cCost(const ProfitabilityForm& form, int i);
    /// The total saving of measure i, as `cBesp`.
    static float cBruk(const ProfitabilityForm& form, int i);
    static float cBesp(const ProfitabilityForm& form, int i);
    /// The number of measures, rounded half to even; throws an Error outside the 16-bit range.
    static std::int16_t cNro(const ProfitabilityForm& form);

    /// The greatest whole number not above `value`; throws an Error outside the 16-bit range.
    static std::int16_t FLOOR(double value);
    /// The present value of an investment over `År` years with reinvestments after each lifetime and, with
    /// `RestValue` 1, a deduction for what is left of the last at the end. A negative lifetime stands for a
    /// life of -`Livslängd` years with no reinvestment.
    static float NuValueInvest(float År, float Investment, float Livslängd, float Ränta,
                               std::int16_t RestValue, float Inflation);
    /// The present value of a yearly amount over `År` years whose price rises `Energiprisökning` % a year.
    /// Throws an Error where the price increase equals the real rate.
    static float NuValueEnergykost(float År, float Energikostnad, float Ränta, float Energiprisökning,
                                   float Inflation);
    /// The rate at which the present values of the investment and of the saving are equal, by halving.
    static InternalRate Itteration_1(float Investment, float Besparing, float Kalkyltid, float Livslängd,
                                     float ReinvestRänta, std::int16_t UseReinvestRänta,
                                     std::int16_t UseReinvest, std::int16_t UseRestvalue);

    /// A text as a number: commas are decimal points, 0 where it does not begin with one.
    static double NVal(const QString& text);
};

/// The annuity factor of `rate` % over `years`: the yearly amount that pays back 1.
double annuityFactor(double rate, double years);
