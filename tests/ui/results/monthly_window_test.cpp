/*
 * Checks the monthly energy table in its forms: the window, the printed sheet and the workbook. A
 * window's choices, taken by window.choice(), go with the run into monthTable, whose rows hold
 * values and texts with the year at index 0 and the months at 1 to 12; the print style of the
 * table differs in a few rows. The tests click options by object name, then compare the window's
 * cells with the table, the words on paper or the cells of the sheet. Some measure the printed
 * page itself, by the places of its words or the colours of its pixels. Every window refers to its
 * workspace, which must outlive it.
 */
#include "ui/results/monthly_window.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <optional>

#include "core/number_input.h"
#include "exchange/monthly_workbook.h"
#include "printing/pages/print_job.h"
#include "printing/results/monthly_sheet.h"
#include "project/project.h"
#include "results/monthly/month_values.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/text_paper.h"
#include "support/gui/user.h"
#include "ui/kit/print_command.h"

namespace {

// Loops over this range make a new workspace for every building, so nothing is carried over from
// one to the next.
constexpr Range<DefaultBuilding::Office, DefaultBuilding::School> defaultBuildings;

// Clicks an option by its object name, so that the window reacts as it does to a user. The ASSERT
// leaves only this function: after a wrong name the failure is noted, and the calling test goes on
// with the choice it had.
void choose(MonthlyWindow& window, const QString& option) {
    auto* button = window.findChild<QRadioButton*>(option);
    ASSERT_TRUE(button) << option.toStdString();
    button->click();
}

// Cells are named by the row's number and the column, so Res19_0 is the year of row 19; column 13
// holds the unit. A missing cell gives a text that no figure equals, so a comparison with a figure
// fails with a readable message instead of reading through a null pointer.
QString cellText(const MonthlyWindow& window, int row, int column) {
    const auto* cell = window.findChild<QLabel*>(QString("Res%1_%2").arg(row).arg(column));
    return cell ? cell->text() : "no such cell";
}

// The choice is copied when this is called, so later clicks in the window do not reach a Printout
// already made, and the window may be gone by the time it is printed. The workspace is held by
// reference and must still be there, and its run is read at the time of printing.
Printout sheetOf(TestWorkspace& workspace, const MonthlyWindow& window) {
    return [&workspace, choice = window.choice()](PrintJob& job) {
        printMonthTable(job, *workspace.run(), choice, workspace.settings());
    };
}

/// The office's monthly table on paper: its first page as a picture, and its words.
struct PrintedSheet {
    QImage page;
    QList<PrintedWord> words;
};
PrintedSheet printedOfficeSheet(int dotsPerInch) {
    TestWorkspace workspace(DefaultBuilding::Office);
    MonthlyWindow window(workspace, nullptr);
    const Printout sheet = sheetOf(workspace, window);
    // value(0) gives a null image if no page came out. The same Printout makes the picture and the
    // words, so the places of the words fit the picture.
    return {printToImages(letterheadOf(workspace), sheet, dotsPerInch).value(0),
            printedWords(workspace, sheet)};
}

/// January's figure of the first row that the printed table shows.
QString printedJanuary(TestWorkspace& workspace) {
    // Index 1 of a row's texts is January, index 0 the year. Rows that are hidden or blank in
    // January are passed over.
    const MonthlyWindow window(workspace, nullptr);
    const MonthTable paper =
        monthTable(*workspace.run(), window.choice(), workspace.settings(), MonthTableStyle::Print);
    for (const MonthTableRow& row : paper.rows)
        if (row.shown && !row.texts[1].isEmpty()) return row.texts[1];
    // If no row qualifies, this text is what the gallery looks for on the paper, and it will not
    // find it there.
    return "no figure";
}

}  // namespace

TEST(MonthlyWindow, TheMonthsOfEveryRowAddUpToItsYear) {
    for (DefaultBuilding building : defaultBuildings) {
        TestWorkspace workspace(building);
        MonthlyWindow window(workspace, nullptr);
        // The comparison is made in the smallest unit, where rounding weighs least.
        choose(window, "Sort_2");  // Wh/m²
        for (const QString part : {"DayPart_0", "DayPart_1", "DayPart_2"}) {
            choose(window, part);
            // Taken anew after each choice, since a choice makes the window build its table again.
            const MonthTable& table = *window.table();
            for (const MonthTableRow& row : table.rows) {
                if (!row.shown) continue;
                SCOPED_TRACE(
                    QString("%1 %2 row %3").arg(int(building)).arg(part).arg(row.number).toStdString());
                double months = 0;
                for (int month = 1; month <= 12; ++month) months += *row.values[month];
                // The margin has a part that grows with the year and a fixed one: for a year of 50
                // 000 it is 5 + 0.001. The fixed part serves rows whose year is 0.
                EXPECT_NEAR(months, *row.values[0], 1e-4 * std::abs(*row.values[0]) + 1e-3);
            }
            // Holds in every column, the year's and each month's: the total heat is that of
            // radiators, heating battery and hot water together.
            for (int column = 0; column < monthTableColumns; ++column)
                EXPECT_NEAR(*table.row(MonthRow::TotalHeat).values[column],
                            *table.row(MonthRow::HeatRad).values[column] +
                                *table.row(MonthRow::HeatBatt).values[column] +
                                *table.row(MonthRow::HotWater).values[column],
                            1e-3);
        }
        // A dwelling or an office of this program heats, lights and ventilates.
        EXPECT_GT(*window.table()->row(MonthRow::TotalHeat).values[0], 0);
        // The loop above ends with DayPart_2, so these two figures are the year's nights.
        EXPECT_GT(*window.table()->row(MonthRow::FanPart).values[0], 0);
    }
}

// Compares the three outputs for each quantity and unit. The window's table is the reference; the
// paper's is built from the same choice in its own style.
TEST(MonthlyWindow, ScreenSheetAndWorkbookShowTheSameFigures) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    MonthlyWindow window(workspace, nullptr);
    for (const QString quantity : {"Types_0", "Types_1"}) {
        choose(window, quantity);
        for (const QString unit : {"Sort_0", "Sort_1", "Sort_2"}) {
            choose(window, unit);
            SCOPED_TRACE((quantity + ' ' + unit).toStdString());
            const MonthTable& table = *window.table();
            // In the sheet row 1 holds the heads and column 2 the captions. The year's figure of
            // the table's first line therefore lies in row 2, column 3.
            const Sheet sheet = monthTableSheet(table);
            const QString printed = printedText(workspace, sheetOf(workspace, window));
            const MonthTable paper =
                monthTable(*workspace.run(), window.choice(), workspace.settings(), MonthTableStyle::Print);
            EXPECT_THAT(printed.toStdString(), testing::HasSubstr(paper.heading.toStdString()));
            // The workbook goes by the line in the table, hidden rows included, while the window's
            // cells and the paper go by the row's number. Both are needed here.
            for (int line = 0; line < table.rows.size(); ++line) {
                const MonthTableRow& row = table.rows[line];
                if (!row.shown) continue;
                for (int column = 0; column < monthTableColumns; ++column) {
                    EXPECT_EQ(cellText(window, row.number, column), row.texts[column]);
                    // A cell that the window leaves without text goes in as 0.
                    const auto cell = sheet.cells.find({2 + line, 3 + column});
                    ASSERT_NE(cell, sheet.cells.end());
                    // The number stored is the one shown, read back from the text, and not the
                    // unrounded value behind it.
                    EXPECT_DOUBLE_EQ(std::get<double>(cell->second.value), TextToValue(row.texts[column]));
                }
                // The paper has the window's rows and figures, but for the heat production's own.
                if (row.group != MonthRowGroup::Production) {
                    EXPECT_EQ(paper.row(row.number).texts, row.texts);
                }
                // An empty text is part of any string, so looking for it on the paper would prove
                // nothing.
                if (!row.texts[0].isEmpty()) {
                    EXPECT_THAT(printed.toStdString(), testing::HasSubstr(row.texts[0].toStdString()));
                }
            }
        }
    }
}

/// Each group's caption row stands on its band's stronger shade, its rows on the lighter one.
TEST(MonthlySheet, EachGroupStandsOnItsBand) {
    // Counts the pixels of each shade on the page rather than looking at given places.
    TestWorkspace workspace(DefaultBuilding::Office);
    MonthlyWindow window(workspace, nullptr);
    const QImage page = printToImages(letterheadOf(workspace), sheetOf(workspace, window)).value(0);
    ASSERT_FALSE(page.isNull());
    // Only pixels of exactly this colour count. Letters and their softened edges fall outside, so
    // the counts are somewhat lower than the areas.
    const auto pixels = [&page](const QColor& colour) {
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) count += page.pixelColor(x, y) == colour;
        return count;
    };
    const std::pair<QColor, QColor> bands[]{{{255, 176, 176}, {255, 192, 192}},   // heating
                                            {{128, 255, 128}, {176, 255, 176}},   // electricity
                                            {{176, 176, 255}, {192, 192, 255}},   // cooling
                                            {{192, 192, 192}, {224, 224, 224}}};  // heat production
    for (const auto& [band, cells] : bands) {
        // The deeper shade must be present as an area and not as a few stray dots. The lighter one
        // covers several rows against the band's one and must take up more of the page.
        EXPECT_GT(pixels(band), 200) << band.name().toStdString();
        EXPECT_GT(pixels(cells), pixels(band)) << cells.name().toStdString();
    }
}

TEST(MonthlySheet, NamesItsChoicesQuantityAndUnitInItsOwnWords) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    MonthlyWindow window(workspace, nullptr);
    // Builds the paper's table at each call, so it follows the choices clicked in between.
    const auto heading = [&] {
        return monthTable(*workspace.run(), window.choice(), workspace.settings(), MonthTableStyle::Print)
            .heading;
    };
    // English stays on for the rest of the test, which is why the Swedish words below show that
    // the sheet does not follow the language.
    InEnglish english;
    choose(window, "Sort_1");  // MWh
    EXPECT_EQ(heading(), "Energi [MWh]");
    const QString printed = printedText(workspace, sheetOf(workspace, window));
    for (const char* fixed : {"Månadsdata", "Tabell typ", "Del av dygn", "Storhet", "Sort", "Totalt",
                              "Energi", "Radiator", "Total El"})
        EXPECT_TRUE(printed.contains(fixed)) << fixed;
    EXPECT_FALSE(printed.contains("Typ av värmeproduktion"));   // the paper's panel has four frames
    EXPECT_EQ(groupCaption(MonthRowGroup::Heat), "V Ä R M E");  // drawn letter-spaced, so looked up here
    choose(window, "Types_1");
    // The same button stands for Wh/m² when energy is shown and for W/m² when power is.
    choose(window, "Sort_2");
    EXPECT_EQ(heading(), "Effekt [W/m²]");
}

// The sheet's totals count electricity by its own boxes, as they are drawn: the electricity total ticked, the
// heat not, whatever the window's boxes say.
TEST(MonthlySheet, ItsTotalsCountElectricityByItsOwnBoxes) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    MonthlyWindow window(workspace, nullptr);
    // Kept before the boxes are clicked: this is the choice that the sheet's own boxes stand for.
    const MonthTableChoice drawn = window.choice();
    const MonthTable asDrawn =
        monthTable(*workspace.run(), drawn, workspace.settings(), MonthTableStyle::Print);
    window.findChild<QCheckBox*>("IsEl0")->click();  // the heat counts as electricity on screen
    window.findChild<QCheckBox*>("IsEl1")->click();  // and the electricity total no longer does
    // The same table with the clicked boxes, used only to show that they would have changed a
    // total.
    const MonthTable onScreen =
        monthTable(*workspace.run(), window.choice(), workspace.settings(), MonthTableStyle::Print);
    // Printed after the clicks, so a sheet that followed the window's boxes would hold the figures
    // of onScreen.
    const QStringList printed = printedText(workspace, sheetOf(workspace, window)).split('\n');
    bool differs = false;
    for (int total : {24, 25, 26}) {
        const MonthTableRow& row = asDrawn.row(total);
        // simplified() folds each run of spaces into one, which lets a printed line be compared
        // with the caption followed by a single space.
        const auto line = std::ranges::find_if(
            printed, [&](const QString& each) { return each.simplified().startsWith(row.caption + ' '); });
        ASSERT_NE(line, printed.end()) << row.caption.toStdString();
        // Cuts off the caption and the space after it. The first word left is the year's figure.
        const QStringList words = line->simplified().mid(row.caption.size() + 1).split(' ');
        EXPECT_EQ(words.value(0), row.texts[0]) << row.caption.toStdString();
        // Set if at least one of the three totals differs; the boxes need not touch them all.
        differs |= onScreen.row(total).texts[0] != row.texts[0];
    }
    // If the clicks changed nothing, the comparison above would hold whichever boxes the sheet
    // went by.
    EXPECT_TRUE(differs) << "the window's boxes change no total";
}

TEST(MonthlySheet, APanelOfPowersOffersUnitsOfPower) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    MonthlyWindow window(workspace, nullptr);
    choose(window, "Types_1");  // Effekt
    QStringList panel;
    // The list is searched for whole words, so "kW" is not found inside "kWh". That is what allows
    // the two sets of units to be told apart.
    for (const PrintedWord& word : printedWords(workspace, sheetOf(workspace, window))) panel << word.text;
    for (const char* power : {"kW", "MW", "W/m²"}) EXPECT_TRUE(panel.contains(power)) << power;
    for (const char* energy : {"kWh", "MWh", "Wh/m2"}) EXPECT_FALSE(panel.contains(energy)) << energy;
    choose(window, "Types_0");  // Energi
    // The words of the first print must go, or units left over from it would mix with those of the
    // second.
    panel.clear();
    for (const PrintedWord& word : printedWords(workspace, sheetOf(workspace, window))) panel << word.text;
    for (const char* energy : {"kWh", "MWh", "Wh/m2"}) EXPECT_TRUE(panel.contains(energy)) << energy;
}

TEST(MonthlyWindow, CaptionsGoIntoTheWorkbookAsText) {
    MonthTable table;
    // A text that begins with an equals sign would be a formula if it were typed into a workbook.
    // It has to arrive as text, both in a head and in a caption.
    table.heads[0] = "=SUM(A1)";
    table.rows << MonthTableRow{.number = 0, .caption = "=1+1", .texts = {"12,5", "0", ""}};
    const Sheet sheet = monthTableSheet(table);
    EXPECT_EQ(sheet.name, "Sheet1");  // the new workbook's own, no widths or formats of ours
    EXPECT_TRUE(sheet.columnWidths.empty());
    // std::get throws if the cell holds another kind of value, so reading a QString here also
    // checks that the cell is text.
    EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 3}).value), "=SUM(A1)");
    EXPECT_EQ(std::get<QString>(sheet.cells.at({2, 2}).value), "=1+1");
    // The comma in "12,5" is the decimal sign, and the cell gets the number 12.5.
    EXPECT_DOUBLE_EQ(std::get<double>(sheet.cells.at({2, 3}).value), 12.5);
    EXPECT_DOUBLE_EQ(std::get<double>(sheet.cells.at({2, 4}).value), 0);
    EXPECT_DOUBLE_EQ(std::get<double>(sheet.cells.at({2, 5}).value), 0);  // a cell with no text
}

TEST(MonthlyWindow, TheYearTablesWorkbookKeepsItsHiddenHeads) {
    TestWorkspace workspace;
    MonthlyWindow window(workspace, nullptr);
    // The sheet is built while the year table is chosen. It is a value of its own, so the later
    // change back to the month table leaves it as it is.
    choose(window, "TableType_1");
    const Sheet sheet = monthTableSheet(monthTable(*workspace.run(), window.choice(), workspace.settings()));
    // Head 8 goes into column 3 + 8 = 11. It is the last head in use, and the columns after it
    // belong to months that this table does not have.
    EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 3 + 8}).value), "Helg Natt");
    // The year table's heads are longer and are set in 6 points; going back to the months must
    // restore the 8 points.
    const auto headPoints = [&] { return window.findChild<QLabel*>("MyLabel8")->font().pointSize(); };
    EXPECT_EQ(headPoints(), 6);
    choose(window, "TableType_0");
    EXPECT_EQ(headPoints(), 8);
    for (int column = 9; column <= 12; ++column)  // columns L to O
        EXPECT_EQ(std::get<QString>(sheet.cells.at({1, 3 + column}).value), "Unknown");
}

// Working days are typed per month, and the window turns each into a share of that month.
TEST(MonthlyWindow, OperatingDaysAddUpAndCanBeRestored) {
    TestWorkspace workspace;
    MonthlyWindow window(workspace, nullptr);
    auto* february = window.findChild<QLineEdit*>("TPart2");
    february->setText("14");
    // setText does not emit textEdited, so the signal that typing would give is sent by hand.
    emit february->textEdited("14");
    // With February at 14 instead of 28 days the year becomes 365 - 28 + 14 = 351, and the month's
    // factor 14 / 28 = 0.5.
    EXPECT_EQ(window.findChild<QLineEdit*>("TPart0")->text(), "351");
    EXPECT_FLOAT_EQ(window.dayFactors()[2], 0.5f);
    // The factors are indexed by month. Index 0 belongs to no month and stays at 1.
    EXPECT_FLOAT_EQ(window.dayFactors()[0], 1);
    // The year is the sum of the months: what is typed there gives way to it.
    auto* year = window.findChild<QLineEdit*>("TPart0");
    year->setText("100");
    emit year->textEdited("100");
    EXPECT_EQ(year->text(), "351");
    // Puts back the full number of days in all months, so the sum is 365 again and February's
    // factor 1.
    window.findChild<QPushButton*>("reset")->click();
    EXPECT_EQ(year->text(), "365");
    EXPECT_FLOAT_EQ(window.dayFactors()[2], 1);
}

// The window is opened with English already chosen, and all its fixed texts must still be the
// Swedish ones.
TEST(MonthlyWindow, ChoicesAndRowsReadTheSameInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        // One unit with a known name makes the captions of the heat production rows predictable.
        // The change comes before the window, which builds its rows from the project.
        project.HeatingSystem.units.resize(1);
        project.HeatingSystem.units.front().Name = "Panna";
    });
    MonthlyWindow window(workspace, nullptr);
    EXPECT_EQ(window.windowTitle(), "Månadsdata");
    const std::pair<const char*, const char*> buttons[]{
        {"TableType_0", "Månadsdata"}, {"TableType_1", "Årsdata"},  {"DayPart_0", "Totalt"},
        {"DayPart_2", "Natt"},         {"Types_1", "Effekt"},       {"Sort_2", "Wh/m²"},
        {"Heat_type1", "Köpt energi"}, {"Periody1", "Del av året"},
    };
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(window.findChild<QAbstractButton*>(name)->text(), caption) << name;
    EXPECT_EQ(window.findChild<QCheckBox*>("Unit_Check0")->text(), "Totalen för varje enhet");
    for (const auto& [name, caption] : {std::pair{"MyLabel5", "Maj"}, {"MyLabel10", "Okt"}})
        EXPECT_EQ(window.findChild<QLabel*>(name)->text(), caption);
    EXPECT_EQ(window.findChild<QPushButton*>("reset")->text(), "Återställ original");
    // The expression takes every check box whose object name begins with IsEl, so a box added
    // later is covered too.
    for (const QCheckBox* box : window.findChildren<QCheckBox*>(QRegularExpression("^IsEl")))
        EXPECT_TRUE(box->toolTip().isEmpty()) << box->objectName().toStdString();
    QStringList frames;
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) frames << frame->title();
    // Asks only that these titles are among the frames; others may stand beside them.
    EXPECT_THAT(frames, testing::IsSupersetOf({"Tabell typ", "Del av dygn", "Storhet", "Sort", "Period",
                                               "Typ av värmeproduktion", "Visad värmeenhet",
                                               "Ange antal dagar med drift"}));
    // One unit: its name and the consumers.
    EXPECT_EQ(window.findChild<QLabel*>("Desc_E16")->text(), "Panna Radiatorer");
    // A unit takes four rows. With a single unit these are rows 16 to 19, the last of them its
    // total.
    EXPECT_EQ(window.findChild<QLabel*>("Desc_E19")->text(), "Panna Totalt");
}

TEST(MonthlySheet, ItsHeatProductionRowsHoldTheFirstTwoUnitsWithoutAUnitColumn) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.HeatingSystem.units.resize(1);
        project.HeatingSystem.units.front().Name = "Panna";
    });
    MonthlyWindow window(workspace, nullptr);
    choose(window, "Heat_type2");  // the screen's choice of cost does not reach the paper
    // Builds the paper's table from the project as it then is, so it is called again after a unit
    // has been added.
    const auto paper = [&] {
        return monthTable(*workspace.run(), window.choice(), workspace.settings(), MonthTableStyle::Print);
    };
    MonthTable table = paper();
    EXPECT_EQ(table.row(16).caption, "Panna Radiatorer");
    EXPECT_EQ(table.row(19).caption, "Panna Totalt");
    // Row 20 is the first row of a second unit, and there is none yet.
    EXPECT_FALSE(table.row(20).shown);
    EXPECT_TRUE(table.row(19).unit.isEmpty());
    double months = 0;
    for (int month = 1; month <= 12; ++month) months += *table.row(19).values[month];
    // Checked before the sum, because the margin below is a thousandth of this figure and would be
    // nothing for a year of 0.
    EXPECT_GT(*table.row(19).values[0], 0);
    EXPECT_NEAR(months, *table.row(19).values[0], 1e-3 * *table.row(19).values[0]);

    // push_back may be given an element of the vector itself, even if it has to move its storage.
    // The new unit is a full copy, so both are named Panna.
    workspace.change(
        [](Project& project) { project.HeatingSystem.units.push_back(project.HeatingSystem.units.front()); });
    table = paper();
    // With two units rows 16 to 19 belong to the first and 20 to 23 to the second. The rows are
    // now captioned by number, Enhet1 and Enhet2, except for the total of the first, which keeps
    // the unit's name.
    const std::pair<int, const char*> captions[]{{16, "Enhet1 Radiatorer"},
                                                 {18, "Enhet1 Tappvarmvatten"},
                                                 {19, "Panna Totalt"},
                                                 {20, "Enhet2 Radiatorer"},
                                                 {23, "Enhet2 Totalt"}};
    for (const auto& [number, caption] : captions) {
        EXPECT_EQ(table.row(number).caption, caption);
        EXPECT_TRUE(table.row(number).shown);
    }
}

TEST(MonthlyWindow, TheKindOfHeatProductionChosenByKeyboardRebuildsTheTable) {
    TestWorkspace workspace;
    MonthlyWindow window(workspace, nullptr);
    // Row 19 is the total of the first heat unit and column 13 its unit. The label is looked up
    // once and read again at the end, so the rebuild has to refill the cell and not replace it.
    const auto* unit = window.findChild<QLabel*>("Res19_13");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->text(), "kWh");
    auto* cost = window.findChild<QRadioButton*>("Heat_type2");
    // A Qt button answers to Space when the key is let go, so both the press and the release are
    // sent.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(cost, &space);
    }
    ASSERT_TRUE(cost->isChecked());
    EXPECT_EQ(unit->text(), "kr");
}

TEST(Gallery, MonthlyWindowOfTheDefaultBuildings) {
    // The workspace is kept outside the functions because the window handed over refers to it.
    // emplace destroys the workspace of the building before, so nothing made from that one may
    // still be in use when it runs.
    std::optional<TestWorkspace> own;
    for (DefaultBuilding building : defaultBuildings) {
        showInGallery(QString("MonthlyWindow%1").arg(static_cast<int>(building)), [&](TestWorkspace&) {
            own.emplace(building);
            return new MonthlyWindow(*own, nullptr);
        });
        printInGallery(
            QString("MonthlySheet%1").arg(static_cast<int>(building)),
            [&](TestWorkspace&) {
                own.emplace(building);
                // This window serves only to give its choice. It is gone when the function
                // returns, which does no harm, as sheetOf has copied the choice.
                const MonthlyWindow window(*own, nullptr);
                return sheetOf(*own, window);
            },
            [&](TestWorkspace&) {
                // Takes January's figure from the workspace that own holds, so it must be asked
                // for after the workspace of this building has been put there.
                return QStringList{"Månadsdata", "Energi", printedJanuary(*own)};
            });
    }
}

// The words in the inner brackets must be found on the printed page. The function that follows is
// called on the spot, and what remains of its window is the choice copied into the Printout.
GALLERY_PRINTOUT(MonthlyTableSheet, ("Månadsdata", "Energi", printedJanuary(workspace)), [&] {
    MonthlyWindow window(workspace, nullptr);
    return sheetOf(workspace, window);
}())
GALLERY_WINDOW(MonthlyYearTableInPower, [&] {
    // The three choices are made before the window is handed over, so the picture shows the widest
    // mixture: year table, power, and heat production as cost.
    auto* window = new MonthlyWindow(workspace, nullptr);
    choose(*window, "TableType_1");
    choose(*window, "Types_1");
    choose(*window, "Heat_type2");
    return window;
}())

GALLERY_WINDOW(MonthlyWindowThreeUnits, [&] {
    workspace.change([](Project& project) {
        std::vector<PrimärEnergiUnits>& units = project.HeatingSystem.units;
        for (const char* name : {"Reserv", "Spets"}) {
            // Copies the first unit to the end and then renames the copy, so the three units
            // differ in name only. It needs at least one unit in the project.
            units.push_back(units.front());
            units.back().Name = name;
        }
    });
    return new MonthlyWindow(workspace, nullptr);
}())

TEST(MonthlyWindow, HeatUnitBoxesBearTheUnitsNames) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        std::vector<PrimärEnergiUnits>& units = project.HeatingSystem.units;
        // Cut down to one unit first, so that the project has exactly three after the loop and the
        // numbers of the boxes are known.
        units.resize(1);
        units.front().Name = "Panna";
        for (const char* name : {"Reserv", "Spets"}) {
            units.push_back(units.front());
            units.back().Name = name;
        }
    });
    MonthlyWindow window(workspace, nullptr);
    // Box 0 is the total of each unit; boxes 1 and up belong to the units in their order.
    const auto box = [&](int item) {
        return window.findChild<QCheckBox*>("Unit_Check" + QString::number(item));
    };
    ASSERT_TRUE(box(0) && box(3) && box(4));
    EXPECT_TRUE(box(0)->isChecked());
    EXPECT_EQ(box(1)->text(), "Panna");
    EXPECT_EQ(box(3)->text(), "Spets");
    EXPECT_FALSE(box(3)->isHidden());
    // There is no fourth unit, so its box is there but hidden.
    EXPECT_TRUE(box(4)->isHidden());
    window.show();
    // The box itself is not hidden, but a child is visible only if its parents are, and the frame
    // round it is not shown.
    EXPECT_FALSE(box(1)->isVisible()) << "the frame of the units stays hidden with them";
}

// Each of the 29 rows has a "?", which does nothing, shown and hidden with its row: with one heating unit the
// rows of all units together are not there, and neither are their "?".
TEST(MonthlyWindow, EachRowHasAQuestionMarkThatGoesWithTheRow) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.HeatingSystem.units.resize(1); });
    MonthlyWindow window(workspace, nullptr);
    window.show();
    const auto help = [&](int row) { return window.findChild<QToolButton*>("HelpE" + QString::number(row)); };
    // The expression is tied at both ends, so only names made of HelpE and a number are counted.
    EXPECT_EQ(window.findChildren<QToolButton*>(QRegularExpression("^HelpE\\d+$")).size(), 29);
    EXPECT_EQ(help(MonthRow::HeatRad)->text(), "?");
    // Counts the visible windows of the whole program. It is compared before and after the click,
    // so other windows that are open do not disturb it.
    const auto shown = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) count += widget->isVisible();
        return count;
    };
    const int before = shown();
    help(MonthRow::HeatRad)->click();
    // Lets events that are still waiting run, so that a window opened with a delay would be
    // counted as well.
    QApplication::processEvents();
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(help(MonthRow::HeatRad)->whatsThis().isEmpty());
    // With one heating unit the first row of heat production is shown and the last is not; the
    // buttons follow them.
    EXPECT_FALSE(help(MonthRow::FirstProduction)->isHidden());
    EXPECT_TRUE(help(MonthRow::LastProduction)->isHidden());
}

// The table is changed after the window has been laid out for the months, which is when room could
// be lacking.
TEST(MonthlyWindow, KeepsRoomForTheYearTable) {
    TestWorkspace workspace;
    MonthlyWindow window(workspace, nullptr);
    window.show();
    QApplication::processEvents();
    choose(window, "TableType_1");
    // One layout can ask for another, so the waiting events are run three times before the look is
    // judged.
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    expectFinishedLook(window);
}

namespace {

GALLERY_WINDOW(MonthlyWindowEastWindowsOnly, [&] {
    workspace.change([](Project& project) {
        // East gets 60 and each other facade 0. Setting them all keeps windows of the default
        // building from remaining on the other sides.
        for (Facade facade : facades)
            project.building.windows.Bv_Window(facade).area = facade == Facade::East ? 60 : 0;
        // The areas are given facade by facade, so the way of entering them is set to match.
        project.building.windows.Bl_Window.area = FacadeInputMode::PerFacade;
    });
    return new MonthlyWindow(workspace, nullptr);
}())

}  // namespace

// Over each group's first row on paper its band shows in its deeper shade.
// The row labels reach 60 twips into the first figure's cell, and a caption that fills its label beyond that:
// no ground laid after a caption covers any of its letters, so a heat unit's hot water, "Bergvärmepump
// Tappvarmvatten", is printed whole.
TEST(MonthlySheet, NoGroundCoversACaptionWrittenBeforeIt) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.HeatingSystem.units.at(0).Name = "Bergvärmepump"; });
    MonthlyWindow window(workspace, nullptr);
    // Keeps a list of what is drawn, in order: each mark is either a text or a filled ground, with
    // the rectangle it takes up.
    TextPaper paper;
    QPainter painter(&paper);
    painter.scale(4, 4);  // a sheet of A4 in pixels of 1/96 inch, on a paper of 384 dots an inch
    const Letterhead letterhead = letterheadOf(workspace);
    // The job asks for a canvas for each page and gets the same one whatever the orientation. 794
    // by 1123 pixels are 210 by 297 mm at 96 dots an inch.
    PrintJob job(letterhead, [&](PageOrientation) { return Canvas(painter, QRect(0, 0, 794, 1123)); });
    printMonthTable(job, *workspace.run(), window.choice(), workspace.settings());
    // Drawing has to be finished before the marks are read.
    painter.end();
    bool printed = false;
    for (int mark = 0; mark < paper.marks.size(); ++mark) {
        const TextPaper::Mark& written = paper.marks[mark];
        if (written.fill) continue;
        // Remembers whether the long caption was met in full. Without it the loop could find no
        // fault simply because the text had been shortened or left out.
        printed = printed || written.text == "Bergvärmepump Tappvarmvatten";
        // Only what is drawn later can cover a text; a ground laid earlier lies beneath it. The
        // inner loop therefore starts after the text's own place in the list.
        for (int after = mark + 1; after < paper.marks.size(); ++after) {
            if (!paper.marks[after].fill) continue;
            // The text's rectangle is drawn in by 1 on each side, so grounds that merely touch its
            // edge do not count.
            EXPECT_FALSE(paper.marks[after].at.intersects(written.at.adjusted(1, 1, -1, -1)))
                << written.text.toStdString();
        }
    }
    EXPECT_TRUE(printed);
}

TEST(MonthlySheet, CaptionsEachGroupInTheShadeOfItsBand) {
    constexpr int dotsPerInch = 110;
    const auto [page, words] = printedOfficeSheet(dotsPerInch);
    // Turns cm on the paper into dots in the picture: 2.54 cm are 110 dots.
    const auto dots = [](double cm) { return static_cast<int>(cm / 2.54 * dotsPerInch); };
    // Each group is found by the first word of its first row and paired with the colour of the
    // band above that row.
    const std::pair<const char*, QColor> groups[]{{"Radiator", {255, 176, 176}},
                                                  {"Kylmaskiner", {128, 255, 128}},
                                                  {"Vattenkrets", {176, 176, 255}},
                                                  {"Person", {255, 255, 0}},
                                                  {"Fjärrvärme", {192, 192, 192}}};
    for (const auto& [first, band] : groups) {
        const auto word = std::ranges::find_if(words, [&](const PrintedWord& w) { return w.text == first; });
        ASSERT_NE(word, words.end()) << first;
        bool found = false;
        // Looks straight up from the top of the word, at most 0.8 cm or about 34 dots, until the
        // band's colour is met. It keeps 2 dots inside the word's left edge so as not to run along
        // a border.
        for (int y = dots(word->top); y > dots(word->top - 0.8) && !found; --y)
            found = page.pixelColor(dots(word->left) + 2, y) == band;
        EXPECT_TRUE(found) << first;
    }
}

// The year table's heads are small, so the window opens as wide as the month table in kWh needs; figures in
// Wh/m² or costs need more, and every caption stays whole as the choices change while it is open.
TEST(MonthlyWindow, GrowsForWiderFiguresWhileOpen) {
    TestWorkspace workspace;
    MonthlyWindow window(workspace, nullptr);
    window.show();
    QApplication::processEvents();
    // Each choice leaves the earlier ones standing. The window thus goes from the year table to
    // power, to W/m² and to cost, then back to the months with these still chosen, and at last to
    // energy.
    for (const char* name : {"TableType_1", "Types_1", "Sort_2", "Heat_type2", "TableType_0", "Types_0"}) {
        choose(window, name);
        // The new size is worked out in events that wait in the queue; they must have run before
        // the look is checked.
        QApplication::processEvents();
        SCOPED_TRACE(name);
        expectFinishedLook(window);
    }
}

// The paper builds the table that the screen shows: the supply's rows read one figure in every month on
// both, the supply's own.
TEST(MonthlyWindow, TheSupplysRowsReadAlikeOnScreenAndOnPaper) {
    for (DefaultBuilding building : defaultBuildings) {
        TestWorkspace workspace(building);
        MonthlyWindow window(workspace, nullptr);
        // Rows 16 to 19 belong to the first heat unit. The list of rows below relies on there
        // being only one.
        ASSERT_EQ(workspace.project().HeatingSystem.units.size(), 1U);
        const MonthTable paper =
            monthTable(*workspace.run(), window.choice(), workspace.settings(), MonthTableStyle::Print);
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(QString("%1 month %2").arg(int(building)).arg(month).toStdString());
            // The cast gives all elements of the list one type, which the loop needs in order to
            // deduce it.
            for (int row : {16, 17, 18, 19, int(MonthRow::TotalHeatMade)})
                EXPECT_EQ(window.table()->row(row).texts[month], paper.row(row).texts[month]) << row;
        }
    }
}

// One window stays open through a change of the project, and another opened afterwards gives the
// figures it should have.
TEST(MonthlyWindow, LeftOpenItShowsTheLatestRunInEveryCell) {
    TestWorkspace workspace(DefaultBuilding::Office);
    MonthlyWindow window(workspace, nullptr);
    choose(window, "Sort_2");  // Wh/m²
    const double before = *window.table()->row(MonthRow::TotalHeat).values[0];
    workspace.change([](Project& project) {
        // Twice the wall on every facade means clearly more heat lost, and with it a higher total.
        for (Facade facade : {Facade::South, Facade::East, Facade::West, Facade::North})
            project.building.walls.Bv_Wall(facade).area *= 2;
    });
    window.showRun(ProjectChange::Edited);  // as the workspace tells each view of a new run
    // The heat of a building with twice its walls, read by a window opened after the run.
    MonthlyWindow fresh(workspace, nullptr);
    choose(fresh, "Sort_2");
    const double after = *fresh.table()->row(MonthRow::TotalHeat).values[0];
    // The new figure must be more than 5 % above the old one. If they were close, a window still
    // showing the former run could not be told from an updated one.
    ASSERT_GT(after, before * 1.05);
    EXPECT_DOUBLE_EQ(*window.table()->row(MonthRow::TotalHeat).values[0], after);
    // The table may be right while the labels are old, so the texts in the cells are compared as
    // well.
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(cellText(window, MonthRow::TotalHeat, month), cellText(fresh, MonthRow::TotalHeat, month));
}

// The panel of choices stands at 3.6, 5 cm with every option, the table at 1.6, 8 cm with its rows where the
// window has them, and the groups' names run down its left edge.
TEST(MonthlySheet, StandsItsChoicesAndTableWhereTheWindowDrawsThem) {
    TestWorkspace workspace(DefaultBuilding::Office);
    MonthlyWindow window(workspace, nullptr);
    const QList<PrintedWord> words = printedWords(workspace, sheetOf(workspace, window));
    // Gives the first word with this text at or below the given height, or null. The pointer goes
    // into the list of words, which stays unchanged for the whole test.
    const auto find = [&](const QString& text, double minimumTop = 0) -> const PrintedWord* {
        const auto at = std::ranges::find_if(
            words, [&](const PrintedWord& w) { return w.text == text && w.top >= minimumTop; });
        return at == words.end() ? nullptr : &*at;
    };
    // The words are placed from the paper's edge; the first row's label tells by how much.
    const PrintedWord* radiator = find("Radiator");
    ASSERT_TRUE(radiator);
    // The first row's label should lie 8 + 360 / 567 = 8.63 cm down. What its word has beyond that
    // is the shift, which is taken off every other place below.
    const double down = radiator->top - (8 + 360 / 567.0);
    for (const char* option : {"Årsdata", "Natt", "Effekt", "Wh/m2"}) {
        const PrintedWord* word = find(option);
        ASSERT_TRUE(word) << option;
        EXPECT_GT(word->top - down, 5) << option;
        // The panel is 1575 twips high, or 2.78 cm, so every option must lie between 5 and 7.78
        // cm.
        EXPECT_LT(word->top - down, 5 + 1575 / 567.0) << option;
    }
    // The heights are in twips from the top of the table: 5280 are 9.31 cm and 8760 are 15.45 cm,
    // which gives 17.31 and 23.45 cm on the sheet.
    const std::pair<const char*, double> rows[]{{"Person", 5280}, {"Kyla", 8760}};
    for (const auto& [first, top] : rows) {
        // The search starts at the first row's height, so that a like word in the panel of choices
        // is not taken for a row.
        const PrintedWord* word = find(first, radiator->top);
        ASSERT_TRUE(word) << first;
        EXPECT_NEAR(word->top - down, 8 + top / 567, 0.1) << first;
    }
    // The group's name is drawn as separate letters, so its V stands as a word of its own. The
    // search begins a little above the first row.
    const PrintedWord* letter = find("V", radiator->top - 0.5);
    ASSERT_TRUE(letter);
    EXPECT_LT(letter->left, radiator->left - 0.2);
    EXPECT_NEAR(letter->top - down, 8 + 375 / 567.0, 0.1);
}

// On paper a row's label is 225 twips high, its figures' cells 240, the first row's label 240 too.
TEST(MonthlySheet, ItsFiguresStandInCellsTallerThanTheirLabels) {
    // Fine enough to tell the heights apart: at 400 dots an inch 225 twips are 62.5 dots and 240
    // are 66.7, while at 110 dots they would differ by little more than one.
    constexpr int dotsPerInch = 400;
    const auto [page, words] = printedOfficeSheet(dotsPerInch);
    const auto radiator =
        std::ranges::find_if(words, [](const PrintedWord& w) { return w.text == "Radiator"; });
    ASSERT_NE(radiator, words.end());
    // There are 1440 twips to an inch, so one twip is about 0.28 dots here.
    const auto dots = [](double twips) { return twips / 1440 * dotsPerInch; };
    const double cm = dotsPerInch / 2.54;
    // How high the box of the heat rows' shade is that holds the point, twips.
    const auto height = [&](double x, double y) {
        const QColor cell(255, 192, 192);
        const int column = static_cast<int>(x);
        int top = static_cast<int>(y), bottom = top;
        // A point outside the shade gives 0, which is far from any expected height and so fails
        // the check.
        if (page.pixelColor(column, top) != cell) return 0.0;
        while (page.pixelColor(column, top - 1) == cell) --top;
        while (page.pixelColor(column, bottom + 1) == cell) ++bottom;
        // Both end rows belong to the box, hence the 1 added. Dividing by the dots of one twip
        // brings the height back to twips.
        return (bottom - top + 1) / dots(1);
    };
    // The label's left is about where its word begins; the month cells begin 1800 twips further on.
    const double left = radiator->left * cm, labelX = left + dots(1500), cellX = left + dots(1800 + 608 + 60);
    // The margin of 8 twips is about two dots, roughly half of the 15 twips between a common label
    // and a cell.
    for (const auto& [row, label] : {std::pair(0, 240), std::pair(1, 225)}) {
        // Rows follow each other at 300 twips, and the point measured lies 60 twips below the top
        // of the word.
        const double y = radiator->top * cm + dots(300 * row + 60);
        EXPECT_NEAR(height(labelX, y), label, 8) << row;
        EXPECT_NEAR(height(cellX, y), 240, 8) << row;
    }
}

TEST(MonthlyWindow, GivesARowsFiguresWithThePeriodAndOperatingDaysChosen) {
    TestWorkspace workspace;
    MonthlyWindow window(workspace, nullptr);
    const ::Run& run = *workspace.run();
    constexpr DayPart whole = DayPart::WholeDay;
    // Taken before the choices, while all days count. It supplies both the months to be kept and
    // the year to compare with.
    const MonthTermValues opened = window.termValues(run);
    // January out of operation leaves the other months of the year.
    float rest = 0;
    for (int month = 2; month <= 12; ++month) rest += opened.EVal1(MonthRow::HeatRad, month, whole);
    const float year = opened.EValTotal_VV(MonthRow::HeatRad, whole);
    // January must make up more than a tenth of the year, so that leaving it out is plain to see
    // in the total.
    ASSERT_LT(rest, 0.9f * year);
    // Part of the year is chosen first, then the setting of days is opened, and last January is
    // given 0 days.
    choose(window, "Periody1");
    click(window, "PartSet");
    type(window, "TPart1", "0");
    // Asked for again, since the values taken earlier belong to the choices as they were then.
    const MonthTermValues chosen = window.termValues(run);
    EXPECT_EQ(chosen.EVal1(MonthRow::HeatRad, 1, whole), 0);
    // The year is now the sum of February to December. The margin is a ten-thousandth of the full
    // year and allows for the rounding of float sums.
    EXPECT_NEAR(chosen.EValTotal_VV(MonthRow::HeatRad, whole), rest, 1e-4 * year);
}

TEST(MonthlyWindow, OpensWithoutTheKindOfHeatProduction) {
    TestWorkspace workspace;
    MonthlyWindow window(workspace, nullptr);
    // isVisible is true only for widgets in a window that is shown, so this must come before the
    // frames are looked at.
    window.show();
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (frame->title() == "Tabell typ") {
            EXPECT_TRUE(frame->isVisible());
        } else if (frame->title() == "Typ av värmeproduktion") {
            // The frame exists from the start and is merely kept hidden, so it is found among the
            // children all the same.
            EXPECT_FALSE(frame->isVisible());
        }
    }
}

TEST(MonthlyWindow, WithoutARunEveryCellReadsZero) {
    // A workspace whose run is missing, as before anything has been calculated. The override makes
    // the window meet a null run already while it is built.
    struct Uncalculated : TestWorkspace {
        const ::Run* run() const override { return nullptr; }
    } workspace;
    MonthlyWindow window(workspace, nullptr);
    // Takes the year, the first month and the last of row 0. The cells must hold a written zero,
    // not an empty text.
    for (const int column : {0, 1, 12}) EXPECT_EQ(cellText(window, 0, column), "0") << column;
}
