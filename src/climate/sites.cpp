#include "climate/sites.h"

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
    for (int site = NrOfSite; site >= 1; --site)
        if (svebySite(site).name == name) return site;
    return 0;
}

int SelSiteFromLatAndLong(float latitude, float longitude) {
    // The first of the nearest sites, each site's distance worked out once.
    int nearest = SvebySites::first;
    float shortest = INFINITY;
    for (int site : svebySites) {
        const SvebySite& place = svebySite(site);
        const float distance = std::abs(place.Latitude - latitude) + std::abs(place.Longitud - longitude);
        if (site == SvebySites::first || distance < shortest) {
            nearest = site;
            shortest = distance;
        }
    }
    return nearest;
}

float geographicFactor(int site) {
    const int substitute = svebySite(site).NearPrimEnergyFaktorOrt;
    return svebySite(substitute > 0 ? substitute : site).PrimEnergyFaktor;
}

QString RemoveSwedSign(const QString& text) {
    const QStringView swedish = u"ÅÄÖåäö";
    const QStringView plain = u"AAOaao";
    QString name = text;
    for (int i = 0; i < swedish.size(); ++i) name.replace(swedish[i], plain[i]);
    name.remove(' ');
    if (name.indexOf('(') < 1) return name;
    name.remove(')');
    return name.section('(', 0, 0) + '_' + name.section('(', 1, 1);
}
