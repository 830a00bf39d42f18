/*
 * Fills, stores and looks up the record of a chosen climate site. Each format, binary and
 * labelled, has one template that lists its fields once for both reading and writing, so the two
 * directions keep the same order. The table of built-in sites supplies the record's first places,
 * the names it takes on for a chosen number and the file names that a path is matched against.
 */
#include "climate/site_record.h"

#include "climate/built_in_sites.h"
#include "core/field_filing.h"
#include "core/messages.h"

namespace {

// The order of the calls is the binary format, so a field moved or added here breaks the reading
// of stored records. FilenameOId, FilenameFull, Adress and RefClimate are not in it, and a read
// leaves them untouched.
template <class Filer>
void binaryFields(Filer& file, Filed<Filer, Sites> record) {
    for (auto& place : record.places)
        file(place.MySitesNameOldv, place.MySitesLatOldv, place.MySitesLongOldv, place.MySitesMTempOldv);
    file(record.SiteNr, record.SiteName);
    file.checkWord(std::int16_t{0});  // the type code of a value that holds nothing
    file(record.SiteNameOld, record.NrOfSites, record.SiteNrOpt, record.FileName, record.FilenameId);
}

template <class Filer>
void labelledFields(Filer& file, Filed<Filer, Sites> record, const QString& description) {
    file.spare("SITESClass:", description);
    file("SiteNr", record.SiteNr);
    file("SiteName", record.SiteName);
    file.spare("SiteNrOld");
    file("SiteNameOld", record.SiteNameOld);
    file("NrOfSites", record.NrOfSites);
    file("SiteNrOpt", record.SiteNrOpt);
    file("FilenameId", record.FilenameId);
    file("Filename", record.FileName);
    file("FilenameOId", record.FilenameOId);
    file("FilenameFull", record.FilenameFull);
    fileAdressSpec(file, "LAdress", record.Adress);
    file.spare("NyClimateClass:", "LRefClimate");
}

}  // namespace

Sites::Sites() {
    Place* next = places.begin();
    for (int siteNr : builtInSites) {
        // The table has east negative, the places east positive.
        const BuiltInSite& site = builtInSite(siteNr);
        *next++ = {site.place, site.Latitude, -site.Longitude, site.MeanTemp};
    }
    const Place further[] = {{"Gunnarn", 64.96f, 17.7f},
                             {"Karlstad", 59.37f, 13.47f},
                             {"Kiruna", 67.83f, 20.43f},
                             {"Luleå", 65.55f, 22.13f},
                             {"Norrköping", 58.58f, 16.15f}};
    // Six built-in sites and these five fill places 0..10 exactly; one more would be written past
    // the end.
    std::ranges::copy(further, next);
}

QString Sites::klimatfilsnamn(int siteNr, Messages& messages) {
    if (siteNr < 0 || siteNr > 5) {
        messages.informPlainly("Not defined nnr in Class:Sites,Function:klimatfilsnamn,Name:" +
                               QString::number(siteNr));
        return {};
    }
    // Only the two names are taken on; FileName and SiteNr stay as they were.
    const BuiltInSite& site = builtInSite(siteNr);
    SiteName = site.SiteName();
    FilenameId = site.FilenameId();
    return site.FileName.toLower();
}

int klimatfilsnr(const QString& fileName) {
    constexpr int stockholm = 3;
    constexpr int other = 6;
    const QString name = namePart(fileName).toLower();
    // A path with a folder must exist to count as a built-in site's file; a bare name is matched
    // without a look at the disk.
    if (name.size() != fileName.size() && !fileExists(fileName)) return other;
    for (int siteNr : builtInSites)
        if (name == builtInSite(siteNr).FileName.toLower()) return siteNr;
    return name == "sodertlj.klm" ? stockholm : other;
}

void write(BinaryWriter& file, const Sites& record) { binaryFields(file, record); }
void read(BinaryReader& file, Sites& record) { binaryFields(file, record); }
void write(FieldWriter& file, const Sites& record, const QString& description) {
    labelledFields(file, record, description);
}
void read(FieldReader& file, Sites& record) { labelledFields(file, record, {}); }
