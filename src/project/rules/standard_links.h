#pragma once

#include <vector>

#include "climate/climate_folders.h"
#include "core/array.h"
#include "project/rules/file_link.h"

class Messages;
struct LegacyRules;

inline constexpr char standardLinkFile[] = "Standard_Link.prn";

/// The Swedish rule sets: their names, the energy limits of the older ones, and the links from climate files
/// to their passive-house stations and building-rule zones. The passive-house checks look up a site's links.
struct Swedish_Roules_Class {
    static constexpr int maxLinks = 255;
    /// What a limit of a rule set or zone that has none gives.
    static constexpr double noLimit = -999;

    std::vector<FileLink_Class> FileLink;  ///< at most `maxLinks`
    std::int16_t BBR_Ask = 0;              ///< only stored

    QString PreliminärText;  ///< put into the name of BBR 21
    double Bought_Energy_ = 0, Bought_El = 0, Deliverd_El = 0, Bought_Aux = 0, Deliverd__Aux = 0;
    double Bought_DistrictHeat = 0, Deliverd_DistrictHeat = 0, Bought_DistrictCool = 0,
           Deliverd_DistrictCool = 0;  ///< bought and delivered energy per carrier, carried only
    bool DifferentalSystem = false;    ///< the passive-house check also tests the adjusted limit
    double OperationTime = 0;
    double OutdoorAirFlow_ = 0;  ///< l/s·m², for the limits of BBR 16 and 19
    bool ElectricHeat_ = false;
    double CountUppOfCoolMashine =
        3;  ///< the cooling machines' electricity counts 1 time if heated by electricity
    std::int16_t BuildingType_ = 0;  ///< 0 premises, 1 dwelling
    double LightPart = 0;            ///< share of the lighting electricity that counts, 0..1
    double AuxPart_ = 0;             ///< the same of the equipment
    double AreaATemp = 0;            ///< heated floor area, m²
    std::int16_t SiteIndex_ = 0;     ///< climate zone from 0
    std::int16_t RouleIndex_ = 0;    ///< the chosen rule set
    std::int16_t RouleNrOf = 8;
    double InstalledElecticalHeat_ = 0;  ///< for heating, kW
    /// Which diagrams the rule sets show: (k, 1) 3, 4, 5, 7 and (k, 2) 0.
    Array<std::int16_t, Range<0, 3>, Range<1, 2>> ViewedDiagram{3, 0, 4, 0, 5, 0, 7, 0};

    /// The first link of the climate with this site number, or null.
    const FileLink_Class* find(std::int32_t siteNr) const;
    /// The place 1.. of that link, or -1.
    int GetIndex(std::int32_t siteNr) const;

    /// The name of rule set `i`, "SVERIGE BBR 19 (2012)"; the short one has two lines.
    QString RouleName(int i) const;
    QString RouleNameShort(int i) const;

    bool ElectricHeat() const { return ElectricHeat_; }
    void setElectricHeat(bool electric);
    std::int16_t BuildingType() const { return BuildingType_; }
    void setBuildingType(std::int16_t type);

    /// The energy limit of rule set `i`, kWh/m²; -1 is the chosen one, and `i` then tells which that is.
    double MaxAloud_Energy(int& i) const;
    double MaxEnergy_BBR15(int zone, int type) const;
    static double MaxEnergy_BBR16(int zone, int type, bool electric, double area, double airFlow);
    static double MaxEnergy_BBR19(int zone, int type, bool electric, double area, double airFlow);

    /// The passive-house criteria have no settled figures: 0 in the zones 0..2, else `noLimit`.
    static double MaxVFT_FEB12(int zone);
    static double MaxEnergy_Passivhus_FEB12(int zone, int type, bool electric);
    static double MaxEnergyAdj_Passivhus_FEB12(int zone);
    static double Bought_Energy() { return 0; }
    /// Each limit compared with itself, so no building passes.
    bool FEBY12_Passivhus(int zone) const;
    bool FEBY12_Nollenergihus(int zone) const;

    /// Takes the choices of the older rule report and the heated floor area, m².
    void Set_from_old(const LegacyRules& legacy, float Bv_Totalyta);

    bool operator==(const Swedish_Roules_Class&) const = default;
};

void write(BinaryWriter& file, const Swedish_Roules_Class& links);
void read(BinaryReader& file, Swedish_Roules_Class& links);

/// The link file of the user's own folder, or else of the climate folders. One that is missing or damaged
/// gives a warning and no links.
Swedish_Roules_Class LoadLinkFile(const ClimateFolders& folders, Messages& messages);

/// Writes the links to `path`, which if empty becomes the file of the user's own folder, and tells where.
void StoredLinkFile(const Swedish_Roules_Class& links, QString& path, Messages& messages);
