#include <gtest/gtest.h>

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
const ::Run& constantVolumeOffice() {
    static const ::Run run = [] {
        Project office = NewProject(DefaultBuilding::Office, shippedEnergyCatalogue());
        for (DayType type : {DayType::Workday, DayType::Weekend})
            office.control(type).Bv_Systemval = SystemType::ConstantAirVolume;
        return calculate(office, shippedClimate("Stockholm"));
    }();
    return run;
}

// Filled from the run, the stand-alone model finds the run's day and night temperatures in every class. The
// one step that only the run takes is its window airing after the class calculation, which never lets a
// warmer class be cooler indoors than the class below it: there the run's temperature is that of the class
// below, and the model's is lower.
TEST(CavModel, DefaultOfficeAgreesWithTheRunsClassTemperatures) {
    const ::Run& run = constantVolumeOffice();
    for (DayType type : run.calculatedDayTypes()) {
        cav::Model model = cav::cavModelOf(run, type);
        const ClassTable& room = run.day(type).system.Lv_ClassIndoorTemp;
        int agreeing = 0, airedOnly = 0;
        for (int c : run.statistics.classes()) {
            cav::computeRunClass(model, run, type, c);
            const PerDayPart<float> found{model.b.AverageTempDay, model.b.AverageTempNight};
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
        EXPECT_GT(agreeing, 10 * airedOnly);
    }
}

}  // namespace
