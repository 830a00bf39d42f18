#include "project/loads/extra_electricity_input.h"

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/texts.h"

float powerFromData(const ExtraElUser& user) {
    double each = user.Data_1;
    switch (static_cast<ExtraElInput>(user.typ)) {
        case ExtraElInput::Power: break;
        case ExtraElInput::PowerAndFactor: each *= user.Data_2; break;
        case ExtraElInput::Fan: each = DivideOrZero(each * user.Data_2, user.Data_3) / 10; break;
        default: return user.Effekt;
    }
    // As a float 0.7 kW is 0.69999999, which must not be cut to 0.699.
    const double power = each * user.Antal;
    return static_cast<float>(TruncateThousandths(power + std::abs(power) * 2.5e-7));
}

QString extraElTotalsText(const std::vector<ExtraElUser>& users) {
    // Each term in single precision, as the users hold their powers.
    float power = 0, energy = 0;
    for (const ExtraElUser& user : users) {
        power += user.Effekt;
        energy += yearlyEnergy(user);
    }
    // Total use of electricity …; MWh/year, total power …
    return Strings(1105) + numberText(energy) + Strings(1106) + numberText(power) + " kW";
}
