/*
 * Reads the texts and measures of the diagrams' form, and works out present values, internal rates
 * and annuity factors through the shared economy routines. Bad indexes, numbers beyond 16 bits and
 * a price increase equal to the real rate are thrown as Error, while a rate search without a
 * result comes back as a marked value. The functions keep no state between calls.
 */
#include "results/measures/profitability.h"

#include <cmath>
#include <limits>

#include "core/number_input.h"
#include "platform/error.h"
#include "results/economy/present_value.h"

namespace {

std::int16_t toShort(double value) {
    // The negated range test also rejects NaN, which fails both comparisons and has no integer
    // value to convert to.
    if (!(value >= std::numeric_limits<std::int16_t>::min() &&
          value <= std::numeric_limits<std::int16_t>::max()))
        throw Error("Overflow");
    return static_cast<std::int16_t>(value);
}

const ProfitabilityMeasure& measureAt(const ProfitabilityForm& form, int i) {
    // Negative indexes are caught before the cast to an unsigned type would turn them into huge
    // ones.
    if (i < 0 || i >= static_cast<int>(form.measures.size())) throw Error("Subscript out of range");
    return form.measures[static_cast<std::size_t>(i)];
}

}  // namespace

double TotalAnalysCalcylClass::NVal(const QString& text) {
    QString number = text;
    number.replace(',', '.');
    return TextToValue(number);
}

QString TotalAnalysCalcylClass::cName_(const ProfitabilityForm& form, int i) {
    return measureAt(form, i).MyName;
}
float TotalAnalysCalcylClass::cCost(const ProfitabilityForm& form, int i) {
    return measureAt(form, i).My_Kost;
}
float TotalAnalysCalcylClass::cBruk(const ProfitabilityForm& form, int i) { return cBesp(form, i); }
float TotalAnalysCalcylClass::cBesp(const ProfitabilityForm& form, int i) {
    return measureAt(form, i).MyTBesp;
}

std::int16_t TotalAnalysCalcylClass::cNro(const ProfitabilityForm& form) {
    // Rounding comes before the range check: "2,5" gives 2 and "3,5" gives 4.
    return toShort(std::nearbyint(NVal(form.Nro)));  // the default rounding is half to even
}

// Rounds downwards, so -0.5 gives -1 where a plain cast would give 0.
std::int16_t TotalAnalysCalcylClass::FLOOR(double value) { return toShort(std::floor(value)); }

float TotalAnalysCalcylClass::NuValueInvest(float År, float Investment, float Livslängd, float Ränta,
                                            std::int16_t RestValue, float Inflation) {
    // Every reinvestment is discounted over one lifetime, whatever its number.
    return static_cast<float>(presentValueOfInvestment(År, Investment, Livslängd,
                                                       (static_cast<double>(Ränta) - Inflation) / 100,
                                                       RestValue == 1, Reinvestments::EachOverOneLifetime));
}

float TotalAnalysCalcylClass::NuValueEnergykost(float År, float Energikostnad, float Ränta,
                                                float Energiprisökning, float Inflation) {
    const float real = Ränta - Inflation;
    // Without a positive period and real rate, the yearly amount comes back once and undiscounted.
    if (År <= 0 || real <= 0) return Energikostnad;
    const double q = static_cast<double>(real) / 100;
    const double k = (1 + Energiprisökning / 100.0) / (1 + q);
    if (Energiprisökning != 0 && k == 1) throw Error("Division by zero");
    // Discount and price rise merge into one yearly factor: a real rate of 5 and a rise of 2 give
    // 1.05 / 1.02, about 1.0294.
    return static_cast<float>(Energikostnad *
                              annuityPresentValueFactor((1 + q) / (1 + Energiprisökning / 100.0), År));
}

InternalRate TotalAnalysCalcylClass::Itteration_1(float Investment, float Besparing, float Kalkyltid,
                                                  float Livslängd, float ReinvestRänta,
                                                  std::int16_t UseReinvestRänta, std::int16_t UseReinvest,
                                                  std::int16_t UseRestvalue) {
    const InternalRateResult found = searchInternalRate({
        .investment = Investment,
        .saving = Besparing,
        .period = Kalkyltid,
        .lifetime = UseReinvest == 0 ? -Livslängd : Livslängd,
        .reinvestmentRate =
            UseReinvestRänta == 1 ? std::optional<double>(ReinvestRänta / 100.0) : std::nullopt,
        .residualValue = UseRestvalue == 1,
        .reinvestments = Reinvestments::EachOverOneLifetime,
        .guardAgain = false,
    });
    // The marker flag is what tells a found rate that rounds to 0 from the 0 of NoPositiveRate.
    switch (found.kind) {
        case InternalRateResult::Kind::Found: return {static_cast<float>(found.rate * 100)};
        case InternalRateResult::Kind::NoPositiveRate: return {0, true};
        case InternalRateResult::Kind::NotSettled: break;
    }
    return {-999, true};
}

double annuityFactor(double rate, double years) {
    const double factor = annuityPresentValueFactor(1 + rate / 100, years);
    const double u = rate / 100 * factor;  // 1 - (1 + i)^-n
    // At 5 % over 20 years the factor is about 12.46, u about 0.62 and the result about 0.080.
    // Where u vanishes, as for 0 years, 1e25 is given instead of dividing by 0.
    return std::abs(u) < 1e-25 ? 1e25 : 1 / factor;
}
