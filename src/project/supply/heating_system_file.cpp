// The binary blocks of the heating system and its units. They also have places for the working values of the
// last calculation, which are written as 0 and passed over when read.

#include <QScopeGuard>

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "project/supply/heating_system.h"
#include "project/supply/units/key_values.h"

namespace {

constexpr int firstWithSolarCellUse = 201606;

/// The version whose tariffs and solar-cell settings a block holds. In a project file it is the file's own.
struct Layout {
    int extrasVersion;
    /// The heat-plant editor's record of one unit: three whole numbers 1, 2, 3 before the day-part flags, and
    /// of the later additions only the horizon, CO2, source limit and extended COPs.
    bool heatPlantRecord = false;
};

Layout separateFileLayout(const BinaryReader& file) {
    return {file.version() >= 201602 ? std::max(file.version(), firstWithSolarCellUse) : file.version()};
}

template <class Block>
void priced(BinaryWriter& file, const Block& block, Layout) {
    write(file, block);
}

template <class Block>
void priced(BinaryReader& file, Block& block, Layout layout) {
    const auto restore = qScopeGuard([&file, version = file.version()] { file.setVersion(version); });
    file.setVersion(layout.extrasVersion);
    read(file, block);
}

template <class Filer>
void workingValues(Filer& file, int count) {
    file.template spare<float>(count);
}

template <class Filer, class Table>
void slice(Filer& file, Table& table, int first, int last) {
    for (int i = first; i <= last; ++i) file(table(i));
}

template <class Filer>
void temperatureFields(Filer& file, Filed<Filer, PrimärEnergiUnits> unit) {
    auto& pump = unit.heatPump;
    file(pump.BrineLowLimit, pump.BrineHighLimit, pump.HeatCircLowLimit, pump.HeatCircHighLimit,
         pump.BrineLow, pump.BrineHigh, pump.HeatCircLow, pump.HeatCircHigh, pump.COPBrineHighHeatCircHigh,
         pump.COPBrineLowHeatCircHigh, pump.COPBrineHighHeatCircLow, pump.COPBrineLowHeatCircLow);
    workingValues(file, 1);  // brine temperature
    file(unit.OutdoorTempMin, unit.OutdoorTempMax, pump.OutdoorTempLow, pump.OutdoorTempHigh);
    workingValues(file, 3);  // heat-carrier temperatures
    file(pump.SysTempHeatCircLow, pump.SysTempHeatCircHigh, pump.SysTempBrineHigh, pump.SysTempBrineLow);
    workingValues(file, 3 + 6 + 2);  // COPs
}

template <class Filer>
void selectionFields(Filer& file, Filed<Filer, RetainedUnitFields::Selection> selection) {
    file(selection.first, selection.last);
    // Here and below, a count under its lowest is found only in a damaged file, and is refused as one.
    file.bounded(selection.count, -4, 50, "catalogue values");
    slice(file, selection.data, -3, selection.count);
    file(selection.chosen);
}

template <class Filer>
void catalogueFields(Filer& file, Filed<Filer, PrimärEnergiUnits> unit) {
    auto& retained = unit.retained;
    file(unit.FuelsMenyNr, unit.FuelNr, unit.SortNr, unit.sort, retained.OptionsMenyNr);
    selectionFields(file, retained.options);
    file(unit.COPMenyNr);
    selectionFields(file, retained.cop);
    file(unit.SysTempMenyNr, retained.SysTempNr);
    selectionFields(file, retained.systemTemperatures);
    file(retained.ShowAllSort, retained.UseEnergy);
}

template <class Filer>
void powerAndCostFields(Filer& file, Filed<Filer, PrimärEnergiUnits> unit, Layout layout) {
    file(unit.Energy, unit.retained.Advance, unit.Efficiency, unit.retained.AckTank);
    fileFlags(file, unit.Limited);
    file(unit.LimitedPower);
    workingValues(file, 1);  // compressor power
    file(unit.LimitedPowerType, unit.LimitedPowerTypeData, unit.CapitalCost, unit.LifeTime);
    priced(file, unit.Price, layout);
}

template <class Filer>
void solarFields(Filer& file, Filed<Filer, PrimärEnergiUnits> unit) {
    auto& solar = unit.solar;
    file(solar.SolarEfficiencyDiffuse, solar.SolarEfficiencyDirect, solar.SolarMediaTemp, solar.SolarUValue,
         solar.SolarMediaMass, solar.SolarOptimation, solar.SolarArea, solar.SolarDirection,
         solar.SolarInClin, unit.retained.SolarVariation, unit.retained.SolarModes,
         unit.retained.SolarOutTempLowLimit);
}

template <class Filer>
void useFields(Filer& file, Filed<Filer, PrimärEnergiUnits> unit) {
    file(unit.retained.UseOwnHeater);
    fileFlags(file, unit.UseOwnFuel);
    file(unit.retained.UseOwnSort);
    fileFlags(file, unit.Use, unit.UseDispName);
    file(unit.DispName, unit.retained.Complexity);
    for (HeatConsumer consumer : heatConsumers)
        for (int level : PriorityLevels{}) fileFlags(file, unit.Prior(level, consumer));
}

template <class Filer>
void curveFields(Filer& file, Filed<Filer, UnitCurves> curves) {
    const auto points = [&file](auto& count, auto& table, auto&... extended) {
        file.bounded(count, 0, 255, "curve points");
        slice(file, table, 1, count);
        (slice(file, extended, -5, count + 5), ...);
    };
    file(curves.PowerType, curves.EffiType, curves.MaxPowerCH, curves.MaxPower, curves.MaxXPower,
         curves.MinPowerCH, curves.MinPower, curves.MaxPowerTempCH, curves.MinPowerTempCH, curves.MaxEffiCH,
         curves.MaxEffi, curves.MinEffiCH, curves.MinEffi, curves.MaxEffiTempCH, curves.MinEffiTempCH,
         curves.SPower, curves.SEffi);
    points(curves.NrOfSetPointP, curves.TempP, curves.TempPR);
    points(curves.NrOfSetPointE, curves.TempE, curves.TempER);
    points(curves.NrOfSetPointV, curves.TempV);
    points(curves.NrOfSetPointPW, curves.POwer, curves.POwerR);
    points(curves.NrOfSetPointEf, curves.Effi, curves.Effir);
    file(curves.MaxTempP, curves.MaxTempE, curves.MinTempP, curves.MinTempE, curves.MaxTempPP,
         curves.MaxTempEE, curves.MinTempPP, curves.MinTempEE, curves.pointMarks);
}

/// Places for the lines of a text file and for the labels of the key values. The labels follow the language
/// and the fuel, so they are made afresh and never taken from a file; their currency is written as "kr", the
/// price currency while no other is set. A heat-plant text file gives its unit the values that it names and
/// nothing reads its lines or decimal signs again, so none are kept and the places are written empty.
template <class Filer>
void textFields(Filer& file, Filed<Filer, PrimärEnergiUnits> unit) {
    std::int16_t ReadMax = 0;
    file.bounded(ReadMax, 0, 800, "text lines");
    file.template spare<QString>(ReadMax + 1);
    file(unit.DispName);
    file.template spare<QString>(2);  // decimal signs

    std::int16_t PreTextNr = KeyValues::size;
    file.bounded(PreTextNr, 0, 255, "key values");
    file.template spare<QString>(PreTextNr + 1);
    if constexpr (Filer::reading) {
        file.template spare<QString>(2 * (PreTextNr + 1));
    } else {
        file(QString());
        for (KeyValue key : KeyValues{}) file(PreText(key));
        file(QString());
        for (KeyValue key : KeyValues{}) file(PostText(unit, key, "kr"));
    }
}

template <class Filer>
void solarCellFields(Filer& file, Filed<Filer, SolarCellUse> use) {
    fileFlags(file, use.Solceller_Export, use.Solceller_YearAcumulate);
    file(use.Solceller_UseForLight_U, use.Solceller_UseForLight_B, use.Solceller_UseForAux_U,
         use.Solceller_UseForAux_B, use.Solceller_UseForExtra_U, use.Solceller_UseForExtra_B);
    for (int position = 0; position <= Primärenergi::maxUnits; ++position)
        file(use.Solceller_UseForRad(position), use.Solceller_UseForVent(position),
             use.Solceller_UseForHotWater(position));
    file(use.Solceller_UseForCool_A, use.Solceller_UseForCool_W, use.Solceller_UseForFan,
         use.Solceller_UseAllHeater);
}

template <class Filer>
void laterAdditions(Filer& file, Filed<Filer, PrimärEnergiUnits> unit, Layout layout) {
    auto& pump = unit.heatPump;
    if (file.version() >= 200800) file(unit.solar.UseHorisont);
    if (file.version() >= 201201) {
        file(unit.FuelCO2);
        if (!layout.heatPlantRecord)
            fileFlags(file, unit.solarCellUse.Solceller_Export, unit.solarCellUse.Solceller_Export);
    } else if constexpr (Filer::reading) {
        unit.lacksFuelCO2 = true;
        unit.solarCellUse.Solceller_Export = false;
    }
    if (file.version() >= 201206) {
        fileFlags(file, pump.LimetedSourcePower);
        file(pump.LimetedSourcePowerValue_v, pump.LimetedSourcePowerValue_s, pump.EfficencyMode);
    }
    if (layout.heatPlantRecord) {
        file(pump.AdvancedCOP);
        return;
    }
    if (layout.extrasVersion >= firstWithSolarCellUse) solarCellFields(file, unit.solarCellUse);
    if (file.version() >= 201619) file(pump.AdvancedCOP);
    if (file.version() >= 201620) file(pump.CompressorPower);
}

template <class Filer>
void unitFields(Filer& file, Filed<Filer, PrimärEnergiUnits> unit, Layout layout) {
    auto& pump = unit.heatPump;
    file(unit.Name, unit.ID, unit.TypeNr);
    temperatureFields(file, unit);
    catalogueFields(file, unit);
    powerAndCostFields(file, unit, layout);
    file(unit.Heater_Nr, unit.retained.Heater_FuelNr, unit.Heater_TypeNr, unit.retained.TestFlag);
    solarFields(file, unit);
    useFields(file, unit);
    curveFields(file, unit.curves);
    file(unit.retained.AcumulatedEnergyLimit);
    workingValues(file, 1 + 5);  // accumulated energy, a collector's angles
    textFields(file, unit);
    workingValues(file, 108);  // powers by day part
    if (layout.heatPlantRecord) {
        std::int16_t one = 1, two = 2, three = 3;
        file(one, two, three);
    }
    file.template spare<bool>(3);  // day-part flags: no calculation or window has ever used them
    file(pump.UMinDt, pump.NoLoEff);
    priced(file, unit.Fuel, layout);
    file(pump.StorageTankVolume, pump.DtSet, pump.MaxTempHP, pump.DeadTime, unit.Connect);
    for (HeatConsumer consumer : heatConsumers) fileFlags(file, unit.DayAcc(consumer));
    laterAdditions(file, unit, layout);
}

// Every block is written in the current layout; the gates for older versions are those of reading, so that a
// block written for an older version reads back as that version's files did.
bool hasLeadingVersion(const BinaryWriter& file) { return file.version() >= 201010; }

bool hasLeadingVersion(BinaryReader& file) {
    if (file.version() != 201010) return file.version() > 201010;
    const auto firstByte = file.next<std::uint8_t>();
    file.seek(file.position() - 1);
    return firstByte == 201010 % 256;
}

template <class Filer>
void systemFields(Filer& file, Filed<Filer, Primärenergi> system, Layout layout) {
    const std::int32_t version = file.version();
    if (hasLeadingVersion(file)) file.spare(1, version);
    auto count = static_cast<std::int16_t>(system.units.size());
    file(system.MaxType);
    file.bounded(count, 0, Primärenergi::maxUnits, "supply units");
    file(system.Advanced);
    if constexpr (Filer::reading) system.units.assign(count, {});
    for (auto& unit : system.units) unitFields(file, unit, layout);
    if (version > 201200) file.spare(1, version);
}

}  // namespace

void write(BinaryWriter& file, const Primärenergi& system) { systemFields(file, system, {file.version()}); }
void read(BinaryReader& file, Primärenergi& system) { systemFields(file, system, {file.version()}); }

void write(BinaryWriter& file, const PrimärEnergiUnits& unit) { unitFields(file, unit, {file.version()}); }

void read(BinaryReader& file, PrimärEnergiUnits& unit) {
    unit = {};
    unitFields(file, unit, {file.version()});
}

Primärenergi readSeparateHeatingSystem(BinaryReader& file) {
    Primärenergi system;
    systemFields(file, system, separateFileLayout(file));
    return system;
}

void writeHeatPlantRecord(BinaryWriter& file, const PrimärEnergiUnits& unit) {
    unitFields(file, unit, {file.version(), true});
}

PrimärEnergiUnits readHeatPlantRecord(BinaryReader& file) {
    PrimärEnergiUnits unit;
    unitFields(file, unit, {file.version(), true});
    return unit;
}

PrimärEnergiUnits readSeparateUnit(BinaryReader& file) {
    PrimärEnergiUnits unit;
    unitFields(file, unit, separateFileLayout(file));
    return unit;
}
