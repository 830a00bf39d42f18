#pragma once

#include <QString>
#include <cstdint>

/// The climate zones of the older building rules.
enum class LegacyClimateZone : std::int16_t { Unspecified = 0, North = 1, Middle = 2, South = 3 };

/// Where the building stands, and so which climate it is calculated with.
struct ProjectSite {
    std::int32_t Kl_SiteNr = 37405;       ///< number of the climate; 0..5 are built in
    QString climateName;                  ///< its name, for those who list files without opening them
    std::int16_t SVEBY16 = 0;             ///< the Sveby site; above 0 it is used instead of Kl_SiteNr
    std::int16_t SVEBY16_Generation = 0;  ///< generation of the Sveby climate files
    QString Ps_Sveby16Site;               ///< name of the Sveby site
    LegacyClimateZone Pl_ClimateZoneCode = LegacyClimateZone::Unspecified;  ///< filed through BBRMinne

    /// Added to every outdoor temperature, K; 0 when the correction is off. Filed as the working day's
    /// Bv_SpecialInairV(12).
    float temperatureCorrection = 0;
    bool Kl_AverageYearOn = false;  ///< the class hours are corrected to the site's average year

    std::int16_t bv_Korr_officiell = 0;     ///< not 0 when the official correction is on
    std::int16_t bv_Korr_officiell_nr = 0;  ///< its number
    float bv_Korr_officiell_value = 0;      ///< its value
    bool operator==(const ProjectSite&) const = default;
};
