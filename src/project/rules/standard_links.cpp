/*
 * Holds the links from climate sites to their stations and zones, with the names and energy limits
 * of the older rule sets. A limit is chosen by rule set and worked out from zone, building type,
 * heating, area and air flow; `noLimit` is the answer where none applies. The links are loaded
 * from and saved to a file of their own, in which a typed count is followed by links numbered from
 * 1. A failed load ends in a message and an empty record rather than an error for the caller.
 */
#include "project/rules/standard_links.h"

#include "core/binary_filing.h"
#include "core/messages.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/rules/legacy_rules.h"

namespace {

/// The number of links is stored behind a code for its type.
enum class CountType : std::int16_t { Int16 = 2, Int32, Float, Double };

/// Site numbers from here on stand for no site.
constexpr std::int32_t noSite = 999'999;

// The code read first decides how many bytes the count takes: 2 is an Int16, 3 an Int32, 4 a Float
// and 5 a Double. All are returned as double, so the caller checks one type; any other code makes
// the read fail.
double readCount(BinaryReader& file) {
    switch (file.next<CountType>()) {
        case CountType::Int16: return file.next<std::int16_t>();
        case CountType::Int32: return file.next<std::int32_t>();
        case CountType::Float: return file.next<float>();
        case CountType::Double: return file.next<double>();
    }
    file.fail("the number of links is not a number");
}

}  // namespace

const FileLink_Class* Swedish_Roules_Class::find(std::int32_t siteNr) const {
    const auto link = std::ranges::find(FileLink, siteNr, &FileLink_Class::IdNr);
    // A number of 999999 or more gives null even if a link carries it. The pointer goes into
    // `FileLink` and is valid only until that vector changes.
    return link == FileLink.end() || siteNr >= noSite ? nullptr : &*link;
}

int Swedish_Roules_Class::GetIndex(std::int32_t siteNr) const {
    const FileLink_Class* link = find(siteNr);
    // The distance from the start of the vector, plus 1: the first link gives 1.
    return link ? static_cast<int>(link - FileLink.data()) + 1 : -1;
}

QString Swedish_Roules_Class::RouleName(int i) const {
    switch (i) {
        case 0: return "SVERIGE BBR 15";
        case 1: return "SVERIGE BBR 16 (2010)";
        case 2: return "SVERIGE BBR 19 (2012)";
        case 3: return "SVERIGE BBR 20 (2013)";
        // The extra text goes inside the bracket, directly after the year, so it must bring its
        // own leading blank if one is wanted.
        case 4: return "SVERIGE BBR 21 (2014" + PreliminärText + ")";
        case 5: return "ESTLAND";
        case 6: return "PassivhusFEBY12";
        case 7: return "Nollenergihus FEBY12";
        case 8: return "Minienergihus FEBY12";
    }
    return "nr" + QString::number(i) + " är icke implementerat!";
}

// The carriage return parts the two lines; names without one stay on a single line, and unknown
// numbers get the long form's text.
QString Swedish_Roules_Class::RouleNameShort(int i) const {
    switch (i) {
        case 0: return "BBR 15";
        case 1: return "BBR 16";
        case 2: return "BBR 19\r(2012)";
        case 3: return "BBR 20\r(2013)";
        case 4: return "BBR 21\r(2014)";
        case 5: return "ESTLAND";
        case 6: return "Passivhus\rFEBY12";
        case 7: return "Nollenergi\rFEBY12";
        case 8: return "Minienergi\rFEBY12";
    }
    return RouleName(i);
}

// Use this rather than setting `ElectricHeat_` directly, so that the factor for the cooling
// machines follows.
void Swedish_Roules_Class::setElectricHeat(bool electric) {
    ElectricHeat_ = electric;
    CountUppOfCoolMashine = ElectricHeat_ ? 1 : 3;
}

void Swedish_Roules_Class::setBuildingType(std::int16_t type) {
    BuildingType_ = type;
    // The factor depends on the heating alone; the building type doesn't change it.
    CountUppOfCoolMashine = ElectricHeat_ ? 1 : 3;
}

double Swedish_Roules_Class::MaxAloud_Energy(int& i) const {
    // Writes the chosen rule set back to the caller's variable, so a caller that passes -1 must
    // set it again before asking anew.
    if (i == -1) i = RouleIndex_;
    switch (i) {
        case 0: return MaxEnergy_BBR15(SiteIndex_, BuildingType_);
        case 1: return MaxEnergy_BBR16(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
        // Rule sets 2, 3 and 4, that is BBR 19, 20 and 21, share one set of limits. The sets from
        // 5 on have no limit here.
        case 2:
        case 3:
        case 4: return MaxEnergy_BBR19(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
    }
    return noLimit;
}

double Swedish_Roules_Class::MaxEnergy_BBR15(int zone, int /*type*/) const {
    // BBR 15 told the zones apart by heating only, not by the kind of building.
    if (zone == 0) return ElectricHeat_ ? 75 : 110;
    if (zone == 1) return ElectricHeat_ ? 95 : 130;
    return noLimit;
}

namespace {

/// The limits of BBR 16 and 19 differ only in the base of a building not heated by electricity.
double olderLimit(int zone, int type, bool electric, double area, double airFlow, double otherBase) {
    // Also keeps the `at` calls below within their three entries.
    if (zone < 0 || zone > 2 || type < 0 || type > 1) return Swedish_Roules_Class::noLimit;
    // Without electric heating the limit is the base alone; area and air flow don't count.
    if (!electric) return otherBase;
    const auto z = static_cast<std::size_t>(zone);
    double limit = std::array{55.0, 75.0, 95.0}.at(z);
    // Zone 0, type 0, 200 m² and 0.5 l/s·m² give 55 + 0.025 * 70 = 56.75, and the air flow adds
    // 0.022 * 0.15 * 200 = 0.66, in all 57.41. The area addition counts only the part above 130
    // m², the air flow addition the whole area.
    if (area > 130) limit += std::array{0.025, 0.03, 0.035}.at(z) * (area - 130);
    if (type == 0 && airFlow > 0.35) limit += std::array{0.022, 0.026, 0.03}.at(z) * (airFlow - 0.35) * area;
    return limit;
}

/// The base of type `type`, zone `zone`, or 0 outside the table (where the limit is none anyway).
double baseOf(int zone, int type, std::array<double, 3> dwelling, std::array<double, 3> premises) {
    // The base is worked out before olderLimit tests the zone, so without this line a bad zone
    // would throw in `at` instead of giving `noLimit`.
    if (zone < 0 || zone > 2) return 0;
    return (type == 1 ? dwelling : premises).at(static_cast<std::size_t>(zone));
}

}  // namespace

double Swedish_Roules_Class::MaxEnergy_BBR16(int zone, int type, bool electric, double area, double airFlow) {
    // The dwelling row comes first and the premises row second, each from zone 0 to 2.
    return olderLimit(zone, type, electric, area, airFlow,
                      baseOf(zone, type, {110, 130, 150}, {100, 120, 140}));
}

double Swedish_Roules_Class::MaxEnergy_BBR19(int zone, int type, bool electric, double area, double airFlow) {
    // Each base is 20 below that of BBR 16; electrically heated buildings get the same limit in
    // both.
    return olderLimit(zone, type, electric, area, airFlow,
                      baseOf(zone, type, {90, 110, 130}, {80, 100, 120}));
}

double Swedish_Roules_Class::MaxVFT_FEB12(int zone) { return zone >= 0 && zone <= 2 ? 0 : noLimit; }

double Swedish_Roules_Class::MaxEnergy_Passivhus_FEB12(int zone, int /*type*/, bool /*electric*/) {
    return MaxVFT_FEB12(zone);
}

double Swedish_Roules_Class::MaxEnergyAdj_Passivhus_FEB12(int zone) { return MaxVFT_FEB12(zone); }

bool Swedish_Roules_Class::FEBY12_Passivhus(int zone) const {
    // The criteria were never settled: the building's figures are taken as the limits themselves, and a
    // figure passes only below its limit, so no building passes yet.
    const auto below = [](double figure, double limit) { return figure < limit; };
    const double power = MaxVFT_FEB12(zone);
    const double energy = MaxEnergy_Passivhus_FEB12(zone, BuildingType_, ElectricHeat_);
    const double adjusted = MaxEnergyAdj_Passivhus_FEB12(zone);
    // The adjusted limit is tested only with `DifferentalSystem` set; otherwise that part counts
    // as met.
    return below(power, power) && below(energy, energy) && (!DifferentalSystem || below(adjusted, adjusted));
}

bool Swedish_Roules_Class::FEBY12_Nollenergihus(int zone) const {
    return Bought_Energy() < 0 && FEBY12_Passivhus(zone);
}

void Swedish_Roules_Class::Set_from_old(const LegacyRules& legacy, float Bv_Totalyta) {
    const LegacyRuleValues& values = legacy.BBRMinne;
    // Goes through the setter so that the cooling factor is updated too. The building type below
    // can be set directly, as the factor doesn't depend on it.
    setElectricHeat(values.electricHeating);
    BuildingType_ = legacy.BBR_Text.buildingCode;
    SiteIndex_ = legacy.BBR_Text.zone;
    // Percent become shares of 1: 40 gives 0.4.
    LightPart = values.lightingShare / 100.0;
    AuxPart_ = values.machineShare / 100.0;
    AreaATemp = Bv_Totalyta;
    OutdoorAirFlow_ = values.ownMeanAirFlow;
    RouleIndex_ = static_cast<std::int16_t>(values.version);
    OperationTime = 0;
    InstalledElecticalHeat_ = values.installedElectricPower;
}

// Always files the count as an Int16 behind its code, one of the four forms that readCount
// accepts. The links are numbered from 1 as they are written, and reading relies on that sequence.
void write(BinaryWriter& file, const Swedish_Roules_Class& links) {
    file(CountType::Int16);
    file.bounded(static_cast<std::int16_t>(links.FileLink.size()), 0, links.maxLinks, "number of links");
    std::int16_t number = 0;
    for (const FileLink_Class& link : links.FileLink) link.StoreFile(file, ++number);
    file(links.BBR_Ask);
}

void read(BinaryReader& file, Swedish_Roules_Class& links) {
    const double count = readCount(file);
    // Checked before the vector is sized, so a damaged count can't ask for a huge allocation.
    if (count < 0 || count > links.maxLinks) file.fail("impossible number of links");
    links.FileLink.assign(static_cast<std::size_t>(roundToInt(count)), {});
    // Reading stops at a link that is not the next one; those before it stand. The link read in part is none.
    for (std::size_t index = 0; index < links.FileLink.size(); ++index) {
        // If the third link doesn't answer with 3, the list is cut to two links and `BBR_Ask`
        // keeps the value it had, because the place in the file is no longer known.
        if (links.FileLink[index].LoadFile(file) != static_cast<std::int16_t>(index + 1)) {
            links.FileLink.resize(index);
            return;
        }
    }
    file(links.BBR_Ask);
}

void StoredLinkFile(const Swedish_Roules_Class& links, QString& path, Messages& messages) {
    if (path.isEmpty()) path = userFolder() + '/' + standardLinkFile;
    messages.inform("Filen lagras i mapp " + path);
    // Written whole through a save file, so no tail of a longer file before it is left behind.
    BinaryWriter file;
    // The block is built in memory first, so the file on disk is touched only once every link has
    // been written.
    write(file, links);
    writeFile(path, file.bytes());
}

Swedish_Roules_Class LoadLinkFile(const ClimateFolders& folders, Messages& messages) {
    // The user's folder is put in front of the climate folders, so that a link file of the user's
    // own comes first.
    const QString path = findClimateFile(ClimateFolders{userFolder()} + folders, standardLinkFile);
    if (path.isEmpty()) {
        messages.inform(Strings(19055));  // Cannot find the climate link file!
        return {};
    }
    try {
        BinaryReader file(readFile(path));
        Swedish_Roules_Class links;
        read(file, links);
        return links;
    } catch (const Error& error) {
        // Errors from opening the file and from reading its content both end here. Links already
        // read are dropped with the local record, so the caller gets a complete list or an empty
        // one, apart from a list cut short at a misnumbered link.
        messages.warn(path + ": " + error.message());
        return {};
    }
}
