#pragma once

// The sites of the numbered climate files, for the user to choose among.

#include <QList>
#include <QStringList>

#include "climate/climate_folders.h"

struct SiteEntry {
    int SiteNr = 0;       ///< 0..5 a built-in site, otherwise the number of a ".clm" file
    QString FileId;       ///< the file's id text, or the name of a built-in site's file
    QString ListName;     ///< in the list
    QString Description;  ///< where the data come from, in the chosen language if there is a translation
    float Latitude = 0;   ///< degrees north
    float Longitude = 0;  ///< degrees, east negative as in the climate files
    float MeanTemp = 0;   ///< of the year, °C

    bool isBuiltIn() const;
};

struct SiteList {
    QList<SiteEntry> sites;  ///< the built-in sites first; of files with one number, the one that is loaded
    QStringList problems;    ///< one text for each file that was passed over
};

SiteList FillSiteList(const ClimateFolders& folders);
