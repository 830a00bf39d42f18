#include "climate/sites.h"

#include "climate/text_table.h"

extern const char* const siteTable;

namespace {

// The sites' table is data/climate/sites.tsv, compiled in; the climate files are made from the same table.
// Its rows stand in the order of the site numbers, which project files store: never sort it, add to its end
// only. The substitutes and stations are fixed too, so that a corrected position changes no project's
// figures. Positions: Boverket and SMHI; counties: that of the municipality (Delsbo, Edsbyn and Ljusdal are
// in Gävleborgs län). Gäddede and Norberg stand 106 and 27 km from their villages, where the station and
// substitute that they have always had are the nearest. An empty primary-energy factor is a site without one,
// whose substitute's factor stands in.
enum Column { Site, Name, Latitude, Longitude, County = 12, Zone, Factor, Substitute, Station, Count };

}  // namespace

const Array<SvebySite, SvebySites>& svebySiteTable() {
    static const auto table = [] {
        Array<SvebySite, SvebySites> sites;
        for (const TextFields& row : compiledInRows(siteTable, Count)) {
            const int site = static_cast<int>(fieldFloat(row[Site]));
            if (site < 1) continue;  // a climate of its own, not a site of the building rules
            sites(site) = {
                .name = QString::fromUtf8(row[Name]),
                .Latitude = fieldFloat(row[Latitude]),
                .Longitud = fieldFloat(row[Longitude]),
                .Lan = QString::fromUtf8(row[County]),
                .BBR = static_cast<int>(fieldFloat(row[Zone])),
                .PrimEnergyFaktor = row[Factor].empty() ? noPrimEnergyFaktor : fieldFloat(row[Factor]),
                .NearPrimEnergyFaktorOrt = static_cast<int>(fieldFloat(row[Substitute])),
                .referenceStation = static_cast<int>(fieldFloat(row[Station]))};
        }
        return sites;
    }();
    return table;
}

const SvebySite& svebySite(int site) { return svebySiteTable()(site); }

const ReferenceStation& referenceStation(int station) {
    static const Array<ReferenceStation, ReferenceStations> table{
        {38, 57404, "57404 Eskilstuna.clm", "Eskilstuna 81-10 SvebySMHI.csv"},
        {63, 57405, "57405 Göteborg.clm", "Göteborg 81-10 SvebySMHI.csv"},
        {96, 57403, "57403 Jokkmokk.clm", "Jokkmokk 81-10 SvebySMHI.csv"},
        {107, 57402, "57402 karlstad.clm", "Karlstad 81-10 SvebySMHI.csv"},
        {147, 57401, "57401 Malmo.clm", "Malmö 81-10 SvebySMHI.csv"},
        {154, 57406, "57406 Mora.clm", "Mora 81-10 SvebySMHI.csv"},
        {211, 57407, "57407 Stockholm.clm", "Stockholm 81-10 SvebySMHI.csv"},
        {220, 57408, "57408 Sundsvall.clm", "Sundsvall 81-10 SvebySMHI.csv"},
        {261, 57409, "57409 Umeå.clm", "Umeå 81-10 SvebySMHI.csv"},
        {285, 57410, "57410 Växjö.clm", "Växjö 81-10 SvebySMHI.csv"},
        {304, 57411, "57411 Östersund.clm", "Östersund 81-10 SvebySMHI.csv"},
    };
    return table(station);
}
