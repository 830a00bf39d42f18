#include "results/measures/comparison.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/measures/comparison_rates.h"
#include "results/result_set.h"
#include "results/supply_results.h"
#include "support/common/stored_comparison.h"

namespace {

TEST(ComparisonRates, PresentValuesByHand) {
    // 100 a year over 10 years at 5 %: 100 (1 - 1.05^-10) / 0.05 = 772.17; growing by 2 % a year the discount
    // is 1.05 / 1.02 a year: 855.59.
    EXPECT_NEAR(SavingsPresentValue(10, 100, 5, 0, 0), 772.17, 0.01);
    EXPECT_NEAR(SavingsPresentValue(10, 100, 5, 2, 0), 855.59, 0.01);
    EXPECT_EQ(SavingsPresentValue(10, 100, 5, 5, 0), unboundedPresentValue);
    EXPECT_EQ(SavingsPresentValue(0, 100, 5, 0, 0), 100);
    EXPECT_EQ(SavingsPresentValue(10, 100, 3, 0, 3), 100);  // no rate left after the deduction

    // Lifetime 15 over 50 years: reinvestments after 15, 30 and 45 years, 1000 (1 + 1.05^-15 + 1.05^-30 +
    // 1.05^-45) = 1823.69, less two thirds of the last one left after 50 years, 666.67 / 1.05^50 = 58.13.
    EXPECT_NEAR(InvestmentPresentValue(50, 1000, 15, 5, 1, 0), 1765.56, 0.01);
    EXPECT_NEAR(InvestmentPresentValue(50, 1000, 15, 5, 0, 0), 1823.69, 0.01);
    // A life of 50 over 30 years leaves 20/50 of the investment: 1000 - 400 / 1.05^30.
    EXPECT_NEAR(InvestmentPresentValue(30, 1000, 50, 5, 1, 0), 907.45, 0.01);
    EXPECT_NEAR(InvestmentPresentValue(30, 1000, -50, 5, 1, 0), 907.45, 0.01);
    EXPECT_EQ(InvestmentPresentValue(30, 1000, -50, 5, 0, 0), 1000);
    EXPECT_EQ(InvestmentPresentValue(0, 1000, 50, 5, 1, 0), 0);
    EXPECT_EQ(InvestmentPresentValue(0, 1000, -50, 5, 1, 0), 1000);
    // Lifetime 10 over 20 years: one reinvestment, no part life left over.
    EXPECT_NEAR(InvestmentPresentValue(20, 1000, 10, 5, 1, 0), 1000 + 1000 / std::pow(1.05, 10), 0.01);
}

TEST(ComparisonRates, InternalRateOfReturn) {
    struct Case {
        float cost, saving, years;
        float expected, tolerance;
    };
    const Case cases[]{
        {1000, 0, 30, 0, 0},       // nothing saved
        {1000, 20, 30, 0, 0},      // 600 in all is less than the investment
        {1000, 5000, 30, 500, 0},  // 5000 (1 - 6^-30) / 5 = 1000: found at the second guess
        {100, 1000, 50, 1000, 0},  // 1000 (1 - 11^-50) / 10 = 100: the first guess
        // (1 - 1.0931^-30) / 0.0931 = 10.0, the investment over the saving: the solution is 9.30734 %, but
        // the halving from 1000 % stops at its first trial whose present values meet to 0.01 %, 9.30786 %
        {1000, 100, 30, 9.30786F, 0.00001F},
        // 1e22 a year are worth 1e21 at 1000 %, beyond any finite worth: the rate goes down to 100 % and the
        // same present values, tested once more, meet the investment
        {1e21F, 1e22F, 30, 100, 0},
        // an investment that all but vanishes counts as 1e-9 there, and the savings never come down to it
        {-1e-13F, 1e21F, 30, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InternalRateOfReturn(c.cost, c.saving, c.years, 50, 0, 0, 0, 0), c.expected, c.tolerance)
            << c.cost << " saving " << c.saving;
    // Reinvested after 15 years at the rate sought, over 30 years: 1000 (1 + 1.0639^-15) = 100 (1
    // - 1.0639^-30) / 0.0639 holds at about 6.39 %.
    const float reinvested = InternalRateOfReturn(1000, 100, 30, 15, 0, 0, 1, 0);
    EXPECT_NEAR(InvestmentPresentValue(30, 1000, 15, reinvested, 0, 0),
                SavingsPresentValue(30, 100, reinvested, 0, 0), 0.5);
    EXPECT_LT(reinvested, 9.31F);
}

TEST(ComparisonStatus, DayPartsAndCarriersAddUp) {
    Total_Status_0_Class tree;
    const auto set = [](Total_Status_1_Class& group, float day, float night, float dayPower,
                        float nightPower) {
        group.ActValue.Day.Energy_m2 = day;
        group.ActValue.Night.Energy_m2 = night;
        group.ActValue.Day.Power_m2 = dayPower;
        group.ActValue.Night.Power_m2 = nightPower;
    };
    set(tree.HeatingElectic, 10, 5, 3, 4);
    set(tree.HotwaterElectic, 2, 1, 1, 1);
    set(tree.HeatingEnergy, 100, 50, 20, 10);
    set(tree.HotWaterEnergy, 20, 10, 2, 2);
    set(tree.UserElectic, 30, 0, 5, 0);
    set(tree.BuildingElectic, 7, 3, 1, 2);
    set(tree.CoolingElectic, 1000, 1000, 1000, 1000);
    tree.Sum();
    tree.SumEnergyTotals();
    EXPECT_EQ(tree.HeatingElectic.ActValue.Total.Energy_m2, 15);
    EXPECT_EQ(tree.HeatingElectic.ActValue.Total.Power_m2, 4);  // the larger of day and night
    EXPECT_EQ(tree.Heating.ActValue.Total.Energy_m2, 165);
    EXPECT_EQ(tree.HotWater.ActValue.Total.Energy_m2, 33);
    EXPECT_EQ(tree.Electric.ActValue.Total.Energy_m2, 15 + 3 + 30 + 10);
    EXPECT_EQ(tree.Energy.ActValue.Total.Energy_m2, 165 + 33 + 30 + 10);     // cooling is in no sum
    EXPECT_EQ(tree.Energy.ActValue.Total.Power_m2, 4 + 20 + 1 + 2 + 5 + 2);  // sums of the parts' peaks
    EXPECT_EQ(tree.Energy.ActValue.Night.Rouel, 1);

    Total_Status_3_Class part{.Energy_m2 = 1000, .EnergyCost_m2 = 50, .Power_m2 = 10, .PowerCost_m2 = 2};
    part.Calc_Tot_from_M2(600);
    EXPECT_EQ(part.Energy_tot, 600);
    EXPECT_EQ(part.EnergyCost_tot, 30);
    part.Energy_m2 = 0;
    part.Calc_M2_from_Tot(600);
    EXPECT_FLOAT_EQ(part.Energy_m2, 1000);
    part.Calc_M2_from_Tot(0);
    EXPECT_EQ(part.Energy_m2, 0) << "no area, no figure per m²";
}

TEST(ComparisonStatus, DifferencesEarnTheirRate) {
    Total_Status_0_Class before, after;
    after.Energy.ActValue.Total.EnergyCost_tot = 100;  // a yearly saving of 100 against the other
    after.Energy.ActValue.Total.Energy_m2 = 40;
    before.Energy.ActValue.Total.Energy_m2 = 55;
    const MeasureEconomy economy{.Cost = 1000, .CalcylTime = 30, .LifeTime = 50};
    after.CalcDiff(before, economy);
    EXPECT_EQ(after.Energy.ActDifferans.Total.Energy_m2, -15);
    EXPECT_EQ(after.Energy.ActDifferans.Total.EnergyCost_tot, 100);
    EXPECT_NEAR(after.Energy.ActDifferans.Total.Internal_Rent, 9.31, 0.01);
    EXPECT_EQ(after.Energy.ActValue.Total.Energy_m2, 40);  // the values stay

    // Without a second day part each figure becomes the first's less its own previous value.
    Total_Status_3_Class part{.Energy_m2 = 4};
    part.CalcDiff({.Energy_m2 = 10}, nullptr, economy);
    EXPECT_EQ(part.Energy_m2, 6);
}

TEST(Comparison, NewListAndItsPlaces) {
    TotalAnalyse_Simple_Class comparison;
    EXPECT_EQ(comparison.Measures_NrOf(), 0);
    for (const int i : {-1, 0, 1}) {
        EXPECT_EQ(comparison.Measures(i)->Name, "Ny åtgärd nr " + QString::number(i));
        EXPECT_EQ(comparison.Measures(i)->Cost, 1000);
        EXPECT_EQ(comparison.Measures(i)->LifeTime, 50);
    }
    EXPECT_EQ(comparison.Measures(256), nullptr);
    EXPECT_EQ(comparison.Measures(-2), nullptr);
    EXPECT_EQ(comparison.Measures(7)->Name, "Ny åtgärd");
    EXPECT_EQ(comparison.Measures(7)->Cost, 100);
    comparison.setMeasures_NrOf(300);
    EXPECT_EQ(comparison.Measures_NrOf(), 0);

    comparison.setMeasures_NrOf(4);
    EXPECT_TRUE(comparison.hasEntry(3));
    for (int i = 1; i <= 4; ++i) comparison.Measures(i)->Name = "M" + QString::number(i);
    comparison.RemoveItem(2);
    EXPECT_EQ(comparison.Measures_NrOf(), 3);
    EXPECT_EQ(comparison.Measures(2)->Name, "M3");
    EXPECT_EQ(comparison.Measures(3)->Name, "M4");
    EXPECT_EQ(comparison.Measures(4)->Name, "Ny åtgärd");  // a fresh entry, not M4 again
    comparison.RemoveItem(0);
    comparison.RemoveItem(5);
    EXPECT_EQ(comparison.Measures_NrOf(), 3);
    comparison.SwitchItem(1, 2);
    EXPECT_EQ(comparison.Measures(1)->Name, "M3");
    // A place beyond the table, as a 256th alternative asks for, is left alone.
    EXPECT_NO_THROW(comparison.CheckMeasure(256));
    EXPECT_NO_THROW(comparison.SwitchItem(1, 256));
    EXPECT_EQ(comparison.Measures(1)->Name, "M3");
    EXPECT_EQ(comparison.Measures_NrOf(), 3);
}

TotalAnalyse_Simple_Class sample() {
    TotalAnalyse_Simple_Class comparison;
    comparison.Name = "Kv. Eken; etapp 1";
    comparison.setMeasures_NrOf(2);
    *comparison.Measures(1) = {};
    comparison.Measures(1)->SetNewIndex(0, 1);
    comparison.Measures(1)->Description = "Tilläggsisolering av vind";
    comparison.Measures(1)->Cost = 250.5F;
    comparison.Measures(1)->Maintenance = 1.25F;
    comparison.Measures(1)->LifeTime = 40;
    comparison.Measures(2)->Name = "Värmepump";
    comparison.Measures(2)->FileName = "Fil_002";
    comparison.Measures(2)->Rent = 7;  // not stored
    return comparison;
}

TEST(Comparison, FileReadsBackAsWritten) {
    QTemporaryDir home;
    const ComparisonFolder folder{home.path() + "/TOTAL"};
    QDir().mkpath(folder.path);
    writeFile(folder.path + "/File_001.qh5", "first building");
    writeFile(folder.path + "/File_002.qh5", QByteArray(3000, 'x'));
    writeFile(folder.path + "/other.qh5", "not carried");

    const TotalAnalyse_Simple_Class written = sample();
    const QByteArray bytes = written.Save(TotalAnalyse_Simple_Class::windowVersion, folder);
    const auto loaded = TotalAnalyse_Simple_Class::load(bytes);
    expectStoredAlike(loaded.comparison, written);
    EXPECT_EQ(loaded.comparison.Name, "Kv. Eken; etapp 1");
    EXPECT_EQ(const_cast<TotalAnalyse_Simple_Class&>(loaded.comparison).Measures(2)->Rent, 5);
    EXPECT_EQ(loaded.version, TotalAnalyse_Simple_Class::formatVersion);
    ASSERT_EQ(loaded.files.size(), 2U);
    EXPECT_EQ(loaded.files[0].name, "File_001.qh5");
    EXPECT_EQ(loaded.files[1].contents.size(), 3000);
    // Saved again, the comparison gives the same bytes.
    EXPECT_EQ(loaded.comparison.Save(TotalAnalyse_Simple_Class::windowVersion, folder), bytes);

    QFile::remove(folder.path + "/File_001.qh5");
    writeFile(folder.path + "/File_009.qh5", "left from before");
    restoreEmbeddedFiles(folder, loaded.files);
    EXPECT_THAT(listFiles(folder.path, "*.qh5"),
                testing::ElementsAre("File_001.qh5", "File_002.qh5", "other.qh5"));
    EXPECT_EQ(readFile(folder.path + "/File_001.qh5"), "first building");

    // Without files the count is 0 and the two trailer words end the file.
    const QByteArray empty = TotalAnalyse_Simple_Class().Save(201701, {});
    EXPECT_EQ(empty.right(10).left(2), QByteArray(2, 0));
}

TEST(Comparison, DamagedOrUnsafeFileChangesNothing) {
    QTemporaryDir home;
    const ComparisonFolder folder{home.path()};
    writeFile(folder.path + "/File_001.qh5", "keep me");
    const QByteArray bytes = sample().Save(201701, folder);
    EXPECT_THROW(TotalAnalyse_Simple_Class::load(bytes.left(bytes.size() - 20)), FileError);

    // A stored name that leads out of the folder is refused while reading, before anything is removed.
    QByteArray unsafe = bytes;
    const QByteArray name = QByteArray("F\0i\0l\0e\0_\0000\0000\0001\0", 16);
    const qsizetype at = unsafe.indexOf(name);
    ASSERT_GE(at, 0);
    unsafe.replace(at, 6, QByteArray(".\0.\0/\0", 6));
    EXPECT_THROW(TotalAnalyse_Simple_Class::load(unsafe), FileError);
    EXPECT_THROW(restoreEmbeddedFiles(folder, {{"../File_001.qh5", "x"}}), FileError);
    EXPECT_EQ(readFile(folder.path + "/File_001.qh5"), "keep me");
    EXPECT_FALSE(isPlainFileName(".."));
    EXPECT_FALSE(isPlainFileName("a\\b"));
    EXPECT_TRUE(isPlainFileName("File_002.qh5"));
}

TEST(Comparison, TextFormReadsBack) {
    const TotalAnalyse_Simple_Class written = sample();
    TotalAnalyse_Simple_Class read;
    read.LoadTextFile(written.SaveTextFile());
    // The name is read up to its ";"; all else as written, each entry from its own section.
    EXPECT_EQ(read.Name, "Kv. Eken");
    ASSERT_EQ(read.Measures_NrOf(), 2);
    const TotalAnalyse_Simple_Measure_Class& first = *read.Measures(1);
    EXPECT_EQ(first.Name, "Ny åtgärd nr 1");
    EXPECT_EQ(first.Index, 1);
    EXPECT_EQ(first.Description, "Tilläggsisolering av vind");
    EXPECT_EQ(first.Cost, 250.5F);
    EXPECT_EQ(first.Maintenance, 1.25F);
    EXPECT_EQ(first.LifeTime, 40);
    const TotalAnalyse_Simple_Measure_Class& second = *read.Measures(2);
    EXPECT_EQ(second.Name, "Värmepump");
    EXPECT_EQ(second.FileName, "Fil_002");
    EXPECT_EQ(second.Rent, 5) << "the rate shown is not stored";
}

TEST(Comparison, TextFormKeepsWhatFollowsAnAngleBracketInAValue) {
    TotalAnalyse_Simple_Class written = sample();
    written.Measures(1)->Description = "U > 0.3 before";
    TotalAnalyse_Simple_Class read;
    read.LoadTextFile(written.SaveTextFile());
    EXPECT_EQ(read.Measures(1)->Description, "U > 0.3 before");
}

TEST(Comparison, TextFormReadsBackInAnotherLanguage) {
    TotalAnalyse_Simple_Class written = sample();
    written.Measures(1)->Cost = 25000;
    written.Measures(1)->Maintenance = 1234.5F;
    const QLocale before;
    QLocale::setDefault(QLocale("en_US"));
    const QString text = written.SaveTextFile();
    QLocale::setDefault(QLocale("sv_SE"));
    TotalAnalyse_Simple_Class read;
    read.LoadTextFile(text);
    QLocale::setDefault(before);
    EXPECT_EQ(read.Measures(1)->Cost, 25000);
    EXPECT_EQ(read.Measures(1)->Maintenance, 1234.5F);
}

TEST(Comparison, TakesTheRunIntoAnAlternative) {
    ResultatClass year;
    year[Term::CoolMachWaterEl].Ene(DayPart::Day) = 5;
    year[Term::CoolMachEl].Ene(DayPart::Day) = 7;
    year[Term::FanPart].Ene(DayPart::Day) = 11;
    year[Term::FanPart].Ene(DayPart::Night) = 4;
    SupplyResults supply;
    // 600 m²: every 0.6 kWh of the building is 1 Wh/m².
    auto& all = supply.Combined.all;
    auto& el = supply.Combined.electricity;
    all(DayPart::Day, HeatConsumer::Radiators, EnergyStep::Bought) = 9000;
    all(DayPart::Day, HeatConsumer::Ventilation, EnergyStep::Bought) = 3000;
    all(DayPart::Day, HeatConsumer::HotWater, EnergyStep::Bought) = 1200;
    all(DayPart::Day, HeatConsumer::Radiators, EnergyStep::Cost) = 6000;
    el(DayPart::Day, HeatConsumer::Radiators, EnergyStep::Bought) = 1800;
    el(DayPart::Day, HeatConsumer::HotWater, EnergyStep::Bought) = 600;
    el(DayPart::Day, HeatConsumer::Radiators, EnergyStep::Cost) = 1200;
    all(DayPart::Night, HeatConsumer::Radiators, EnergyStep::Bought) = 6000;

    TotalAnalyse_Simple_Class comparison;
    comparison.setMeasures_NrOf(1);
    TotalAnalyse_Simple_Measure_Class& entry = *comparison.Measures(1);
    entry.Rent = 6;
    entry.Nuvalue = 100;
    comparison.GetResult(year, supply, 600, &entry, &entry);

    EXPECT_EQ(comparison.CalcData.BuildingElectic.ActValue.Day.Energy_m2, 23);
    EXPECT_EQ(comparison.CalcData.BuildingElectic.ActValue.Night.Energy_m2, 4);
    const Total_Status_0_Class& figures = entry.CalcData;
    EXPECT_EQ(figures.HeatingElectic.ActValue.Day.Energy_m2, 3000);  // 1800 kWh
    EXPECT_EQ(figures.HeatingElectic.ActValue.Day.EnergyCost_m2, 2000);
    EXPECT_EQ(figures.HeatingEnergy.ActValue.Day.Energy_m2, 17000);  // 12000 - 1800 kWh
    EXPECT_EQ(figures.HeatingEnergy.ActValue.Day.EnergyCost_m2, 8000);
    EXPECT_EQ(figures.HotwaterElectic.ActValue.Day.Energy_m2, 1000);
    EXPECT_EQ(figures.HotWaterEnergy.ActValue.Day.Energy_m2, 1000);
    EXPECT_EQ(figures.HeatingEnergy.ActValue.Night.Energy_m2, 10000);
    EXPECT_EQ(figures.Heating.ActValue.Total.Energy_m2, 30000);
    EXPECT_EQ(figures.Energy.ActValue.Total.Energy_m2,
              32000);  // the comparison keeps the property electricity
    // Compared with itself: no difference, no rate, and the shown rate and present value cleared.
    EXPECT_EQ(figures.Energy.ActDifferans.Total.Energy_m2, 0);
    EXPECT_EQ(figures.Energy.ActDifferans.Total.Internal_Rent, 0);
    EXPECT_EQ(entry.Rent, 0);
    EXPECT_EQ(entry.Nuvalue, 0);

    // Without supply figures the four groups get 0 again.
    comparison.GetResult(year, SupplyResults{}, 600, nullptr, &entry);
    EXPECT_EQ(entry.CalcData.HeatingEnergy.ActValue.Day.Energy_m2, 0);
    // A base case touches neither the entries nor the figures.
    comparison.SetGround(year, supply, 600);
    EXPECT_EQ(comparison.Measures_NrOf(), 1);
    EXPECT_EQ(comparison.CalcData.BuildingElectic.ActValue.Day.Energy_m2, 23);
}

}  // namespace
