#pragma once

#include <QString>
#include <cstdint>

/// A user of electricity that gives no heat to the building.
struct ExtraElUser {
    static constexpr int maxCount = 101;

    QString Beskriv;        ///< description
    float Antal = 1;        ///< number of units
    float Drifttid = 8760;  ///< operating time, h a year
    std::int16_t typ = 0;   ///< how the power is given, 0..2; any other keeps `Effekt` as it stands
    float Data_1 = 0;       ///< the values that `typ` asks for
    float Data_2 = 0;
    float Data_3 = 0;
    float Effekt = 0;  ///< power of all the units, kW
    bool operator==(const ExtraElUser&) const = default;
};
