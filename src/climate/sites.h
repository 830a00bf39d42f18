#pragma once

// The Swedish localities that have an hourly Sveby year. Project files store their numbers.

#include <QString>

#include "climate/climate_identity.h"
#include "core/array.h"

inline constexpr int NrOfSite = 310;
using SvebySites = Range<1, NrOfSite>;
inline constexpr SvebySites svebySites;

inline constexpr int NrOfRef = 11;
using ReferenceStations = Range<1, NrOfRef>;
inline constexpr ReferenceStations referenceStations;

/// `PrimEnergyFaktor` of a site that the building rules give no factor.
inline constexpr float noPrimEnergyFaktor = 999;

struct SvebySite {
    QString name;                     ///< the locality
    float Latitude = 0;               ///< degrees north
    float Longitud = 0;               ///< degrees east
    QString Lan;                      ///< county
    int BBR = 0;                      ///< climate zone 1..4 of the building rules
    float PrimEnergyFaktor = 1;       ///< geographic adjustment factor, or noPrimEnergyFaktor
    int NearPrimEnergyFaktorOrt = 0;  ///< the site whose factor stands in for a missing one, else 0
    int referenceStation = 1;         ///< the station 1..11 whose radiation curves the site uses
};

/// A site whose standard climate file serves the sites around it.
struct ReferenceStation {
    int site = 0;        ///< its number among the Sveby sites
    int QH5_NR = 0;      ///< number of its standard climate file
    QString QH5_Name;    ///< that file's name
    QString SVEBY_Name;  ///< name of its hourly reference file
};

/// Both throw a RangeError for a number outside the table.
const SvebySite& svebySite(int site);
const ReferenceStation& referenceStation(int station);

/// Every site, by its number.
const Array<SvebySite, SvebySites>& svebySiteTable();

/// The site's name as a project stores it: a test year adds its own ending.
QString svebySiteName(int site, SvebyGeneration generation);

/// The choice of `site` in `generation`, with its name filled in.
ClimateIdentity svebyIdentity(int site, SvebyGeneration generation = SvebyGeneration::NormalYear);

/// The number of the last site called `name`, or 0.
int findSvebySite(const QString& name);

/// The site nearest to a point (degrees north and east), by the sum of the two differences.
int SelSiteFromLatAndLong(float latitude, float longitude);

/// The site's geographic adjustment factor; where it has none, its substitute's, and 1 without a substitute.
float geographicFactor(const SvebySite& site);
float geographicFactor(int site);

/// A name as it appears in file names: without blanks, dots and rings, and "a (b)" as "a_b".
QString RemoveSwedSign(const QString& text);
