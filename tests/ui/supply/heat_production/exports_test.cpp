/*
 * Checks the text lines and sheet cells that the export makes of a heat production view. Each test
 * takes the view from boilerView, may alter it, and turns it into a grid and then into lines or a
 * sheet. Figures are indexed by consumer, unit, part of the day, part of the week and month, where
 * 0 means the whole in the first four. Many checks go by row number: the list starts at lines[36],
 * after the table and the unit block.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "core/texts.h"
#include "exchange/heat_production_export.h"

namespace {

/// One boiler, "Panna", that heats the radiators only: 60 kWh a month on workdays by day, 30 by night, 20 on
/// weekends by day and 10 by night.
HeatProductionView boilerView(bool dayTypeSplit) {
    HeatProductionView view{.projectPath = "C:\\Projekt\\Kontor.qh5", .changeTime = 260101120000};
    view.unitNames = {"Panna"};
    view.dayTypeSplit = dayTypeSplit;
    // With one boiler and one use, the totals at index 0 equal the figures at index 1. Consumers 2
    // and 3 stay at zero, so they keep columns in the unit block but get no lines in the list.
    for (int consumer : {0, 1})
        for (int unit : {0, 1})
            for (int month : months) {
                auto& v = view.values;
                v(consumer, unit, 1, 1, month) = 60;
                v(consumer, unit, 2, 1, month) = 30;
                v(consumer, unit, 1, 2, month) = 20;
                v(consumer, unit, 2, 2, month) = 10;
                // Totals are entered here, not added up from the parts: 60 + 20 = 80 by day over
                // the week, 60 + 30 = 90 for a whole workday figure, 80 + 40 = 120 in all.
                v(consumer, unit, 1, 0, month) = 80;
                v(consumer, unit, 2, 0, month) = 40;
                v(consumer, unit, 0, 1, month) = 90;
                v(consumer, unit, 0, 2, month) = 30;
                v(consumer, unit, 0, 0, month) = 120;
            }
    // The table is arranged by these two flags, week split then day split, independently of
    // dayTypeSplit, which shapes the list.
    view.table = heatTable(view.values, false, false);
    return view;
}

QStringList linesOf(HeatProductionView view) { return heatProductionLines(heatProductionGrid(view)); }

}  // namespace

TEST(HeatProductionExport, WritesTheTableTheUnitBlockAndTheList) {
    const QStringList lines = linesOf(boilerView(true));
    // 36 + 2 * 117 = 270, where 117 is 3 parts of the week by 3 parts of the day by 13 periods,
    // the year before its months.
    ASSERT_EQ(lines.size(), 270);  // two consumers with output, 117 lines each
    EXPECT_EQ(lines[0], Strings(2913) + "C:\\Projekt\\Kontor.qh5;" + Strings(2914) + "260101120000");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Månad;" + Strings(4349));
    EXPECT_EQ(lines[3], "Januari;120;kWh");
    EXPECT_EQ(lines[16], "Året;1440;kWh");
    EXPECT_EQ(lines[17], "");
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[19], ";All värme;RadiatorVärme;Ventilation;Varmvatten");
    EXPECT_EQ(lines[20], "Året;1440;1440;0;0;kWh");
    EXPECT_EQ(lines[21], "Januari;120;120;0;0;kWh");
    EXPECT_EQ(lines[35], "");
    EXPECT_EQ(lines[36], "Alla brukare;Panna;Hela veckan;Hela dagen;Året;1440");
    EXPECT_EQ(lines[37], "Alla brukare;Panna;Hela veckan;Hela dagen;Januari;120");
    // The period changes fastest, then the part of the day, the part of the week and the consumer:
    // 36 + 13 = 49, 36 + 39 = 75, 36 + 117 = 153.
    EXPECT_EQ(lines[49], "Alla brukare;Panna;Hela veckan;Dagtid;Året;960");
    EXPECT_EQ(lines[75], "Alla brukare;Panna;Vardagar;Hela dagen;Året;1080");
    EXPECT_EQ(lines[153], "Värme;Panna;Hela veckan;Hela dagen;Året;1440");
    EXPECT_EQ(lines[269], "Värme;Panna;Helger;Nattid;December;10");
}

TEST(HeatProductionExport, WithOneConsumerChosenTheListNamesThatConsumerOnly) {
    // The radiators chosen: their 1 440 kWh a year are the radiators' heat, not that of all consumers.
    HeatProductionView view = boilerView(true);
    view.selection.consumer = 1;
    const QStringList lines = linesOf(view);
    ASSERT_EQ(lines.size(), 36 + 117);  // one consumer's lines
    EXPECT_EQ(lines[36], "Värme;Panna;Hela veckan;Hela dagen;Året;1440");
    EXPECT_EQ(lines.last(), "Värme;Panna;Helger;Nattid;December;10");
    EXPECT_TRUE(lines.filter(QRegularExpression("^Alla brukare;")).isEmpty());
}

TEST(HeatProductionExport, WithoutTheDayTypeSplitTheListHoldsTheWholeWeek) {
    const QStringList lines = linesOf(boilerView(false));
    ASSERT_EQ(lines.size(), 36 + 2 * 39);
    EXPECT_EQ(lines[36], "Alla brukare;Panna;-;Hela dagen;Året;1440");
    EXPECT_EQ(lines[37 + 13], "Alla brukare;Panna;-;Dagtid;Januari;80");
}

TEST(HeatProductionExport, QuotesFieldsWithTheSeparatorAndHasNoLimitOfLines) {
    HeatProductionView view = boilerView(true);
    view.unitNames = QStringList(25, "Panna; \"gamla\"");
    for (int unit = 2; unit <= 25; ++unit)
        for (int month : months)
            for (int d = 0; d <= 2; ++d)
                for (int w = 0; w <= 2; ++w)
                    for (int consumer : {0, 1})
                        view.values(consumer, unit, d, w, month) = view.values(consumer, 1, d, w, month);
    const QStringList lines = linesOf(view);
    EXPECT_EQ(lines.size(), 36 + 2 * 25 * 117);
    // The split at semicolons also cuts inside the quoted name, so three sections make up the
    // empty first field and one whole name.
    EXPECT_EQ(lines[18].section(';', 0, 2), ";\"Panna; \"\"gamla\"\"\"");
    EXPECT_EQ(lines.last(), "Värme;\"Panna; \"\"gamla\"\"\";Helger;Nattid;December;10");
    // The unit of measure closes the row once, however many units have columns in it.
    EXPECT_EQ(lines[20].count("kWh"), 1);
}

TEST(HeatProductionExport, LaysOutTheUnitBlockByTheChoice) {
    HeatProductionView view = boilerView(false);
    view.unitNames = {"Pump", "Panna"};
    // Only this one cell is set, not the boiler's total, so the full block below expects 0 under
    // "All värme" beside 5 under "Varmvatten".
    for (int month : months) view.values(3, 2, 0, 0, month) = 5;  // the boiler's hot water
    // Returns the row of unit names, the row of consumer heads and January, working on a copy so
    // that no selection carries over to the next case.
    const auto block = [&](HeatSelection selection) {
        HeatProductionView copy = view;
        copy.selection = selection;
        const QStringList lines = linesOf(copy);
        return std::tuple(lines[18], lines[19], lines[21]);
    };
    EXPECT_EQ(block({}), std::tuple(QString(";Pump;;;;Panna"),
                                    QString(";All värme;RadiatorVärme;Ventilation;Varmvatten;All värme;"
                                            "RadiatorVärme;Ventilation;Varmvatten"),
                                    QString("Januari;120;120;0;0;0;0;0;5;kWh")));
    EXPECT_EQ(block({.consumer = 3}), std::tuple(QString(";Pump;Panna"), QString(";Varmvatten;Varmvatten"),
                                                 QString("Januari;0;5;kWh")));
    // A chosen unit among several has its own figures under its own name.
    EXPECT_EQ(block({.unit = 2, .consumer = 3}),
              std::tuple(QString(";Panna"), QString(";Varmvatten"), QString("Januari;5;kWh")));
}

TEST(HeatProductionExport, TheNineColumnTableHasItsHeadsAndUnit) {
    HeatProductionView view = boilerView(true);
    view.table = heatTable(view.values, true, true);
    const QStringList lines = linesOf(view);
    EXPECT_EQ(lines[1], ";;" + Strings(7578) + ";;;" + Strings(7579) + ";;;" + Strings(4349));
    EXPECT_EQ(lines[3], "Januari;60;30;90;20;10;30;80;40;120;kWh");
    EXPECT_EQ(lines[16], "Året;720;360;1080;240;120;360;960;480;1440;kWh");
    view.table = heatTable(view.values, false, true);
    const QStringList days = linesOf(view);
    EXPECT_EQ(days[2], "Månad");  // the week heads are hidden in this arrangement
    EXPECT_EQ(days[3], "Januari;80;40;120");
    // With three columns the year's row ends in kWh, while January's above does not.
    EXPECT_EQ(days[16], "Året;960;480;1440;kWh");
}

TEST(HeatProductionExport, TheSheetTakesNumbersAsNumbers) {
    HeatProductionView view = boilerView(true);
    view.projectPath.clear();
    const Sheet sheet = heatProductionSheet(heatProductionGrid(view));
    EXPECT_TRUE(sheet.name.isEmpty()) << "the sheet keeps the name a new workbook gives it";
    EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 1}).value), Strings(2913) + Strings(2893));
    // Cells count from 1 as row and column, so {4, 2} is the second field of lines[3]. Asking for
    // a double fails if the figure was stored as text.
    EXPECT_EQ(std::get<double>(sheet.cells.at({4, 2}).value), 120);
    EXPECT_EQ(std::get<double>(sheet.cells.at({22, 2}).value), 120);
    EXPECT_EQ(std::get<QString>(sheet.cells.at({37, 5}).value), "Året");
}
