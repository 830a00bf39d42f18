// A new user's whole road through the real main window: 24 flats in Umeå, from the start menu to the reopened
// file. docs/method.md works the same building out by hand.

#include <QPushButton>
#include <QTreeWidget>

#include "climate/sites.h"
#include "core/number_format.h"
#include "engine/calculate.h"
#include "platform/text_files.h"
#include "results/energy_balance.h"
#include "results/figures/run_store.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "ui/road/menu_texts.h"
#include "ui/shell/running_program.h"

namespace {

using enum DayPart;
using testing::HasSubstr;

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

void fill(QDialog& dialog, Fields fields) {
    for (const auto& [name, text] : fields) type(dialog, name, text);
}

// `fields` is captured by reference, so this relies on `open` returning only when the step in the
// dialog is done.
void fillIn(QDialog& parent, const QString& button, Fields fields) {
    open(parent, button, confirmed([&](QDialog& dialog) { fill(dialog, fields); }));
}

// Matches by prefix and takes the first hit. An ASSERT leaves only this helper, so the caller runs
// on after a failure.
void chooseNamed(QDialog& dialog, const QString& name) {
    auto& list = control<QTreeWidget>(dialog, "sites");
    const QList<QTreeWidgetItem*> found = list.findItems(name, Qt::MatchStartsWith);
    ASSERT_FALSE(found.isEmpty());
    list.setCurrentItem(found.first());
}

// The floor area is 4 × 480 = 1920 m², the divisor of the per-m² figures below. Each wall and
// window area stands for two opposite facades: walls 2 × (480 + 144) = 1248 m², windows 2 × (110 +
// 20) = 260 m², which leaves 988 m² of wall.
void describeEnvelope(QDialog& building) {
    click(building, "FLOOR");  // the panel of floor area and volume
    fill(building, {{"storeys", "4"}, {"areaPerStorey", "480"}});
    click(building, "OK_AREAS");
    fill(building, {{"leaking", "0,1"}, {"leakfakt", "0,1"}});
    fillIn(building, "walls", {{"area0", "480"}, {"area1", "144"}, {"uValue0", "0,17"}});
    fillIn(building, "windows", {{"area0", "110"}, {"area1", "20"}, {"uValue0", "1,2"}});
    fillIn(building, "roof", {{"area", "480"}, {"uValue", "0,1"}});
    open(building, "ground", confirmed([](QDialog& slab) {
             fill(slab, {{"area", "480"}, {"uValue", "0,15"}});
             EXPECT_EQ(shownText(slab, "uaval"), "936");  // 72 W/K from 21 to 8 °C
         }));
    // 0.1 W/mK × 40 m × (4 + 4) = 32 W/K, the amount added to the walls' loss in the check of the
    // degree-hours.
    open(building, "bridges", confirmed([](QDialog& bridges) {
             click(bridges, "Exist");
             fillIn(bridges, "add1",
                    {{"coefficient", "0,1"}, {"size", "40"}, {"number1", "4"}, {"number4", "4"}});
         }));
}

// 0.35 l/s per m² on 1920 m² is 672 l/s, the 0.672 m³/s of the loss check.
void describeVentilation(QDialog& system) {
    click(system, "SYSTEMVAL1");  // constant flow
    click(system, "coolon");
    fillIn(system, "WorkMode",
           {{"MaxFlow", "0,35"}, {"supplyLow", "18"}, {"efficiency", "80"}, {"fantal", "1,5"}});
}

// Lighting is 0.5, 1 and 3 W/m² over 8, 10 and 6 hours, with the middle value left as the dwelling
// has it: 4 + 10 + 18 = 32 Wh/m² a day, or 11.68 kWh/m² a year.
void describeLighting(QDialog& loads) { fillIn(loads, "EditSh11", {{"eff_l0", "0,5"}, {"eff_l2", "3"}}); }

void describeHotWater(QDialog& water) {
    click(water, "LagenhAuto");
    type(water, "Lagenh", "24");
}

void describeHeatPump(QDialog& plant) {
    {
        // This user answers what the choice of heater asks. The block ends its life before the
        // next dialog opens, which has a step of its own.
        User user;
        user.answers();
        choose(plant, "heater", 1);  // ground source
    }
    // The proposal is an electric boiler, placed behind the pump.
    open(plant, "add", confirmed([](QDialog& unit) { click(unit, "side1"); }));
}

/// The hours of Umeå's year times how far below `indoors` they are, Kh. Read here, not by the program.
double degreeHours(double indoors) {
    // The first three lines are skipped and the seventh column is the outdoor temperature. At 21
    // °C indoors an hour of -4 °C adds 25, and one of 23 °C adds 0.
    double sum = 0;
    for (const QString& line :
         readLines(QCoreApplication::applicationDirPath() + "/Climate/Sveby16/Umea.csv").mid(3))
        if (!line.isEmpty()) sum += std::max(indoors - numberIn(line.section(';', 6, 6)), 0.0);
    return sum;
}

/// Without gains the rooms stay at 21 °C, and each loss is its conductance times the degree-hours.
void expectLossesOfTheDegreeHours(Project project, const ClimateClass& climate) {
    // `project` is a copy, so removing the gains leaves the caller's project alone. A gain left in
    // could lift the rooms above 21 °C and the losses with them.
    project.freeHeat.SOLBELASTNING = false;
    project.schedules = {};
    for (RoomLoads& loads : project.loads.roomType(1).day) loads = {};
    for (ClimateControl& control : project.control) control.fans.Bv_Fantal = 0;
    const ResultatClass year = calculate(project, climate, {}).RunResult;

    using enum BalanceRow;
    // Wh/m² times 1920 m² gives Wh; divided by Kh it leaves W/K, comparable with U × area.
    const auto lost = [&](BalanceRow row) { return BalanceTermByNr(year, row).Ene(WholeDay) * 1920.0; };
    const double recovered = year[Term::HeatHX].Ene(WholeDay) * 1920.0;
    const double hours = degreeHours(21);
    EXPECT_NEAR(lost(Walls) / hours, 988 * 0.17 + 32, 2);
    EXPECT_NEAR(lost(Windows) / hours, 260 * 1.2, 3);
    EXPECT_NEAR(lost(Roof) / hours, 480 * 0.1, 0.5);
    // The ground is held at 8 °C, so the difference is 21 - 8 = 13 K in each of the 8760 hours,
    // and 72 W/K should remain.
    EXPECT_NEAR(lost(Base) / (13 * 8760), 480 * 0.15, 0.7);
    EXPECT_NEAR(lost(Leakage) / hours, 0.1 * 5184 / 3600 * 1215.6, 2);
    // The exchanger lowers the ventilation loss, so its heat is added back to give the loss of the
    // full flow, about 817 W/K.
    EXPECT_NEAR((lost(Ventilation) + recovered) / hours, 0.672 * 1215.6, 8);
}

class Road : public RunningProgram, public testing::WithParamInterface<const char*> {
protected:
    void use(MenuText text, const Step& step) {
        // Queued before the trigger, since a modal dialog keeps trigger() from returning until it
        // is closed.
        user.inDialog(step);
        entry(static_cast<int>(text)).trigger();
        user.handleShownBeside();  // a window that the entry shows beside the others
    }
    // Refers into the present run, so copy it before a change that recalculates. Throws if the run
    // has no rule check.
    const RuleCheck& verdict() { return workspace().run()->ruleCheck.value(); }
    double yearly(Term term) { return workspace().run()->RunResult[term].Ene(WholeDay) / 1000; }
    float storedHeat(int slot) {
        return project().storedRuns.slot(slot).StoredData(StoredFigure::HeatEnergy);
    }
};

}  // namespace

TEST_P(Road, FromTheStartMenuToTheReopenedFile) {
    chosenBefore(GetParam());
    startWith("new2");  // the typical dwelling
    use(MenuText::Site, confirmed([](QDialog& sites) { chooseNamed(sites, "Umeå"); }));
    use(MenuText::Construction, confirmed(describeEnvelope));
    use(MenuText::ClimateControl, confirmed(describeVentilation));
    use(MenuText::Loads, confirmed(describeLighting));
    use(MenuText::HotWater, confirmed(describeHotWater));
    use(MenuText::HeatProduction, confirmed(describeHeatPump));
    ASSERT_TRUE(workspace().run());
    EXPECT_THAT(workspace().run()->warnings, testing::IsEmpty());

    // Energies by hand, kWh/m².
    EXPECT_NEAR(yearly(Term::LightPart), (8 * 0.5 + 10 * 1 + 6 * 3) * 0.365, 0.01);
    EXPECT_NEAR(yearly(Term::FanPart), 0.35 * 1.5 * 8.76, 0.01);
    EXPECT_NEAR(yearly(Term::HotWater), 30, 0.01);
    const std::vector<PrimärEnergiUnits>& units = project().HeatingSystem.units;
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units.back().Heater_Nr, 2) << "the boiler comes last";

    // The verdict, which is the same in the panel and in the report.
    const RuleCheck first = verdict();
    EXPECT_EQ(first.settings.Version, 25);
    EXPECT_EQ(first.settings.Primärenergifaktor_Ort, 1.3f);
    EXPECT_EQ(first.SpecifikEnergi_Max, 85);
    // The conductance 168 + 312 + 48 + 72 + 32 = 632 W/K is spread over an envelope of 1248 + 480
    // + 480 = 2208 m², about 0.286 W/m²K.
    EXPECT_NEAR(first.UM_Ärvärde, 632.0 / 2208, 1e-3);
    // Umeå's geographic factor divides the heat pump's electricity for the rooms, not that for hot water.
    const float hotWater = yearly(Term::PrimEnergy_Hotwater);
    EXPECT_GT(hotWater, 5);
    EXPECT_NEAR(first.SpecifikEnergi_ÄrVärde,
                1.6 * ((yearly(Term::PrimEnergy_Total) - hotWater) / 1.3 + hotWater + yearly(Term::FanPart)),
                0.01);
    EXPECT_TRUE(first.passes());
    expectLossesOfTheDegreeHours(project(), workspace().climate());

    // The run stays in the first bar, and better windows go into the second.
    use(MenuText::Display, confirmed([](QDialog& options) {
            choose(options, "count0", 2);
            click(options, "AutoSetData");
        }));
    const float heatBefore = storedHeat(1);
    // Going from 1.2 to 0.8 on 260 m² of window takes off 104 W/K.
    use(MenuText::Construction, confirmed([](QDialog& building) {
            fillIn(building, "windows", {{"uValue0", "0,8"}});
        }));
    click(program->window(), "StapleName2");
    const RuleCheck improved = verdict();
    EXPECT_EQ(storedHeat(1), heatBefore);
    // 104 W/K less saves heat during some, but not all, of the degree-hours.
    const double mostSaved = 104 * degreeHours(21) / 1920;
    // Stored figures are in Wh/m², so nothing is divided by 1000: 100 000 degree-hours would give
    // at most 104 × 100 000 / 1920 = 5417 Wh/m².
    EXPECT_THAT(heatBefore - storedHeat(2),
                testing::AllOf(testing::Gt(mostSaved / 2), testing::Lt(mostSaved)));
    EXPECT_LT(improved.SpecifikEnergi_ÄrVärde, first.SpecifikEnergi_ÄrVärde);

    // The project is unchanged, so this gives an equal year, and the previous run must still be
    // the one with the old windows.
    workspace().recalculate();
    EXPECT_EQ(workspace().previousRun()->ruleCheck->UM_Ärvärde, first.UM_Ärvärde)
        << "the same year again is no previous run";

    const QSize size = program->window().size();
    for (const char* view :
         {"ViewSystemSelect", "ViewDurationSelect", "ViewPowerStapleSelect", "ViewEnergyStapleSelect"})
        control<QPushButton>(program->window(), view).click();
    EXPECT_EQ(program->window().size(), size) << "a change of view leaves the window's size alone";

    const QString pdf = freshFolder() + "/report.pdf";
    use(MenuText::RuleReport, cancelled([&](QDialog& report) {
            User printer;
            // Print asks for a file name while the report dialog is open, so a second user answers
            // inside the step.
            printer.picksFile(pdf);
            click(report, Strings(38));  // Print
        }));
    const std::string printed = textOfPdf(pdf).toStdString();
    EXPECT_THAT(printed, HasSubstr("Umeå"));
    EXPECT_THAT(printed, HasSubstr(formatFixed(improved.SpecifikEnergi_ÄrVärde, 2).toStdString()));
    EXPECT_THAT(printed, HasSubstr("Primärenergital"));  // the report keeps its Swedish words

    const QString path = saveAs("Kvarteret Älgen.qh5");
    const float heatAfter = storedHeat(2);
    EXPECT_TRUE(program->window().close());
    // The old program is destroyed before a new one opens the file, so what is compared afterwards
    // comes from the file.
    program.reset();

    ASSERT_TRUE(start(path));
    EXPECT_TRUE(verdict() == improved);
    EXPECT_EQ(storedHeat(1), heatBefore);
    EXPECT_EQ(storedHeat(2), heatAfter);
    EXPECT_FALSE(workspace().isChanged());
}

// These strings also become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(In, Road, testing::Values("Svenska", "English", "Eesti", "Deutsch"),
                         [](const auto& info) { return info.param; });

TEST_F(RunningProgram, AnOfficeInAStandardClimateIsCheckedAsPremisesWhereTheClimateLies) {
    startWith("new1");
    user.inDialog(confirmed([](QDialog& sites) { chooseNamed(sites, "Kiruna"); }));
    entry(static_cast<int>(MenuText::Site)).trigger();
    user.handleShownBeside();
    Project moved = project();
    // Only the climate moves, and the place chosen stays Kiruna; zone 4 and factor 0.9 below
    // therefore show that the rules follow the climate.
    moved.site.climate = {.Kl_SiteNr = 37405};  // Göteborg
    workspace().commit(moved, "Site");
    const QString path = saveAs("Office.qh5");
    ASSERT_TRUE(workspace().open(path));
    const BBR_Class& rules = workspace().run()->ruleCheck->settings;
    EXPECT_EQ(categoryOf(editionOf(rules.Version), rules.Byggnads_Index), BuildingCategory::Premises);
    EXPECT_EQ(rules.Zon, 4);
    EXPECT_EQ(rules.Primärenergifaktor_Ort, 0.9f);
}
