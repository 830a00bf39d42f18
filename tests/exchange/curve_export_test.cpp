#include "exchange/curve_export.h"

#include <gmock/gmock.h>

#include "engine/calculate.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/scoped_language.h"

namespace {

double numberOf(const QString& field) { return QString(field).replace(',', '.').toDouble(); }

struct BoxRun {
    Project project = plainBox({.ua = 100, .equipment = 2});
    ClimateClass climate = climateAt({-10, -5, 0, 5, 10});
    ::Run run = calculate(project, climate, {});
};

CurveChoice oneColumn(int position, bool energy = false) {
    CurveChoice choice;
    choice.columns[0] = position;
    choice.dayParts = {false, true, true, false};
    choice.energy = energy;
    return choice;
}

// The preview's titles follow the language; the hot water's five entries keep their Swedish words in every
// language, the warming of the heated zone spelled right.
TEST(CurveExport, ThePreviewFollowsTheLanguageAndTheHotWaterStaysSwedish) {
    const BoxRun box;
    const InEnglish english;
    const CurvePreview february = curvePreview(box.run, box.project, box.climate, oneColumn(13), 3);
    EXPECT_EQ(february.title, "February");
    EXPECT_EQ(february.axis, "Chosen temperature");
    EXPECT_EQ(curvePreview(box.run, box.project, box.climate, oneColumn(13), 1).axis, "Chosen day no.");
    EXPECT_EQ(curveCatalogue(box.project).mid(curveCatalogue(box.project).size() - 5),
              QStringList({"Tappvarmvattenvärme", "Tappvarmvatten förluster till uppvärmd zon",
                           "Tappvarmvatten förluster till ouppvärmd zon",
                           "Tappvarmvattnets värmning av uppvärmd zon", "Tappvarmvattnets primärkrav"}));
    // The file's column keeps the heading that programs reading it look up, its slip included.
    int hotWaterFirst = 0;
    curveCatalogue(box.project, &hotWaterFirst);
    EXPECT_EQ(curveHeading(box.project, hotWaterFirst + 3, false, 0),
              "Tappvarmvattnets värming av uppvärmd zon");
    EXPECT_EQ(curveHeading(box.project, hotWaterFirst + 4, false, 0), "Tappvarmvattnets primärkrav");
}

TEST(CurveExport, RunningHoursEndAtTheHoursOfTheDayParts) {
    const BoxRun box;
    const auto records = curveRecords(box.run, box.project, box.climate, oneColumn(13));
    ASSERT_GT(records.size(), 3);
    EXPECT_EQ(records[0].fields, QStringList({"Årsdata"}));
    const QStringList last = records.last().fields;  // reference, day; reference, night
    ASSERT_EQ(last.size(), 4);
    EXPECT_NEAR(numberOf(last[1]), 3650, 0.01);
    EXPECT_NEAR(numberOf(last[3]), 5110, 0.01);
    double day = 0, night = 0;
    for (const auto& record : curveRecords(box.run, box.project, box.climate, oneColumn(14)).mid(3)) {
        day += numberOf(record.fields[1]);
        night += numberOf(record.fields[3]);
    }
    EXPECT_NEAR(day, 3650, 0.05);
    EXPECT_NEAR(night, 5110, 0.05);
}

// The mean temperature of a class's hours is kept for the day and the night: the whole day's reference reads
// the day's, the temperature of the climate's hours in that class, and not 00,00 for every class.
TEST(CurveExport, TheWholeDaysReferenceIsTheMeanOfTheClasssHours) {
    const BoxRun box;
    CurveChoice byClass = oneColumn(13);
    byClass.dayParts = {true, true, false, false};
    CurveChoice byMean = byClass;
    byMean.reference = 1;
    const auto classes = curveRecords(box.run, box.project, box.climate, byClass).mid(3);
    const auto means = curveRecords(box.run, box.project, box.climate, byMean).mid(3);
    ASSERT_EQ(means.size(), classes.size());
    QList<double> found;
    for (qsizetype i = 0; i < means.size(); ++i) {
        const QStringList& fields = means[i].fields;  // reference, column; whole day, then day
        ASSERT_EQ(fields.size(), 4);
        EXPECT_EQ(fields[0], fields[2]);
        const double temperature = numberOf(classes[i].fields[0]);
        if (std::fmod(temperature, 5) == 0) found << numberOf(fields[0]);
    }
    EXPECT_EQ(found, QList<double>({-10, -5, 0, 5, 10}));
}

TEST(CurveExport, ClassEnergiesAddUpToTheYear) {
    const BoxRun box;
    double day = 0, night = 0;
    for (const auto& record : curveRecords(box.run, box.project, box.climate, oneColumn(9, true)).mid(3)) {
        day += numberOf(record.fields[1]);
        night += numberOf(record.fields[3]);
    }
    const FysikalClass& radiators = box.run.RunResult[Term::HeatRad];
    EXPECT_GT(day + night, 1);
    EXPECT_NEAR(day, radiators.Ene(DayPart::Day) / 1000, 0.01 + 0.002 * day);
    EXPECT_NEAR(night, radiators.Ene(DayPart::Night) / 1000, 0.01 + 0.002 * night);
}

TEST(CurveExport, HeadingsTextAndWorkbookTurnedAQuarter) {
    const BoxRun box;
    CurveChoice choice = oneColumn(9, true);
    choice.scopes[2] = true;  // January
    const auto records = curveRecords(box.run, box.project, box.climate, choice);
    EXPECT_THAT(records[2].fields.value(1).toStdString(), testing::EndsWith("[kWh/m²]"));
    const auto isJanuary = [](const CurveRecord& r) { return r.fields == QStringList({"Januari"}); };
    const int january =
        static_cast<int>(std::find_if(records.begin(), records.end(), isJanuary) - records.begin());
    ASSERT_LT(january, records.size());
    EXPECT_THAT(records[january + 2].fields.value(1).toStdString(), testing::EndsWith("[Wh/m²]"));
    const QString text = curveText(records, "\t", "\n");
    EXPECT_TRUE(text.startsWith("Årsdata\t\nDAG\tDAG\tNATT\tNATT\t\n"));
    const Sheet sheet = curveSheet(records);
    EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 1}).value), "Årsdata");
    EXPECT_EQ(sheet.name, "Sheet1") << "the new workbook's own sheet";
    EXPECT_EQ(std::get<double>(sheet.cells.at({1, 4}).value), -10);  // the first class's temperature
    EXPECT_EQ(curveCatalogue(box.project).size(), 26);               // no supply units
    // Without detailed day temperatures the days block is its title and its two heading lines.
    bool noDays = false;
    choice.scopes = {false, true};
    const auto days = curveRecords(box.run, box.project, box.climate, choice, &noDays);
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0].fields, QStringList({"Dagar"}));
    EXPECT_EQ(days[2].fields.mid(0, 2), QStringList({"Dagnr", "Datum"}));
    EXPECT_TRUE(noDays);
}

}  // namespace

#include "exchange/older_curve_export.h"

namespace {

TEST(OlderCurveExport, RunningHoursAndTheWeekShares) {
    const BoxRun box;
    OlderCurveChoice choice;
    choice.columns[0] = 13;
    choice.weeks[0] = NoSplit;
    QStringList lines = olderCurveText(box.run, box.project, choice, " ").split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "DAG DAG NATT NATT ");
    QStringList last = lines[lines.size() - 2].split(' ');  // reference, value; reference, value; and the end
    EXPECT_NEAR(numberOf(last[1]), 3650, 0.01);
    EXPECT_NEAR(numberOf(last[3]), 5110, 0.01);
    choice.weeks[0] = Workdays;
    lines = olderCurveText(box.run, box.project, choice, "\t").split('\n');
    last = lines[lines.size() - 2].split('\t');
    EXPECT_NEAR(numberOf(last[1]), 3650.0 * 5 / 7, 0.01);
    choice.columns[1] = 60;  // a sixth supply unit that the project lacks
    choice.weeks[1] = BothApart;
    lines = olderCurveText(box.run, box.project, choice, ";").split('\n');
    EXPECT_EQ(lines[2].split(';').mid(2, 3), QStringList({"-1000,00", "-1000,00", "-1000,00"}));
}

// Outside an export the hours are not summed, so the test panel's hour quantities read 0; but both weeks at
// once read -9999, as in the export.
TEST(OlderCurveExport, TheHourQuantitiesOutsideAnExport) {
    const BoxRun box;
    OlderCurveChoice choice;
    for (int position : {13, 14}) {
        choice.columns[0] = position;
        for (const auto& [week, value] : {std::pair{BothApart, -9999.0F}, {Workdays, 0.0F}, {WeekMean, 0.0F}})
            EXPECT_EQ(olderCurveValue(box.run, box.project, choice, 0, DayPart::Day, 0, week), value)
                << position << " " << week;
    }
}

}  // namespace
