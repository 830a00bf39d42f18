/*
 * Checks edits and lookups on a package of measures held in memory: removing, cloning and copying
 * measures, asking for a file's path, and building the texts for groups. A small package is built
 * whose measures are named after their first place, then changed, and shown as name/number pairs.
 * The name travels with a measure while its number follows the new place, so a pair such as 3/2
 * tells both where a measure came from and where it stands. The last test works on a lone measure
 * instead.
 */
#include "project/measures/package_maintenance.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/common/sandbox.h"

namespace {

TotalAnalysClass namedPackage(int count) {
    TotalAnalysClass package;
    package.measures.resize(count);
    for (int place = 1; place <= count; ++place) {
        package.Åtgärd(place).nr = static_cast<std::int16_t>(place);
        package.Åtgärd(place).Namn = QString::number(place);
    }
    return package;
}

QStringList names(const TotalAnalysClass& package) {
    QStringList list;
    for (const TotalAnalysÅtgärdClass& measure : package.measures)
        list << measure.Namn + "/" + QString::number(measure.nr);
    return list;
}

}  // namespace

TEST(PackageMaintenance, RemovesAndClonesMeasures) {
    TotalAnalysClass package = namedPackage(4);
    Deldata(package, 2);
    EXPECT_EQ(names(package), (QStringList{"1/1", "3/2", "4/3"}));
    // Place 3 now holds the measure first named 4. Places 0 and 9 lie outside the list and must
    // leave it untouched.
    Deldata(package, 3);
    Deldata(package, 0);
    Deldata(package, 9);
    EXPECT_EQ(names(package), (QStringList{"1/1", "3/2"}));
    // The copy stands next to its source and the later numbers move up: 1/1, 3/2 becomes 1, 3, 3
    // and then 1, 1, 3, 3, numbered 1 to 4.
    Clone(package, 2);
    Clone(package, 1);
    EXPECT_EQ(names(package), (QStringList{"1/1", "1/2", "3/3", "3/4"}));
}

TEST(PackageMaintenance, CopiesEveryMeasure) {
    TotalAnalysClass source = namedPackage(30);
    source.Namn = "Källa";
    source.ValKod = MeasureRanking::EnergyPerKrona;
    source.lastAnalysis.TotalInvestering = 5;
    source.lastAnalysis.ElBehov = 7;
    source.Åtgärd(1).SolarAreaÅtgärd(1) = 40;
    source.groups(MeasureGroupKind::Combination, 2).GruppVal = "1";
    TotalAnalysClass package;
    package.measures.resize(1);
    package.Åtgärd(1).SolarAreaÅtgärd(1) = 25;
    CopyOf(package, source);
    EXPECT_EQ(package.AntalÅtgärder(), 30);
    // The target's own 25 stays although the source holds 40; solar areas are not taken over.
    EXPECT_EQ(package.Åtgärd(1).SolarAreaÅtgärd(1), 25);
    EXPECT_EQ(package.Åtgärd(2).SolarAreaÅtgärd(1), 0);
    EXPECT_EQ(package.groups(MeasureGroupKind::Combination, 2).GruppVal, "0");
    EXPECT_EQ(package.Åtgärd(30).nr, 30);
    EXPECT_EQ(package.Namn, "Källa");
    EXPECT_EQ(package.lastAnalysis.TotalInvestering, 5);
    // The ranking choice and the electricity need stay at their defaults, while the investment of
    // the same analysis came along.
    EXPECT_EQ(package.ValKod, TotalAnalysClass{}.ValKod);
    EXPECT_EQ(package.lastAnalysis.ElBehov, 0);
}

TEST(PackageMaintenance, AsksForAMissingFileUntilItExists) {
    const QString existing = freshFolder() + "/system.qhh";
    writeFile(existing, "x");
    QStringList prompts;
    QStringList answers{"saknas.qhh", existing};
    // Each question uses up one answer, and takeFirst needs a list that is not empty, so a
    // question too many would break the test.
    const AskForText ask = [&](const QString& title, const QString& prompt, const QString& answer) {
        prompts << title + ":" + prompt + ":" + answer;
        return answers.takeFirst();
    };
    EXPECT_EQ(CheckMyFile("Värme eller solcellsdel", 4, existing, ask), existing);
    EXPECT_TRUE(prompts.isEmpty());
    // The refused answer saknas.qhh comes back as the suggestion in the second question. An empty
    // answer, as in the last call, ends the asking.
    EXPECT_EQ(CheckMyFile("Värme eller solcellsdel", 4, "", ask), existing);
    EXPECT_EQ(
        prompts,
        (QStringList{"Saknad fil!:File som beskriver Värme eller solcellsdel för åtgärd nr 4 finns ej!:",
                     "Saknad fil!:File som beskriver Värme eller solcellsdel för åtgärd nr 4 finns "
                     "ej!:saknas.qhh"}));
    EXPECT_EQ(CheckMyFile("x", 1, "", [](auto&&...) { return QString(); }), "");
}

TEST(PackageMaintenance, NamesGroupsAndTheirMembers) {
    TotalAnalysClass package = namedPackage(4);
    for (const int member : {1, 3, 4}) package.Åtgärd(member).EjKombinationsIndex = 2;
    const QString start = "I gruppen ingår åtgärderna ";
    // The comma before the first member belongs to the expected text.
    EXPECT_EQ(GruppText(package, package.Åtgärd(3), 1, start), start + ",1,3 och 4");
    EXPECT_EQ(GruppText(package, package.Åtgärd(2), 1, start), "Endast denna åtgärd ingår i gruppen");
    EXPECT_EQ(GruppText(package, package.Åtgärd(3), 0, start), "");

    package.Åtgärd(2).KombinationsIndex = 1;
    EXPECT_EQ(NamnCmx(package, package.Åtgärd(2)), "Fasad & fönsterbyte");
    package.Combine = 0;
    EXPECT_EQ(NamnCmx(package, package.Åtgärd(2)), "2");
}

TEST(Measure, ReadsItsValuesShareAndDetails) {
    TotalAnalysÅtgärdClass measure;
    measure.setData(3, "12,5");
    EXPECT_EQ(measure.DataAntal(), 3);
    EXPECT_EQ(measure.DataSgn(3), 12.5F);
    EXPECT_EQ(measure.DataSgn(4), 0);
    measure.setHelp(3, "Förklaring");
    EXPECT_EQ(measure.HelpAntal(), 3);
    EXPECT_EQ(measure.HelpLine(7), "");

    measure.Ground = 0.3F;
    measure.ROOF = 0.7F;
    EXPECT_EQ(measure.fasadAndel(0), 0.3F);
    EXPECT_EQ(measure.fasadAndel(2), 1);
    EXPECT_EQ(measure.fasadAndel(9), 0.7F);
    // Places 5 and 9 both lead to the roof's share, so the facades keep theirs.
    measure.setFasadAndel(5, 0.2F);
    EXPECT_EQ(measure.ROOF, 0.2F);
    EXPECT_EQ(measure.fasad, PerFacade<float>::filledWith(1));

    measure.typ = 2;
    EXPECT_EQ(measure.AntalDetaljer(), 0);
    EXPECT_EQ(measure.DetaljNamn(3), "Detalj 3 för typ 2");
    EXPECT_EQ(measure.DetaljSort(3), "sort 3 för typ 2");
    measure.SetStandardDetalj();
    EXPECT_EQ(measure.details, TotalAnalysÅtgärdClass{}.details);
}
