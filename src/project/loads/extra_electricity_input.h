#pragma once

#include <vector>

#include "project/loads/extra_electricity.h"

/// The values of ExtraElUser::typ, and what Data_1 to Data_3 then hold.
enum class ExtraElInput : std::int16_t {
    Power = 0,           ///< kW
    PowerAndFactor = 1,  ///< kW, and the share of it that is used
    Fan = 2,             ///< Pa, m³/s and % efficiency
};

/// Power of all the units of a user, kW, cut to whole watts.
float powerFromData(const ExtraElUser& user);
/// MWh a year.
inline float yearlyEnergy(const ExtraElUser& user) { return user.Effekt * user.Drifttid / 1000; }

/// The sentence that gives the energy and the power of all users.
QString extraElTotalsText(const std::vector<ExtraElUser>& users);
