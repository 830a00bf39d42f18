#include <QCoreApplication>

#include "climate/sites.h"
#include "results/monthly/month_values.h"
#include "results/run.h"
#include "running_program.h"
#include "ui/results/monthly_window.h"

TEST_F(RunningProgram, TheMonthlyTableIsOneWindowThatShowsEveryNewRun) {
    startWith("new1");
    entry(18060).trigger();  // Monthly values
    entry(18060).trigger();
    QMainWindow& window = program->window();
    MonthlyWindow* monthly = openMonthlyWindow(&window);
    ASSERT_TRUE(monthly);
    EXPECT_EQ(window.findChildren<QDialog*>("MonthData").size(), 1);
    setFloorArea(1200);
    // In kWh for the whole building, as the window's unit says.
    const float heat = workspace().run()->RunResult[Term::HeatRad].Ene(DayPart::WholeDay) * 1200 / 1000;
    EXPECT_NEAR(*monthly->table()->row(MonthRow::HeatRad).values[0], heat, 1e-3 * heat);
    monthly->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openMonthlyWindow(&window));
}

// The monthly table is offered where the climate has its monthly statistics, whichever menus are shown: a
// built-in older climate file has none, a Sveby site has them.
TEST_F(RunningProgram, MonthlyValuesAreOfferedWhereTheClimateHasMonthlyStatisticsWhicheverMenusAreShown) {
    startWith("new1");
    const auto offered = [&] {
        program->window().refresh();
        return entry(18060).isVisible();
    };
    EXPECT_TRUE(offered());
    entry(18085).trigger();  // Show all menus
    EXPECT_TRUE(offered());
    Project moved = project();
    moved.site.climate = {.Kl_SiteNr = 3};  // Stockholm's older file
    workspace().commit(moved, "Site");
    EXPECT_FALSE(workspace().climate().Kl_StaFileRead);
    EXPECT_FALSE(offered());
    moved.site.climate = svebyIdentity(findSvebySite("Kiruna"));
    workspace().commit(moved, "Site");
    EXPECT_TRUE(offered());
    entry(18085).trigger();
    EXPECT_TRUE(offered());
}
