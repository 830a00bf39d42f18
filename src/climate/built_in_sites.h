#pragma once

// The six sites of the oldest climate format. Their ".klm" files have no header, so the program knows them.

#include <QString>

#include "core/array.h"

using BuiltInSites = Range<0, 5>;
inline constexpr BuiltInSites builtInSites;

struct BuiltInSite {
    QString place;             ///< the town
    QString FileName;          ///< its file in the folder "klm"
    float Latitude = 0;        ///< degrees north
    float Longitude = 0;       ///< degrees, east negative as in the climate files
    float MeanTemp = 0;        ///< mean temperature of the year as the site list shows it, °C
    int descriptionText = 0;   ///< number of the text that describes the data
    QString DescriptionSmall;  ///< period of the data

    QString SiteName() const { return place.toUpper(); }
    QString FileIdText() const { return place + " version 2000"; }
    QString FilenameId() const { return "(version 2000) " + place; }
};

/// Throws a RangeError for a number outside 0..5.
const BuiltInSite& builtInSite(int siteNr);

/// The site number that a climate file's name stands for: the digits that begin a ".clm" name (0 without
/// any, blanks before them skipped), or the built-in site whose name it holds; otherwise -1. The name is
/// left as it is: a caller that goes on to open the file needs it as it stands on disk.
int CheckSiteNr(const QString& fileName);

/// What to call the climate `siteNr`, whose file is `fileName`: "Stockholm" for "37416 Stockholm.clm". The
/// name is always given: the quick start's list of climates, the one caller, names each file as it lists the
/// climate folder, so nothing here looks for a file of the number in that folder.
QString CheckFilenameId(int siteNr, const QString& fileName);
