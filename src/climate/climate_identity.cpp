#include "climate/climate_identity.h"

#include "climate/climate.h"
#include "core/texts.h"

namespace {

QString listedName(const ClimateClass& climate) {
    const ClimateIdentity& identity = climate.identity;
    // A climate without a Sveby site number above 0 is loaded as a standard one, and compared as one.
    if (!identity.isSveby()) return climate.FileName;
    // A year made from the site's normals must not pass for one of Sveby's own in the co-run's result.
    if (climate.modelledYear) return climate.Name;
    switch (identity.SVEBY16_Generation) {
        case SvebyGeneration::NormalYear:
            return Strings(12201).arg(identity.SVEBY16_SiteName);  // SVEBY NORMAL YEAR
        case SvebyGeneration::TestYear2015:
            return Strings(12202).arg(identity.SVEBY16_SiteName);  // SVEBY TEST YEAR 2015
        case SvebyGeneration::TestYear2016:
            return Strings(12203).arg(identity.SVEBY16_SiteName);  // SVEBY TEST YEAR 2016
        case SvebyGeneration::SpecialSite: break;
    }
    return identity.SVEBY16_SiteName;
}

}  // namespace

bool ClimatID_Class::SameClimate(const ClimateClass& climate) {
    const ClimateIdentity& identity = climate.identity;
    if (!first_) {
        first_ = identity;
        firstFileName_ = climate.FileName;
    }
    if (const QString name = listedName(climate); !names_.contains(name)) names_ << name;
    if (!identity.isSveby()) return !first_->isSveby() && climate.FileName == firstFileName_;
    // The standard site number has no part in a Sveby climate.
    return identity.SVEBY16 == first_->SVEBY16 && identity.SVEBY16_Generation == first_->SVEBY16_Generation;
}

QString ClimatID_Class::ClimateID_Text() const {
    return names_.mid(0, 3).join(' ' + Strings(12204) + ' ') + (names_.size() > 3 ? "..." : "");  // and
}
