#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

/// Which set of hourly years a Sveby site is taken from.
enum class SvebyGeneration : std::int16_t {
    SpecialSite = -1,  ///< an hourly file of the user's own
    NormalYear = 0,
    TestYear2015 = 1,
    TestYear2016 = 2,
};

/// The climate that a project names. A Sveby site, where one is chosen, holds over the site number.
struct ClimateIdentity {
    /// Standard climate: 0..5 a built-in site, otherwise the number that begins a ".clm" file's name.
    std::int32_t Kl_SiteNr = 37405;
    /// Sveby site 1..310, or the place of a special site counted from 1; 0 or less for a standard climate.
    std::int16_t SVEBY16 = 0;
    /// The set of hourly years that the Sveby site is taken from.
    SvebyGeneration SVEBY16_Generation = SvebyGeneration::NormalYear;
    /// Name of the Sveby site. It finds the site again if the number no longer fits.
    QString SVEBY16_SiteName;

    bool isSveby() const { return SVEBY16 > 0; }
    bool operator==(const ClimateIdentity&) const = default;
};

struct ClimateClass;

/// Follows the climates of the zones of a co-run: are they all the first zone's, and what are they called?
class ClimatID_Class {
public:
    /// Notes `climate`, and tells whether it is the same as the first one noted.
    bool SameClimate(const ClimateClass& climate);

    /// Number of different climate names met.
    int ClimateID_Nr() const { return static_cast<int>(names_.size()); }

    /// The first three names, joined for display.
    QString ClimateID_Text() const;

private:
    // Only what a co-run asks is kept: the first climate, its file and the names met.
    std::optional<ClimateIdentity> first_;
    QString firstFileName_;
    QStringList names_;
};
