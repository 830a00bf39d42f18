#pragma once

// Hot water by the normalised user input of the building rules: the building type, the design-power chain of
// the hot-water record, the yearly energy in one of four ways, its spread over the day, the week and the
// year, and the help to get a year from one month.

#include "project/envelope/building.h"
#include "project/loads/hot_water/hot_water_input.h"

struct Project;

/// The building types of this input, and their standard energies.
enum class BenBuilding : std::int16_t { SmallHouse = 0, BlockOfFlats = 1, Office = 2, Other = 3 };
/// Which link of the design-power chain is typed; the links after it follow.
enum class ChainInput : std::int16_t { Area = 0, Flats, NormFlow, ProbableFlow, Power, SpecificPower };
/// How the yearly energy is given.
enum class EnergyInput : std::int16_t { Volume = 0, YearEnergy, SpecificEnergy, Standard };
/// How the hot water spreads over the year.
enum class YearSpread : std::int16_t { Even = 0, TypicalEnergy, ConstantFlow, TypicalFlow };

/// The one place where this input's building types meet the hot-water record's.
HotWaterBuilding recordBuildingOf(BenBuilding building);
BenBuilding benBuildingOf(HotWaterBuilding building, const BuildingUse& use);

/// The standard yearly energy of the building type, kWh/m²: what the rules' normal use gives.
float standardEnergy(BenBuilding building);

struct BenDraft {
    HotWaterDraft hot;
    BenBuilding building = BenBuilding::BlockOfFlats;
    ChainInput input = ChainInput::Area;
    bool areaSameAsBuilding = true;

    EnergyInput energyInput = EnergyInput::YearEnergy;
    double volume = 0;          ///< hot water, m³ a year
    double yearEnergy = 0;      ///< MWh a year
    double specificEnergy = 0;  ///< kWh/m² a year
    float losses = 0;           ///< of the circulation, on top of the use, kWh/m² a year

    float hotWaterTemp = 55;      ///< °C
    float coldSummer = 5;         ///< °C
    float coldWinter = 5;         ///< °C
    float dayShare = 41.67f;      ///< of the day's hot water, in the ten hours from 08 to 18, %
    float workdayShare = 71.43f;  ///< of the week's, on the five working days, %
    bool evenDay = false;
    bool evenWeek = false;
    YearSpread spread = YearSpread::ConstantFlow;

    int month = 8;          ///< of the month's value, 1..12
    double monthValue = 0;  ///< MWh that month
    bool standardLock = false;
    bool wholeBuilding = false;  ///< results for the whole building rather than per m²

    /// kWh in each m³ of hot water, a year's mean.
    double energyPerCubicMetre() const;
    /// Hot water over the month's cold water, relative to the year's mean (mean 1).
    PerMonth<float> relativeLift() const;
    /// The year that the month's value stands for, by the spread, MWh.
    double yearFromMonth() const;
    /// The highest mean power of a season, day type and day part, kW.
    double peakPower() const;
    /// The design power, kW.
    double power() const;
    void setPower(double kilowatts);
    /// The design power over the area of the hot water's own building, W/m².
    double specificPower() const;
    void setSpecificPower(double wattsPerSquareMetre);
};

BenDraft benDraftOf(const Project& project);
/// Everything that follows from what is typed.
void updateBen(BenDraft& draft);
/// Gives false when the building took the first method in place of the one it had, as a block of flats does.
bool setBenBuilding(BenDraft& draft, BenBuilding building);
void setStandardLock(BenDraft& draft, bool on);
void storeBen(Project& project, const BenDraft& draft);
