#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/calculate.h"
#include "engine/ventilation/constant_air_volume/cav_from_run.h"
#include "engine/ventilation/constant_air_volume/cav_model.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/project.h"
#include "support/climates/climates.h"

namespace {

using enum DayPart;

/// The default office with a constant-air-volume unit, calculated for a year in Stockholm.
const ::Run& constantVolumeOffice(bool forcedNightCooling) {
    static const std::array<::Run, 2> runs = [] {
        const auto year = [](bool nightCooling) {
            Project office = NewProject(DefaultBuilding::Office, shippedEnergyCatalogue());
            for (DayType type : {DayType::Workday, DayType::Weekend}) {
                office.control(type).Bv_Systemval = SystemType::ConstantAirVolume;
                office.control(type).cooling.Bl_ForcedNightCool = nightCooling;
            }
            return calculate(office, shippedClimate("Stockholm"));
        };
        return std::array<::Run, 2>{year(false), year(true)};
    }();
    return runs[forcedNightCooling ? 1 : 0];
}

// Filled from the run, the stand-alone model finds the run's day and night temperatures in every class, with
// forced night cooling or without. Two steps tell them apart, each where only one model takes it:
// - the run's window airing after the class calculation never lets a warmer class be cooler indoors than the
//   class below it: there the run's temperature is that of the class below, and the model's is lower;
// - with the night the warmer part and the full flow holding neither part at the set-point, the run puts the
//   night first, while the model's day-led calculation keeps the day first and its courses run against their
//   targets (see AWarmerNightThanTheFullFlowCanHoldSitsAtItsBalanceTemperature): its night sits at its
//   full-flow balance temperature.
TEST(CavModel, DefaultOfficeAgreesWithTheRunsClassTemperatures) {
    for (const bool nightCooling : {false, true}) {
        const ::Run& run = constantVolumeOffice(nightCooling);
        for (DayType type : run.calculatedDayTypes()) {
            cav::Model model = cav::cavModelOf(run, type);
            const ClassTable& room = run.day(type).system.Lv_ClassIndoorTemp;
            int agreeing = 0, airedOnly = 0, warmerNight = 0;
            for (int c : run.statistics.classes()) {
                cav::computeRunClass(model, run, type, c);
                const cav::Building& b = model.b;
                const PerDayPart<float> found{b.AverageTempDay, b.AverageTempNight};
                const bool nightWarmerAboveSetPoint =
                    b.IndoorTempWithMaxCoolNight > b.IndoorTempWithMaxCoolDay &&
                    b.IndoorTempWithMaxCoolDay > b.LimitTemp_Set(Day);
                if (nightWarmerAboveSetPoint && (std::abs(found(Day) - room(Day, c)) > 0.1f ||
                                                 std::abs(found(Night) - room(Night, c)) > 0.1f)) {
                    ++warmerNight;
                    EXPECT_EQ(found(Night), b.IndoorTempWithMaxCoolNight) << "class " << c;
                    EXPECT_EQ(run.day(type).system.operatingMode(c), OperatingMode::FirstStartsAbove) << c;
                    continue;
                }
                for (DayPart part : dayParts) {
                    const std::string at = "class " + std::to_string(c) + (part == Day ? " day" : " night");
                    if (std::abs(found(part) - room(part, c)) <= 0.1f) {
                        ++agreeing;
                        continue;
                    }
                    ++airedOnly;
                    ASSERT_EQ(room(part, c), room(part, c - 1)) << at;
                    EXPECT_LT(found(part), room(part, c)) << at;
                }
            }
            EXPECT_GT(agreeing, 8 * (airedOnly + warmerNight));
            if (!nightCooling) {
                EXPECT_EQ(warmerNight, 0);
            }
        }
    }
}

}  // namespace
