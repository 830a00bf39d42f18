#pragma once

#include <QString>
#include <cstdint>

#include "climate/climate_identity.h"
#include "core/stored_flag.h"

/// The climate zones of the older building rules.
enum class LegacyClimateZone : std::int16_t { Unspecified = 0, North = 1, Middle = 2, South = 3 };

/// Where the building stands, and so which climate it is calculated with.
struct ProjectSite {
    ClimateIdentity climate;
    QString climateName;  ///< for those who list files without loading their climates
    LegacyClimateZone Pl_ClimateZoneCode = LegacyClimateZone::South;  ///< filed through BBRMinne

    /// Added to every outdoor temperature, K; 0 when the correction is off. Filed as the working day's
    /// Bv_SpecialInairV(12).
    float temperatureCorrection = 0;

    StoredFlag Kl_AverageYearOn =
        false;                     ///< the class hours are moved to a mean (filed as bv_Korr_officiell)
    float Kv_AverageYearTemp = 0;  ///< that mean temperature, °C (filed as bv_Korr_officiell_value)
    std::int16_t bv_Korr_officiell_nr = 0;  ///< the station of the average-year library that gave it
    bool operator==(const ProjectSite&) const = default;
};
