#pragma once

#include <QString>
#include <cstdint>

#include "core/stored_flag.h"
#include "project/supply/units/fuel.h"
#include "project/supply/units/heat_pump.h"
#include "project/supply/units/solar_unit.h"
#include "project/supply/units/unit_curves.h"

// Numbers of the energy catalogue that the program itself relies on.
inline constexpr int solarCollectorHeater = 10;
inline constexpr int solarCellHeater = 14;
inline constexpr int electricityFuel = 3;
inline constexpr int districtHeatingFuel = 1;
inline constexpr int noFuelSort = -1;

/// How a unit is calculated. Any other stored value gives no heat.
enum class UnitKind : std::int16_t { Plain = 0, Boiler = 1, HeatPump = 2, Solar = 3 };

/// How a unit's power is described to the user.
enum class ProductionType : std::int16_t { NotChosen = 0, Unlimited = 1, LimitedPower = 2, Solar = 3 };

/// Which consumers share a circuit. Any other stored value lets a heat pump heat them separately.
enum class WorkMode : std::int16_t {
    Off = 0,
    Separately = 1,
    RadiatorsWithVentilation = 12,
    AllTogether = 123,
};

/// What a heat pump's LimitedPower is.
enum class PowerRating : std::int16_t { Compressor = 0, HeatAtCop = 1 };

using PriorityLevels = Range<1, 3>;

/// Values of a unit that files hold and nothing else uses.
struct RetainedUnitFields {
    /// A range of values chosen from one of the catalogue's sets.
    struct Selection {
        std::int16_t first = 0;            ///< first slot
        std::int16_t last = 0;             ///< last slot
        std::int16_t count = 0;            ///< the last of `data` that is stored
        Array<float, Range<-3, 50>> data;  ///< the values
        std::int16_t chosen = 0;           ///< one of them
        bool operator==(const Selection&) const = default;
    };

    Selection options;                ///< from the option set
    Selection cop;                    ///< from the COP set
    Selection systemTemperatures;     ///< from the system-temperature set
    std::int16_t OptionsMenyNr = 0;   ///< number of the option set
    std::int16_t SysTempNr = 0;       ///< number of a system-temperature entry
    std::int16_t ShowAllSort = 0;     ///< flag
    std::int16_t UseEnergy = 0;       ///< flag
    std::int16_t Advance = 0;         ///< 1: the detailed options have been confirmed
    std::int16_t AckTank = 0;         ///< 1: it has an accumulator tank
    std::int16_t Heater_FuelNr = 0;   ///< a fuel number
    std::int16_t TestFlag = 0;        ///< flag
    std::int16_t UseOwnHeater = 0;    ///< 1: the user has named the heater
    std::int16_t UseOwnSort = 0;      ///< 1: the user has named the unit of quantity
    std::int16_t Complexity = 1;      ///< level of detail
    std::int16_t SolarModes = 0;      ///< mode of a collector
    float SolarVariation = 0;         ///< of a collector
    float SolarOutTempLowLimit = 0;   ///< °C
    float AcumulatedEnergyLimit = 0;  ///< kWh
    bool operator==(const RetainedUnitFields&) const = default;
};

/// One source of heat: a boiler, district heating, a heat pump or solar collectors; or a field of solar
/// cells. It carries all that the calculation needs of the energy catalogue. Make one with standardUnit.
struct PrimärEnergiUnits {
    QString Name;                    ///< as the user sees it
    QString DispName;                ///< another name
    StoredFlag UseDispName = false;  ///< show DispName in place of Name
    std::int16_t ID = 0;             ///< identifies it in a unit file
    StoredFlag Use = true;           ///< false: passed over by the calculation

    std::int16_t Heater_Nr = 0;  ///< heater type, by its number in the catalogue
    // The rated circuit temperatures of a COP table and a run's COPs are the run's, never the unit's.
    UnitKind Heater_TypeNr = UnitKind::Boiler;          ///< how it is calculated
    ProductionType TypeNr = ProductionType::Unlimited;  ///< how its power is described
    std::int16_t COPMenyNr = 0;                         ///< COP set, by its number in the catalogue
    std::int16_t SysTempMenyNr = 0;                     ///< system-temperature set, likewise

    // What the heater type is able to serve. Not stored: see restoreFromCatalogue.
    bool DoRad = true;    ///< radiators
    bool DoVent = true;   ///< ventilation heating
    bool DoWater = true;  ///< hot water
    bool DoEl = false;    ///< electricity

    WorkMode Connect = WorkMode::RadiatorsWithVentilation;  ///< which consumers share a circuit
    /// The consumers that are served at each level, level 1 first.
    Array<StoredFlag, PriorityLevels, HeatConsumers> Prior{true, true, true};
    PerConsumer<StoredFlag> DayAcc{false, false, true};  ///< a tank evens out a heat pump's load over the day

    float Efficiency = 0;                                    ///< heat per bought energy; 1 for a heat pump
    StoredSwitch Limited = false;                            ///< LimitedPower applies: at 1 only
    float LimitedPower = 0;                                  ///< highest power, kW
    PowerRating LimitedPowerType = PowerRating::Compressor;  ///< what LimitedPower is for a heat pump
    float LimitedPowerTypeData = 0;                          ///< the COP of PowerRating::HeatAtCop
    float OutdoorTempMin = 99;  ///< a heat pump or collector runs from this outdoor temperature, °C
    float OutdoorTempMax = 0;   ///< a heat pump runs up to this outdoor temperature, °C

    std::int16_t FuelNr = 0;        ///< fuel, by its number in the catalogue
    std::int16_t FuelsMenyNr = 0;   ///< 0: it buys no fuel
    std::int16_t SortNr = 0;        ///< the fuel's unit of quantity, by its number in the catalogue
    QString sort = "kWh";           ///< that unit's name
    float Energy = 9960;            ///< energy content, kWh per `sort`
    float FuelCO2 = 0;              ///< kg per kWh bought
    bool lacksFuelCO2 = false;      ///< read from a file too old to hold FuelCO2; see restoreFromCatalogue
    StoredFlag UseOwnFuel = false;  ///< the user has entered the fuel's data
    PriceAdvanced Price;            ///< the price that the calculation uses
    /// The fuel's names.
    PrimEnergyDataFuel Fuel = [] {
        PrimEnergyDataFuel fuel;
        fuel.Name = fuel.NameShort = "Värme";
        fuel.PriceA.Value = 1;
        return fuel;
    }();

    float CapitalCost = 0;  ///< investment, kr
    float LifeTime = 0;     ///< economic life, years

    HeatPumpData heatPump;        ///< for UnitKind::HeatPump
    SolarPanelData solar;         ///< for UnitKind::Solar
    SolarCellUse solarCellUse;    ///< for solar cells
    UnitCurves curves;            ///< tables of power and efficiency
    RetainedUnitFields retained;  ///< only stored

    bool isSolarCells() const { return Heater_Nr == solarCellHeater; }
    bool isSolarCollector() const { return Heater_Nr == solarCollectorHeater; }
    bool isElectric() const { return FuelNr == electricityFuel; }
    bool canServe(HeatConsumer consumer) const;
    /// The highest electric power of a heat pump's compressor, kW; huge when it is not limited.
    float compressorPower() const;
    /// The kWh in one amount of the fuel (in `sort`); 0 for a unit that buys none. The calculation counts
    /// what a unit buys as its heat over `Efficiency` × `Energy`, so this is the one factor that turns it
    /// back into the kWh bought, whatever `sort` is called.
    float kwhPerAmount() const { return SortNr == noFuelSort ? 0 : Energy; }
    /// `bought` amounts of the fuel in kWh.
    float boughtKwh(float bought) const { return bought * kwhPerAmount(); }

    bool operator==(const PrimärEnergiUnits&) const = default;
};

/// A power, kW, that stands for no limit.
inline constexpr float unlimitedPower = 1e14f;
/// The `LimitedPower` that the editor stores for a unit without a limit, kW. Any power from
/// `unlimitedPower` up reads as none.
inline constexpr float noPowerLimit = 1e20f;
