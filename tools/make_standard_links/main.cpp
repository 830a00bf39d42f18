// make_standard_links OUTPUT
// Writes the link file for the Swedish climates that ship with QH5.

#include <cstdio>
#include <map>

#include "climate/built_in_sites.h"
#include "climate/sites.h"
#include "core/binary_filing.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/rules/standard_links.h"

namespace {

/// The FEBY12 station in or nearest to a place.
std::int16_t passiveHouseStation(const QString& place) {
    static const std::map<QString, std::int16_t> stations{
        {"Jokkmokk", 2},  {"Umeå", 5},      {"Östersund", 6},  {"Sundsvall", 7},
        {"Mora", 9},      {"Borlänge", 10}, {"Stockholm", 12}, {"Eskilstuna", 13},
        {"Karlstad", 15}, {"Göteborg", 19}, {"Växjö", 23},     {"Malmö", 26}};
    return stations.at(place);
}

FileLink_Class linkOf(int number, const QString& fileName, const QString& place) {
    const SvebySite& site = svebySite(findSvebySite(place));
    return {.FileName = fileName,
            .OrtName = place,
            .IdNr = number,
            .FEBY_Index = passiveHouseStation(place),
            // Zones III and IV were one before BBR 22, and I and II were one in BBR 15.
            .BBR15Zon = static_cast<std::int16_t>(site.BBR <= 2 ? 1 : 2),
            .BBR19Zon = static_cast<std::int16_t>(std::min(site.BBR, 3)),
            .Latitude = site.Latitude,
            .Longitude = site.Longitud};
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw Error("Usage: make_standard_links OUTPUT");
    Swedish_Roules_Class links{
        {linkOf(37405, "37405 Göteborg.clm", "Göteborg"), linkOf(37416, "37416 Stockholm.clm", "Stockholm")}};
    for (int number : builtInSites)
        links.FileLink.push_back(linkOf(number, builtInSite(number).FileName, builtInSite(number).place));
    for (int number : referenceStations) {
        const ReferenceStation& station = referenceStation(number);
        links.FileLink.push_back(linkOf(station.QH5_NR, station.QH5_Name, svebySite(station.site).name));
    }
    BinaryWriter file;
    write(file, links);
    makeFolder(folderPart(argv[1]));
    writeFile(argv[1], file.bytes());
} catch (const Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
