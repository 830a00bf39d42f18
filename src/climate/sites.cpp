/*
 * Answers questions about the Sveby localities from their table: the stored name for a generation,
 * the number for a name or a position, the energy factor, and names fit for files. The site number
 * is the key that ties these together.
 */
#include "climate/sites.h"

#include <algorithm>
#include <cmath>

QString svebySiteName(int site, SvebyGeneration generation) {
    const QString& name = svebySite(site).name;
    if (generation == SvebyGeneration::TestYear2015) return name + " SVEBY TESTÅR 2015";
    if (generation == SvebyGeneration::TestYear2016) return name + " SVEBY TESTÅR 2016";
    return name;
}

ClimateIdentity svebyIdentity(int site, SvebyGeneration generation) {
    return {.SVEBY16 = static_cast<std::int16_t>(site),
            .SVEBY16_Generation = generation,
            .SVEBY16_SiteName = svebySiteName(site, generation)};
}

int findSvebySite(const QString& name) {
    // Backwards, so that of two sites with one name the higher number wins.
    for (int site = NrOfSite; site >= 1; --site)
        if (svebySite(site).name == name) return site;
    return 0;
}

int SelSiteFromLatAndLong(float latitude, float longitude) {
    const auto& sites = svebySiteTable();
    // A degree of longitude weighs as much as one of latitude: 0.3 north and 0.4 east make 0.7.
    const auto distance = [&](int site) {
        return std::abs(sites(site).Latitude - latitude) + std::abs(sites(site).Longitud - longitude);
    };
    // The first of equally near sites.
    int nearest = SvebySites::first;
    float shortest = distance(nearest);
    for (int site = SvebySites::first + 1; site <= SvebySites::last; ++site)
        if (const float d = distance(site); d < shortest) {
            nearest = site;
            shortest = d;
        }
    return nearest;
}

float geographicFactor(const SvebySite& site) {
    if (site.PrimEnergyFaktor != noPrimEnergyFaktor) return site.PrimEnergyFaktor;
    // Without a factor of its own or a substitute's, the site is not adjusted.
    if (site.NearPrimEnergyFaktorOrt < 1) return 1;
    // The lookup goes one step only, so the substitute needs a factor of its own.
    return svebySite(site.NearPrimEnergyFaktorOrt).PrimEnergyFaktor;
}

float geographicFactor(int site) { return geographicFactor(svebySite(site)); }

QString RemoveSwedSign(const QString& text) {
    const QStringView swedish = u"ÅÄÖåäö";
    const QStringView plain = u"AAOaao";
    QString name = text;
    for (int i = 0; i < swedish.size(); ++i) name.replace(swedish[i], plain[i]);
    name.remove(' ');
    // No bracket (-1) and a leading one (0) both end here. "Ås (X)" is "As(X)" by now and becomes
    // "As_X".
    if (name.indexOf('(') < 1) return name;
    name.remove(')');
    return name.section('(', 0, 0) + '_' + name.section('(', 1, 1);
}
