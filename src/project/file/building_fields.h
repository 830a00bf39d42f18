/*
 * Lists, in file order, the fields of the building, its envelope, the solar load table and the
 * pressure test. Each template serves both reading and writing: the filer passed in moves the
 * values, and code that only a reader needs sits under Filer::reading. The order of the calls is
 * therefore the file format itself, and moving, adding or dropping one shifts everything filed
 * after it. A layout calls the lists one after another, as ReadProject1996 does. Only envelopeSums
 * files nothing; it adds up what has been read.
 */
#pragma once

// The field lists of the building and its envelope.

#include "core/filing_steps.h"
#include "project/envelope/building.h"
#include "project/envelope/leakage/pressure_test.h"
#include "project/envelope/solar_load_table.h"
#include "project/file/control_fields.h"

template <class Filer>
void inputModeField(Filer& file, Filed<Filer, FacadeInputMode> mode) {
    // A file may hold the zero value, which is read as the same input for all facades. Writing
    // passes the mode on as it is.
    file(mode);
    if constexpr (Filer::reading)
        if (mode == FacadeInputMode{}) mode = FacadeInputMode::SameForAll;
}

template <class Filer>
void wallFields(Filer& file, Filed<Filer, Walls> walls) {
    // The file goes property by property, not wall by wall: all areas and their input mode, then
    // all heaviness values and theirs. The mode of the U-values comes only after the spare values.
    for (auto& wall : walls.Bv_Wall) file(wall.area);
    inputModeField(file, walls.Bl_Wall.area);
    for (auto& wall : walls.Bv_Wall) file(wall.heaviness);
    inputModeField(file, walls.Bl_Wall.heaviness);
    for (auto& wall : walls.Bv_Wall) file(wall.uValue);
    for (auto& wall : walls.Bv_Wall) file(wall.spare);
    inputModeField(file, walls.Bl_Wall.uValue);
}

template <class Filer>
void windowFields(Filer& file, Filed<Filer, Windows> windows) {
    for (auto& window : windows.Bv_Window) file(window.area);
    inputModeField(file, windows.Bl_Window.area);
    for (auto& window : windows.Bv_Window) file(window.solarFactor);
    inputModeField(file, windows.Bl_Window.solarFactor);
    for (auto& window : windows.Bv_Window) file(window.uValue);
    inputModeField(file, windows.Bl_Window.uValue);
    for (auto& window : windows.Bv_Window) file(window.glassShare);
    for (auto& shaded : windows.Bl_Avskuggning) fileFlags(file, shaded);
}

/// What every project file begins with, after its head.
template <class Filer>
void envelopeFields(Filer& file, Filed<Filer, Building> building) {
    wallFields(file, building.walls);
    windowFields(file, building.windows);
    auto& roof = building.Bv_Roof;
    file(roof.area, roof.heaviness, roof.uValue, roof.windows.area);
    auto& base = building.Bv_Base;
    file(base.area, base.activeDepth, base.uValue, base.groundTemp, base.spare);
    auto& storeys = building.Bv_Floor;
    file(storeys.areaPerStorey, storeys.activeDepth, storeys.belowGround, storeys.aboveGround, storeys.spare);
    file(building.Lv_FlyttTemp);
}

template <class Filer>
void roofWindowFields(Filer& file, Filed<Filer, Roof> roof) {
    // The area of the roof windows is not here, since envelopeFields files it with the roof.
    file(roof.windows.glassShare, roof.windows.solarFactor, roof.windows.uValue);
    fileAsReals(file, roof.windowsShaded);
    file(roof.windowCurtains);
}

template <class Filer>
void shadeFields(Filer& file, Filed<Filer, MovableShade> shade) {
    // Six numbers a surface. Bv_ShadeStandard is not among them; standardShadeFields files it.
    for (auto* points : {&shade.Bv_ShadeOnTemp, &shade.Bv_ShadeFaktorDir, &shade.Bv_ShadeFaktorDiff})
        file(points->winter, points->summer);
}

template <class Filer>
void solarProtectionFields(Filer& file, Filed<Filer, SolarProtection> shading) {
    // Layouts before 200400 hold one set of values, kept in the roof's place.
    const bool perSurface = file.version() >= 200400;
    if (perSurface) fileFlags(file, shading.Bv_ShadeSame);
    shadeFields(file, shading.roof);
    if (perSurface) {
        for (auto& shade : shading.facade) shadeFields(file, shade);
    } else if constexpr (Filer::reading) {
        // The whole roof record is copied to each facade, the chosen standard included, so the
        // surfaces are equal and Bv_ShadeSame can be set.
        shading.facade.fill(shading.roof);
        shading.Bv_ShadeSame = true;
    }
}

template <class Filer>
void standardShadeFields(Filer& file, Filed<Filer, SolarProtection> shading) {
    // The choices are filed as real numbers, within the bounds of ShadeStandard: 0 is None and 5
    // is Own.
    fileChoice<float>(file, shading.roof.Bv_ShadeStandard, 0, 5);
    for (auto& shade : shading.facade) fileChoice<float>(file, shade.Bv_ShadeStandard, 0, 5);
}

/// The two input modes sit in the flag places of the first two facades.
template <class Filer>
void doorFields(Filer& file, Filed<Filer, Doors> doors) {
    for (Facade facade : facades) {
        file(doors.Bv_PortArea(facade), doors.Bv_PortUVal(facade));
        if (facade == Facade::South)
            fileFlags(file, doors.Bv_PortFlag.sameArea);
        else if (facade == Facade::East)
            fileFlags(file, doors.Bv_PortFlag.sameUValue);
        else  // a flag that no door choice uses, 1 as in a new project
            file.template spare<std::int16_t>(1, 1);
    }
}

template <class Filer>
void solarLoadFields(Filer& file, Filed<Filer, SolarLoadTable> table) {
    file(table.Pv_SolLastFlyttning);
    for (Radiation radiation : radiationKinds)
        for (SolarSurface surface : SolarSurfaces{}) {
            // Three slots for each radiation and surface come before the storage classes. Within a
            // class, the seasons' general factors precede those by latitude column, where the
            // season runs fastest.
            for (int slot : Range<0, 2>{}) file(table.Pv_SolLastFlyttningFacN(radiation, surface, slot));
            for (StorageClass storage : StorageClasses{}) {
                for (Season season : seasons)
                    file(table.Pv_SolLastFlyttningFac(radiation, surface, season, storage));
                for (int column : LatitudeColumns{})
                    for (Season season : seasons)
                        file(table.Pv_SolLastFlyttningFacLat(radiation, surface, season, storage, column));
            }
        }
}

/// Eleven slots, each of an unused text, a value and a flag.
template <class Filer>
void pressureTestFields(Filer& file, Filed<Filer, PressureTest> test) {
    const auto value = [&](auto& number) {
        file.template spare<QString>();
        file(number);
    };
    const auto exposure = [&](WindExposure option) {
        // The choice is stored as one flag an option. On reading, a set flag selects its option,
        // so the last one set wins, and with none set test.exposure keeps what it had.
        bool chosen = test.exposure == option;
        file(chosen);
        if constexpr (Filer::reading)
            if (chosen) test.exposure = option;
    };
    float unused = 0;

    file(test.Bl_WindCalc);
    // The comma keeps the calls in order: value files the text and the number, and the call after
    // it files the flag that ends the slot.
    value(test.floorArea), exposure(WindExposure::Windy);
    value(test.volume), exposure(WindExposure::Normal);
    value(test.flow), exposure(WindExposure::OwnValue);
    // The fourth slot is filed by hand, as its number is the flow unit, a choice within bounds
    // rather than a plain value.
    file.template spare<QString>();
    fileChoice<float>(file, test.flowUnit, PressureTestFlowUnit::LitresPerSecondAndEnvelopeArea,
                      PressureTestFlowUnit::CubicMetresPerHour);
    exposure(WindExposure::AsAtTest);
    value(test.testPressure), fileFlags(file, test.facadeCounts(Facade::South));
    value(test.ownWindPressure), fileFlags(file, test.facadeCounts(Facade::East));
    value(test.envelopeArea), fileFlags(file, test.facadeCounts(Facade::West));
    value(test.height), fileFlags(file, test.facadeCounts(Facade::North));
    value(test.temperatureDifference), fileFlags(file, test.roofCounts);
    // The last two slots have no value of their own; what is read there goes into a local variable
    // and is dropped.
    value(unused), fileFlags(file, test.baseCounts);
    value(unused), file.template spare<std::int16_t>();
}

/// From the surface coefficients to the volume, as every layout since 1996 has them.
template <class Filer>
void layerAndVolumeFields(Filer& file, Filed<Filer, Building> building, Filed<Filer, ClimateControl> control,
                          Filed<Filer, float> coolLimit,
                          Filed<Filer, Array<StoredTruth, Range<0, 5>>> diagramOptions) {
    auto& walls = building.walls;
    auto& roof = building.Bv_Roof;
    file(walls.Bv_Wallalfa, building.Bv_Flooralfa, roof.Bv_Roofalfa, building.Bv_Basealfa);
    fileFlags(file, control.cooling.Bl_AC);
    file(building.leakage.Bv_Leaking, building.leakage.Bv_Leakfakt);
    file(walls.Bv_Walldeep, walls.Bv_Wallsunheat, roof.Bv_Roofdeep, roof.Bv_Roofsunheat);
    // The cooling limit and the diagram options come as arguments since they lie outside both
    // records: ReadProject1996 passes them from the project.
    file(coolLimit);
    forcedNightCoolingFields(file, control.cooling);
    file(diagramOptions, control.cooling.Bv_CoolFactor, control.cooling.Bv_FreeCoolTemp);
    file(building.Bv_VOLYM);
    fileFlags(file, building.Bl_VolChange);
}

/// From the heat-storage figure to the hygiene flows, as every layout since 1996 has them.
template <class Filer>
void storageAndFlowFields(Filer& file, Filed<Filer, Building> building,
                          Filed<Filer, ClimateControl> control) {
    file(building.Lv_MaxStoreEffekt);
    fileFlags(file, building.walls.Pl_NoSimp);
    fileChoice(file, building.walls.Pv_SimpVal, 0, 2);
    flowStepFields(file, control);
    file(building.Kv_MarkReflektion);
    supplyLawAndHygieneFields(file, control);
}

/// What an older reader sums to find an envelope without any area or without any U-value.
struct EnvelopeSums {
    float area = 0;    ///< of the walls, windows and roof, m²
    float uValue = 0;  ///< of the same, and the walls' fourth values, W/m²K
};

inline EnvelopeSums envelopeSums(const Building& building) {
    EnvelopeSums sums;
    for (const Wall& wall : building.walls.Bv_Wall) {
        sums.area += wall.area;
        // A fourth value alone is enough to keep the sum from zero. ReadProject1996 tests for
        // exactly 0, and then gives the roof a U-value of 1, with a notice.
        sums.uValue += wall.uValue + wall.spare;
    }
    for (const Window& window : building.windows.Bv_Window) {
        sums.area += window.area;
        sums.uValue += window.uValue;
    }
    sums.area += building.Bv_Roof.area;
    sums.uValue += building.Bv_Roof.uValue;
    return sums;
}
