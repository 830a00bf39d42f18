#include <QTableWidget>

#include "engine/ventilation/constant_air_volume/cav_from_run.h"
#include "engine/ventilation/constant_air_volume/cav_model.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "systems.h"
#include "ui/hvac/constant_volume_model_window.h"

namespace {

using enum DayType;
using enum DayPart;

/// The default office with a constant-air-volume unit that cools at night, working days and weekends apart.
TestWorkspace& nightCooledOffice(TestWorkspace& workspace) {
    useSystem(workspace, SystemType::ConstantAirVolume, [](ClimateControlDraft& draft) {
        for (DayType type : {Workday, Weekend}) draft.control(type).cooling.Bl_ForcedNightCool = true;
    });
    return workspace;
}

QString shown(QTableWidget& table, int row, int column) { return table.item(row, column)->text(); }
/// A figure as shown, with the decimal sign of either language.
double figure(QTableWidget& table, int row, int column) {
    return shown(table, row, column).replace(',', '.').toDouble();
}

// Each row is a class of the site: the model's temperatures beside the run's, for the day type chosen.
TEST(ConstantVolumeModelWindow, ShowsTheModelBesideTheRunForEachDayType) {
    TestWorkspace workspace;
    const ::Run& run = *nightCooledOffice(workspace).run();
    ConstantVolumeModelWindow window(run, nullptr);
    auto& table = *window.findChild<QTableWidget*>("Classes");
    const ClassRange classes = run.statistics.classes();
    ASSERT_EQ(table.rowCount(), classes.high - classes.low + 1);
    for (DayType type : {Weekend, Workday}) {
        choose(window, "DayType", static_cast<int>(type));
        cav::Model model = cav::cavModelOf(run, type);
        for (int c : {classes.low, 0, classes.high}) {
            cav::computeRunClass(model, run, type, c);
            const int row = c - classes.low;
            const SystemTables& system = run.day(type).system;
            EXPECT_EQ(figure(table, row, 0), c / 2.0);
            EXPECT_NEAR(figure(table, row, 1), model.b.AverageTempDay, 0.005);
            EXPECT_NEAR(figure(table, row, 2), model.b.AverageTempNight, 0.005);
            EXPECT_NEAR(figure(table, row, 4), system.Lv_ClassIndoorTemp(Day, c), 0.005);
            EXPECT_NEAR(figure(table, row, 5), system.Lv_ClassIndoorTemp(Night, c), 0.005);
            EXPECT_EQ(shown(table, row, 9), model.tables.forcedNightCooling(c) == 1 ? "×" : "");
        }
    }
}

}  // namespace

GALLERY_WINDOW(ConstantVolumeModel,
               new ConstantVolumeModelWindow(*nightCooledOffice(workspace).run(), nullptr))
