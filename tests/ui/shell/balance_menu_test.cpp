#include "core/number_format.h"
#include "results/run.h"
#include "running_program.h"
#include "ui/results/balance/balance_year_window.h"

namespace {

constexpr int yearlyBalance = 18062;

}  // namespace

TEST_F(RunningProgram, TheYearlyBalanceStaysBesideTheMainWindowAndFollowsEveryRun) {
    startWith("new1");
    entry(yearlyBalance).trigger();
    EnergyBalance* view = nullptr;
    for (QDialog* dialog : program->window().findChildren<QDialog*>())
        if (auto* found = dynamic_cast<EnergyBalance*>(dialog); found && found->isVisible()) view = found;
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isModal());
    const QString before = view->legend().text(1, 3);  // the year's radiator heat
    setFloorArea(2 * floorArea());
    EXPECT_NE(view->legend().text(1, 3), before);
    const BalanceBar whole = yearBalance(*workspace().run())[2];
    EXPECT_EQ(view->legend().text(1, 3), formatNumber(whole[BalanceRow::Radiators], u"0.00"));
    view->close();
}
