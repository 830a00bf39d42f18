#include "project/envelope/leakage/leakage.h"

#include <cmath>
#include <functional>

#include "core/messages.h"
#include "core/texts.h"
#include "project/envelope/building.h"

namespace {

constexpr double indoorTemp = 20;       ///< °C
constexpr double typedDifference = 20;  ///< at which the second air change holds, K

double growthPerRootKelvin(double base, double atTypedDifference) {
    return (atTypedDifference / base - 1) / std::sqrt(typedDifference);
}

}  // namespace

float leakageFactor(const Leakage& leakage) {
    if (std::abs(leakage.Bv_Leaking) <= 0.01) return 0;
    return static_cast<float>(100 * growthPerRootKelvin(leakage.Bv_Leaking, leakage.Bv_Leaking2));
}

double leakageAt(const Leakage& leakage, double outdoorTemp) {
    const double base = leakage.Bv_Leaking, cold = leakage.Bv_Leaking2;
    // Next to no air change at equal temperatures: all of it comes with the difference.
    const double growth = std::abs(base) > 0.0001 ? growthPerRootKelvin(base, cold) : cold * 2250;
    return (1 + growth * std::sqrt(std::abs(indoorTemp - outdoorTemp))) * (base + 0.00001);
}

namespace {

void confirmLeakage(Leakage& leakage, const std::function<bool(const QString&)>& ask,
                    const QString& question) {
    // The leakage is smaller in cold weather.
    if (leakage.Bv_Leaking > leakage.Bv_Leaking2 && !ask(Strings(388) + '\n' + question))
        leakage.Bv_Leaking2 = leakage.Bv_Leaking;
}

}  // namespace

void confirmLeakage(Messages& messages, Leakage& leakage, const QString& question) {
    confirmLeakage(
        leakage, [&messages](const QString& asked) { return messages.askYesNoPlainly(asked); }, question);
}

void confirmLeakage(Messages& messages, Leakage& leakage) {
    // Do you want to use these values anyway?
    confirmLeakage(
        leakage, [&messages](const QString& asked) { return messages.askYesNo(asked); }, Strings(7543));
}
