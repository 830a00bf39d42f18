/*
 * Keeps the climates it has loaded in one list behind a lock and searches it by identity before
 * loading from the shipped folder. Asking by name and asking by site number both end in that
 * search.
 */
#include <list>
#include <mutex>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "support/climates/climates.h"

namespace {

const ClimateClass& loadOnce(const ClimateIdentity& identity) {
    static std::mutex mutex;
    // A list never moves its elements, so references given out earlier hold while others are
    // added.
    static std::list<ClimateClass> loaded;
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find(loaded, identity, &ClimateClass::identity);
    return found != loaded.end() ? *found
                                 : loaded.emplace_back(LoadClimate(identity, {shippedClimateFolder()}));
}

}  // namespace

const ClimateClass& shippedClimate(const QString& name) {
    return loadOnce(svebyIdentity(findSvebySite(name)));
}

const ClimateClass& shippedClimate(int siteNr) { return loadOnce({.Kl_SiteNr = siteNr}); }
