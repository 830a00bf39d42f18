#include "results/measures/profitability.h"

#include <cmath>
#include <limits>

#include "core/number_input.h"
#include "platform/error.h"

namespace {

std::int16_t toShort(double value) {
    if (!(value >= std::numeric_limits<std::int16_t>::min() &&
          value <= std::numeric_limits<std::int16_t>::max()))
        throw Error("Overflow");
    return static_cast<std::int16_t>(value);
}

const ProfitabilityMeasure& measureAt(const ProfitabilityForm& form, int i) {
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
    return toShort(std::nearbyint(NVal(form.Nro)));  // the default rounding is half to even
}

std::int16_t TotalAnalysCalcylClass::FLOOR(double value) { return toShort(std::floor(value)); }

float TotalAnalysCalcylClass::NuValueInvest(float År, float Investment, float Livslängd, float Ränta,
                                            std::int16_t RestValue, float Inflation) {
    const double q = (static_cast<double>(Ränta) - Inflation) / 100;
    const auto D = [q](double t) { return std::pow(1 + q, t); };
    const double L = Livslängd;
    const double T = År;
    const double I = Investment;
    if (L > 0) {
        if (T <= 0) return 0;
        const double v = T / L - 1;
        if (v <= 0) {
            if (L > T && RestValue == 1) return static_cast<float>(I - (I * (L - T) / L) / D(T));
            return Investment;
        }
        int n = FLOOR(v);
        const bool partlyUsed = v > n;
        if (partlyUsed) ++n;
        // Every reinvestment is discounted over one lifetime, whatever its number.
        double sum = I;
        for (int k = 0; k < n; ++k) sum += I / D(L);
        if (partlyUsed && RestValue == 1) sum -= I * (n - v) / D(T);
        return static_cast<float>(sum);
    }
    if (T > 0 && -L > T && RestValue == 1) return static_cast<float>(I - (I * (-L - T) / -L) / D(T));
    return Investment;
}

float TotalAnalysCalcylClass::NuValueEnergykost(float År, float Energikostnad, float Ränta,
                                                float Energiprisökning, float Inflation) {
    const float real = Ränta - Inflation;
    if (År <= 0 || real <= 0) return Energikostnad;
    const double q = static_cast<double>(real) / 100;
    const double E = Energikostnad;
    const double T = År;
    if (Energiprisökning == 0) return static_cast<float>(E * (1 - std::pow(1 + q, -T)) / q);
    const double k = (1 + Energiprisökning / 100.0) / (1 + q);
    if (k == 1) throw Error("Division by zero");
    return static_cast<float>(E * k * (std::pow(k, T) - 1) / (k - 1));
}

InternalRate TotalAnalysCalcylClass::Itteration_1(float Investment, float Besparing, float Kalkyltid,
                                                  float Livslängd, float ReinvestRänta,
                                                  std::int16_t UseReinvestRänta, std::int16_t UseReinvest,
                                                  std::int16_t UseRestvalue) {
    const float L = UseReinvest == 0 ? -Livslängd : Livslängd;
    float reinvestRate = UseReinvestRänta == 1 ? ReinvestRänta : 0;
    double r = 1000;
    double step = 500;
    bool growing = true;
    const auto settled = [](double investment, double saving) {
        return std::abs(investment - saving) / investment < 0.0001;  // by the investment itself, not its size
    };
    for (int pass = 1;; ++pass) {
        if (UseReinvestRänta == 0) reinvestRate = static_cast<float>(r);
        double investment = NuValueInvest(Kalkyltid, Investment, L, reinvestRate, UseRestvalue, 0);
        const double saving = NuValueEnergykost(Kalkyltid, Besparing, static_cast<float>(r), 0, 0);
        if (saving > 1e19) {
            r /= 10;
            step = r / 2;
        } else {
            if (std::abs(investment) < 1e-12) investment = 1e-9;
            if (settled(investment, saving)) return {static_cast<float>(r)};
            if (saving < investment) {
                r -= step;
                growing = false;
                step /= 2;
            } else if (growing) {
                r *= 2;
            } else {
                r += step;
                step /= 2;
            }
        }
        if (r < 1e-6F) return {0, true};
        if (pass > 100) return {-999, true};
        if (settled(investment, saving)) return {static_cast<float>(r)};
    }
}

double annuityFactor(double rate, double years) {
    const double i = rate / 100;
    const double u = 1 - std::pow(1 + i, -years);
    return std::abs(u) < 1e-25 ? 1e25 : i / u;
}

float Pcalc(float factor) {
    // The search covers 0 to 40 years: a factor at or below 1/40 gives 40.
    if (factor <= 1.0F / 40) return 40;
    return 1 / factor;
}
