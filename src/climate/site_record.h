#pragma once

#include "climate/reference_climate.h"
#include "core/settings/folder_table.h"

class BinaryReader;
class Messages;
class BinaryWriter;

/// A chosen site in the oldest site numbering, with a short list of places.
struct Sites {
    struct Place {
        QString MySitesNameOldv;     ///< its name
        float MySitesLatOldv = 0;    ///< degrees north
        float MySitesLongOldv = 0;   ///< degrees east
        float MySitesMTempOldv = 0;  ///< mean temperature, °C; 0 where it is not known
        bool operator==(const Place&) const = default;
    };

    Sites();

    /// Takes on the names of the built-in site `siteNr`, and gives the name of its file. A number outside
    /// 0..5 is no built-in site: `messages` are told so, and the name is empty.
    QString klimatfilsnamn(int siteNr, Messages& messages);

    Array<Place, Range<0, 10>> places;  ///< the six built-in sites first
    float SiteNr = 2;                   ///< the site's number
    QString SiteName;                   ///< its name, in capitals for a built-in site
    QString SiteNameOld;                ///< that of the site before
    float NrOfSites = 6;                ///< how many there are to choose from
    std::int16_t SiteNrOpt = 0;         ///< the chosen option
    QString FilenameId;                 ///< what the climate file is shown as
    QString FileName;                   ///< the climate file, without its folder
    QString FilenameOId;                ///< what the file before was shown as
    QString FilenameFull;               ///< the climate file with its folder
    AdressSpec Adress;                  ///< where the record's files are
    NyClimate RefClimate;               ///< stations to compare with
};

/// The built-in site whose ".klm" file has this name or path, or 6 for any other file.
int klimatfilsnr(const QString& fileName);

void write(BinaryWriter& file, const Sites& record);
void read(BinaryReader& file, Sites& record);
void write(FieldWriter& file, const Sites& record, const QString& description);
void read(FieldReader& file, Sites& record);
