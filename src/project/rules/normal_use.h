#pragma once

#include <QString>
#include <cstdint>

#include "core/indices.h"

enum class NormalUseType : std::int16_t { None = 0, House, Flats, Office, Preschool, School, University };

/// The normal use that holds for all of a building.
struct NormalUseOfBuilding {
    int AntalRumsTyper = 0;                            ///< number of user parts
    float TurnOff_Winter = 0;                          ///< closed, weeks
    float TurnOff_Summer = 0;                          ///< closed, weeks
    float Innetemperatur_Tid = 24;                     ///< at the operating temperature, h a day
    bool kyla = false;                                 ///< it has comfort cooling
    float BörtemperaturKyla = 0;                       ///< cooling set-point, °C
    float Luftflöde_DriftTid = 0;                      ///< ventilation, h a day
    float Luftflöde_ForceringsTid = 0;                 ///< forced ventilation, h a day
    float Solavskärmning = 0;                          ///< share of the sun that passes all shading
    bool Solavskärmning_Aktivt = false;                ///< the users work the shading
    float Solavskärmning_Fast = 0;                     ///< share that passes the fixed shading
    float Solavskärmning_Rörlig = 0;                   ///< share that passes the movable shading
    float Tappvarmvatten_Energi = 0;                   ///< hot water, kWh/m² and year
    float Verksamhetssenergi_Belysning_Drifttid = 0;   ///< lighting, h a day
    float Verksamhetssenergi_Utrustning_Drifttid = 0;  ///< equipment, h a day
    float Verksamhetssenergi_AndelTillVärme = 0;  ///< share of the activity energy that heats the building
    bool AntalPersonerTotalt = false;             ///< persons are counted by flat, not by floor area
    float PersonNärvaro = 0;                      ///< presence, h a day
    bool PersonNärvaro_HelgUppdelning = false;    ///< weekends differ
    float PersonNärvaro_Helg = 0;                 ///< presence at weekends, h a day
    float Vädringspåslag = 0;                     ///< addition for airing, kWh/m² and year
};

/// The normal use of one user part of a building, such as a school's kitchen.
struct NormalUseOfPart {
    float Innetemperatur = 0;                 ///< in operation, °C
    float Innetemperatur_EjDrift = 0;         ///< out of operation, °C
    float Luftflöde = 0;                      ///< l/s·m²
    float Luftflöde_Forcering = 0;            ///< forced flow, l/s·m²
    float Verksamhetssenergi = 0;             ///< household or activity energy, kWh/m² and year
    float Verksamhetssenergi_Belysning = 0;   ///< lighting, W/m²
    float Verksamhetssenergi_Utrustning = 0;  ///< equipment, W/m²
    float AntalPersoner = 0;                  ///< persons per m²; 0 in dwellings
    float PersonVärmePerPerson = 0;           ///< W
    bool Luftflöde_Forcering_Finns = false;   ///< the flow can be forced
};

/// The input that BEN prescribes for a building in normal use. Project files do not hold it.
struct BEN_Class {
    static constexpr char BEN_Version[] = "1.0";
    /// Hot water of each month over that of the mean month.
    static constexpr PerMonth<float> HW_MonthValue{1.14f, 1.17f, 1.14f, 1.10f, 0.90f, 0.85f,
                                                   0.70f, 0.75f, 0.95f, 1.10f, 1.14f, 1.16f};
    /// Hot water by building type, kWh/m² and year: none, small houses, blocks of flats, offices.
    static constexpr Array<float, Range<0, 3>> HW_Multiplikator{0, 20, 25, 0};

    NormalUseType ByggnadsIndex = NormalUseType::None;  ///< kind of building
    Array<float, Range<1, 5>> AntalLägenheter;          ///< flats of 1, 2, 3, 4, and 5 or more rooms
    /// Floor area of each user part, %. The sum of the shares is worked out where a mean needs it, and kept
    /// nowhere: nothing reads it.
    Array<float, Range<1, 4>> AndelArea;

    bool Active() const { return ByggnadsIndex > NormalUseType::None; }
    NormalUseOfBuilding building() const;
    /// User part 1 to 4; all 0 for one that the building lacks. A building of one part answers for any.
    NormalUseOfPart part(int Brukardel) const;
    /// The parts weighted by their areas, which need not add up to 100 %.
    NormalUseOfPart mean() const;
    /// Persons. In dwellings those of a flat of `RumPerLägenhet` rooms (1 to 5), or of the whole building for
    /// 0; elsewhere persons per m² of user part `RumPerLägenhet`, or of the whole building for 0.
    float AntalPersoner(int RumPerLägenhet) const;
    /// Persons in a building of `area` m².
    float AntalPersoner_Totalt(float area) const;

    bool operator==(const BEN_Class&) const = default;
};

QString ByggnadstypsNamn(NormalUseType type);
/// "OdefDel:" with the type and the part, for a part that has no name of its own.
QString BrukarAreadelsNamn(NormalUseType type, int Areadel);
