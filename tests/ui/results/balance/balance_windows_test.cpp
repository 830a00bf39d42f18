#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <map>
#include <optional>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "printing/results/balance_charts.h"
#include "printing/results/balance_sheets.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/results/balance/balance_day_window.h"
#include "ui/results/balance/balance_detailed_day_window.h"
#include "ui/results/balance/balance_month_window.h"
#include "ui/results/balance/balance_temperature_window.h"
#include "ui/results/balance/balance_window.h"
#include "ui/results/balance/balance_year_window.h"

namespace {

using Buildings = Range<DefaultBuilding::Office, DefaultBuilding::School>;

/// A window of each default building in the gallery, made in each language as the user would make it.
void showForEachBuilding(const QString& name, const std::function<QWidget*(TestWorkspace&)>& open) {
    std::optional<TestWorkspace> own;
    for (DefaultBuilding building : Buildings{})
        showInGallery(QString("%1%2").arg(name).arg(static_cast<int>(building)), [&](TestWorkspace&) {
            own.emplace(building);
            return open(*own);
        });
}

/// Lets the event loop run for a while, so that timers fire.
void wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// A left click near the top left corner of a box.
void clickIn(QWidget& box) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
}

void settle(QWidget& window) {
    window.show();
    wait(150);
}

/// The year's solar heat through the windows, in kWh/m² to two decimals.
QString yearSolarHeat(TestWorkspace& workspace) {
    return formatNumber(workspace.run()->RunResult[Term::SolarPart].Ene(DayPart::WholeDay) / 1000, u"0.00");
}

}  // namespace

TEST(Gallery, BalanceWindows) {
    showForEachBuilding("YearBalance", [](TestWorkspace& workspace) -> QWidget* {
        return new EnergyBalance(workspace, nullptr);
    });
    showForEachBuilding("MonthBalance", [](TestWorkspace& workspace) -> QWidget* {
        return new EnergyBalanceMonth(workspace, nullptr);
    });
    showForEachBuilding("DayBalance", [](TestWorkspace& workspace) -> QWidget* {
        auto* window = new EnergyBalanceDay(workspace, nullptr);
        window->pickDay(200);
        return window;
    });
    showForEachBuilding("TemperatureBalance", [](TestWorkspace& workspace) -> QWidget* {
        return new EnergyBalanceTemp(workspace, nullptr);
    });
}

GALLERY_WINDOW(YearBalanceMonths, [&] {
    auto* window = new EnergyBalance(workspace, nullptr);
    window->DrawEnergyBalanceM();
    return window;
}())
GALLERY_WINDOW(YearBalanceTermEnergies, [&] {
    auto* window = new EnergyBalance(workspace, nullptr);
    window->DrawEnergyBalanceMonth();
    return window;
}())
GALLERY_WINDOW(DayBalanceSeriesChosen, [&] {
    auto* window = new EnergyBalanceDay(workspace, nullptr);
    window->pickSeries(14);
    return window;
}())
GALLERY_WINDOW(DetailedDay, [&] {
    auto* window = new ShowDetailedDay(workspace, nullptr);
    fillWithClassBalance(*window, *workspace.run());
    window->setTableShown(true);
    return window;
}())

GALLERY_PRINTOUT(YearBalanceSheet, ("Värmebalans", yearSolarHeat(workspace)),
                 [bars = yearBalance(*workspace.run())](PrintJob& job) { printYearBalance(job, bars); })
GALLERY_PRINTOUT(MonthBalanceSheet,
                 ("Värmebalans", "Solinstrålning",
                  formatNumber(monthBalance (*workspace.run())[0].toBuilding, u"0.00")),  // January, kWh/m²
                 [bars = monthBalance(*workspace.run())](PrintJob& job) { printMonthBalance(job, bars); })

TEST(BalanceWindows, YearWindowShowsItsTableAndPrintsIt) {
    const InEnglish english;  // the windows, their tables and the sheets keep their words in every language
    TestWorkspace workspace;
    EnergyBalance window(workspace, nullptr);
    EXPECT_EQ(window.windowTitle(), "Energibalans");
    EXPECT_EQ(window.findChild<QPushButton*>("Cancel")->text(), "Avbryt");
    const std::array<BalanceBar, 3> bars = yearBalance(*workspace.run());
    EXPECT_EQ(window.legend().text(10, 0), "Värme till byggnaden");
    EXPECT_EQ(window.legend().text(1, 0), "Radiatorvärme");
    EXPECT_EQ(window.legend().text(22, 0), "Lagring");
    EXPECT_EQ(window.legend().text(22, 3), "0.00");  // no storage over the whole day
    EXPECT_EQ(window.chart().bars.size(), 21);
    EXPECT_EQ(window.chart().categories, QStringList({"Dag", "Natt", "Totalt"}));
    EXPECT_EQ(window.chart().textSize, 10);  // the labels and the category axis' title
    const QString printed = printedText(workspace, [&](PrintJob& job) { printYearBalance(job, bars); });
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr("Värmebalans"));
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr("Värme från byggnaden"));
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr(window.legend().text(1, 3).toStdString()));
    EXPECT_THAT(
        printedText(workspace, [&](PrintJob& job) { printMonthBalance(job, monthBalance(*workspace.run())); })
            .toStdString(),
        testing::HasSubstr("Värmebalans"))
        << "the same title in every language";
}

// Printing a balance sheet leaves the clipboard with what the user put there.
TEST(BalanceWindows, TheSheetsPrintTheirChartsWithoutTheClipboard) {
    TestWorkspace workspace;
    QApplication::clipboard()->setText("the user's own copy");
    const std::array<BalanceBar, 3> bars = yearBalance(*workspace.run());
    EXPECT_FALSE(printedText(workspace, [&](PrintJob& job) { printYearBalance(job, bars); }).isEmpty());
    EXPECT_FALSE(printedText(workspace, [&](PrintJob& job) {
                     printMonthBalance(job, monthBalance(*workspace.run()));
                 }).isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's own copy");
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

// The printed table's last row, the heat from the building, keeps its place half a centimetre below the row
// before it and stands clear above the page's foot, on the yearly sheet and on the monthly one.
TEST(BalanceWindows, TheSheetsLastRowStandsAboveTheFooter) {
    TestWorkspace workspace;
    const std::array<BalanceBar, 3> year = yearBalance(*workspace.run());
    const std::array<BalanceBar, 12> months = monthBalance(*workspace.run());
    const std::pair<const char*, Printout> sheets[] = {
        {"yearly", [&](PrintJob& job) { printYearBalance(job, year); }},
        {"monthly", [&](PrintJob& job) { printMonthBalance(job, months); }},
    };
    for (const auto& [sheet, printout] : sheets) {
        const QList<PrintedWord> words = printedWords(workspace, printout);
        const auto topOf = [&](const QString& text) {
            double lowest = 0;
            for (const PrintedWord& word : words)
                if (word.text == text) lowest = std::max(lowest, word.top);
            return lowest;
        };
        const double storage = topOf("Lagring");
        const double last =
            topOf("byggnaden");  // the lower of the rows of the heat to, then from, the building
        const double footer = topOf("sida");
        ASSERT_GT(storage, 0) << sheet;
        ASSERT_GT(footer, 0) << sheet;
        EXPECT_NEAR(last - storage, 0.5, 0.01) << sheet;
        EXPECT_LT(last + 0.45, footer) << sheet << ": " << last << " and the footer at " << footer;
    }
}

// The monthly sheet's bold totals are the widest texts of its table: each of their words, the row's name, the
// twelve months' figures and the unit, stands apart from the next.
TEST(BalanceWindows, TheMonthlySheetsTotalsStandApart) {
    TestWorkspace workspace;
    const std::array<BalanceBar, 12> months = monthBalance(*workspace.run());
    const QList<PrintedWord> words =
        printedWords(workspace, [&](PrintJob& job) { printMonthBalance(job, months); });
    int totals = 0;
    for (const PrintedWord& name : words) {
        if (name.text != "byggnaden") continue;  // the rows of the heat to, then from, the building
        ++totals;
        QList<PrintedWord> row;
        for (const PrintedWord& word : words)
            if (std::abs(word.top - name.top) < 0.05) row << word;
        std::ranges::sort(row, {}, &PrintedWord::left);
        EXPECT_EQ(row.size(), 3 + 12 + 1) << name.top;
        for (qsizetype i = 1; i < row.size(); ++i)
            EXPECT_GT(row[i].left - row[i - 1].right, 0.05)
                << row[i - 1].text.toStdString() << " and " << row[i].text.toStdString();
    }
    EXPECT_EQ(totals, 2);
}

// Left open, the window shows each new run, as a window opened after it does.
TEST(BalanceWindows, TheYearWindowLeftOpenShowsTheLatestRun) {
    TestWorkspace workspace;
    EnergyBalance window(workspace, nullptr);
    const QString before = window.legend().text(14, 3);  // the walls over the whole day
    workspace.change([](Project& project) {
        for (Facade facade : facades) project.building.walls.Bv_Wall(facade).area *= 2;
    });
    window.showRun(ProjectChange::Edited);  // as the workspace tells each view of a new run
    const EnergyBalance fresh(workspace, nullptr);
    ASSERT_NE(fresh.legend().text(14, 3), before);
    for (int row = 1; row <= 23; ++row)
        EXPECT_EQ(window.legend().text(row, 3), fresh.legend().text(row, 3)) << row;
}

TEST(BalanceWindows, MonthWindowNamesItsMonthsAndTermsInItsOwnWords) {
    const InEnglish english;
    TestWorkspace workspace;
    EnergyBalanceMonth window(workspace, nullptr);
    EXPECT_EQ(window.windowTitle(), "Energibalans månadsvis");
    EXPECT_EQ(window.legend().text(0, 5), "Maj");
    EXPECT_EQ(window.legend().text(0, 10), "Okt");
    EXPECT_EQ(window.legend().text(5, 0), "Fläktel");
    EXPECT_EQ(window.legend().text(23, 0), "Värme från byggnaden");
    EXPECT_EQ(window.legend().text(23, 13), "kWh/m²");
    EXPECT_EQ(window.legend().text(22, 7), "0.00");  // no storage in any month
}

// With weekends of their own, the months are those of the whole week, so that they add up to the year.
TEST(BalanceWindows, TheMonthsOfASplitWeekAddUpToTheYear) {
    const InEnglish english;
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.HVACDAY = project.loads.USERDAY = true; });
    ASSERT_TRUE(workspace.run()->Pl_DayTypeSplit);
    const EnergyBalance year(workspace, nullptr);
    const EnergyBalanceMonth months(workspace, nullptr);
    for (int row : {1, 10, 23}) {  // the radiators, the heat to and from the building
        double sum = 0;
        for (int month = 1; month <= 12; ++month) sum += TextToValue(months.legend().text(row, month));
        const double whole = TextToValue(year.legend().text(row, 3));
        EXPECT_GT(std::abs(whole), 1) << row;
        EXPECT_NEAR(sum, whole, 0.07) << row;  // twelve figures of two decimals
    }
}

TEST(BalanceWindows, DayWindowTakesTheSharedChoiceAndDrawsOnceAfterQuickChoices) {
    const InEnglish english;  // its words are the same in every language
    TestWorkspace workspace;
    workspace.settings().balanceView = {.DayPart = 1, .Sort = 3};
    EnergyBalanceDay window(workspace, nullptr);
    EXPECT_EQ(window.windowTitle(), "Värmebalans vid olika temperaturer");
    EXPECT_EQ(window.findChild<QCheckBox*>("ViewTable")->text(), "Tabell");
    EXPECT_EQ(window.dayPart(), DayPart::Day);
    EXPECT_EQ(window.unit(), DayUnit::Building);  // kWh for the building is shown in kW
    settle(window);
    EXPECT_EQ(window.drawings(), 1);
    EXPECT_EQ(window.chart().bars.size(), daySeriesCount);
    EXPECT_EQ(window.chart().y.title, "Effekt [kW]");
    EXPECT_EQ(window.chart().textSize, 10);  // the legend too

    window.choose(DayPart::Night);
    window.choose(DayUnit::PerArea);
    wait(150);
    EXPECT_EQ(window.drawings(), 2);
    EXPECT_EQ(window.chart().y.title, "Effekt [W/m²]");

    window.pickDay(200);
    EXPECT_EQ(window.headLine(), "Effekter för dagnr = 200 i W/m²");
    const int c = dayClassOf(*workspace.run(), *workspace.climate().DetaljedTemp, 200);
    const float radiators = workspace.run()->Lv_ClassBalanceTerms(DayPart::Night, BalanceRow::Radiators, c);
    EXPECT_EQ(window.tableText(DayPart::Night, 1), formatNumber(radiators, u"0.00"));
    // The series chosen is named in a text box, which a click hides.
    auto& series = control<QLineEdit>(window, "SerieShow");
    EXPECT_FALSE(series.isVisible());
    window.pickSeries(14);
    EXPECT_EQ(window.seriesShown(), "Transmission Tak");
    EXPECT_TRUE(series.isVisible());
    EXPECT_EQ(window.headLine(), "Effekter för dagnr =  i W/m²");
    clickIn(series);
    EXPECT_FALSE(series.isVisible());
    // The choices stay with the window.
    EXPECT_EQ(workspace.settings().balanceView.DayPart, 1);
}

// The figures by outdoor temperature stand in the desktop's window-text colour, but the storage's in white;
// the day's table names no rows, not even in a tool tip.
TEST(BalanceWindows, TheTablesFiguresTakeTheWindowTextColourAndTheDaysTableNamesNoRows) {
    TestWorkspace workspace;
    const QPalette before = QApplication::palette();
    QPalette desktop = before;
    const QColor navy(0, 0, 128);
    desktop.setColor(QPalette::WindowText, navy);
    QApplication::setPalette(desktop);
    {
        EnergyBalanceTemp window(workspace, nullptr);
        int inNavy = 0, inWhite = 0;
        for (QLabel* label : window.findChildren<QLabel*>(QRegularExpression("^DataT\\d*$"))) {
            const QColor text = label->palette().color(QPalette::WindowText);
            EXPECT_TRUE(text == navy || text == QColor(Qt::white)) << label->objectName().toStdString();
            (text == navy ? inNavy : inWhite) += 1;
        }
        EXPECT_GT(inNavy, 0);
        EXPECT_EQ(inWhite, 3) << "the storage's row";
    }
    QApplication::setPalette(before);
    const DayTablePanel day = makeDayTablePanel();
    for (DayPart part : dayPartsAndWhole)
        for (int row = 0; row <= 21; ++row) EXPECT_TRUE(day.cells(part, row)->toolTip().isEmpty()) << row;
    delete day.panel;
}

TEST(BalanceWindows, TemperatureWindowStoresItsChoicesForTheOthers) {
    const InEnglish english;  // its words are the same in every language
    TestWorkspace workspace;
    EnergyBalanceTemp window(workspace, nullptr);
    EXPECT_EQ(window.headLine(), "Effekter vid fiktiv utetemperatur = 2.0 °C i W/m²");
    EXPECT_EQ(window.findChild<QComboBox*>("Combo1")->itemText(0), "Hela dygnet");
    EXPECT_EQ(window.tableText(DayPart::WholeDay, 0), "Totalt");
    EXPECT_EQ(window.findChild<QLabel*>("Desc24")->text(), "Avloppsförluster");
    EXPECT_EQ(window.chart().categories.size(), 81);
    auto* sort = window.findChild<QComboBox*>("Combo2");
    sort->setCurrentIndex(2);
    emit sort->activated(2);
    EXPECT_EQ(workspace.settings().balanceView.Sort, 2);
    EXPECT_EQ(window.chart().y.title, "Effekt [kW]");
    EXPECT_THAT(window.headLine().toStdString(), testing::StartsWith("Effekter vid"));
    EXPECT_THAT(window.headLine().toStdString(), testing::EndsWith("°C i kW"));
    window.findChild<QLineEdit*>("FTempToView")->setText("60");
    EXPECT_EQ(workspace.settings().balanceView.FictTemp, 50);
    window.autoScale();
    const ClassRange site = workspace.run()->statistics.classes();
    EXPECT_EQ(window.findChild<QLineEdit*>("Frtemp")->text(),
              formatNumber(classTemperature(site.low), u"0.0"));
    EXPECT_EQ(window.chart().categories.size(), std::min(site.high, 50) - std::max(site.low, -50) + 1);
}

TEST(BalanceWindows, TemperatureWindowWithoutMonthsOrDaysLeadsBackToTheYearUnderItsHeading) {
    // A climate read without monthly statistics or detailed temperatures.
    struct YearOnly : TestWorkspace {
        ClimateClass own = [this] {
            ClimateClass climate = TestWorkspace::climate();
            climate.Kl_StaFileRead = false;
            climate.DetaljedTemp = nullptr;
            return climate;
        }();
        const ClimateClass& climate() const override { return own; }
    } workspace;
    EnergyBalanceTemp window(workspace, nullptr);
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    const auto heading =
        std::ranges::find_if(labels, [](const QLabel* label) { return label->text() == "Uppdelat på"; });
    ASSERT_NE(heading, labels.end());
    EXPECT_TRUE((*heading)->isVisibleTo(&window));
    const auto shown = [&](const char* button) {
        return window.findChild<QPushButton*>(button)->isVisibleTo(&window);
    };
    EXPECT_TRUE(shown("År"));
    EXPECT_FALSE(shown("Månad"));
    EXPECT_FALSE(shown("Dag"));
}

// The day window offers its three views whatever the climate holds: without monthly statistics the months
// still open, with the year and the temperatures out of sight in them.
TEST(BalanceWindows, TheDayWindowOffersTheMonthsAlsoWithoutMonthlyStatistics) {
    struct NoMonths : TestWorkspace {
        ClimateClass own = [this] {
            ClimateClass climate = TestWorkspace::climate();
            climate.Kl_StaFileRead = false;
            return climate;
        }();
        const ClimateClass& climate() const override { return own; }
    } workspace;
    EnergyBalanceDay window(workspace, nullptr);
    for (const char* button : {"Årsbalans", "Månadsbalans", "Temperatur"})
        EXPECT_TRUE(window.findChild<QPushButton*>(button)->isVisibleTo(&window)) << button;
}

TEST(BalanceWindows, DetailedDayDrawsTheLastOptionOnceAndNothingWithoutSeries) {
    TestWorkspace workspace;
    ShowDetailedDay empty(workspace, nullptr);
    empty.matrix().YStop = 1;
    settle(empty);
    empty.setTableShown(true);
    EXPECT_EQ(empty.drawings(), 0);

    const InEnglish english;  // the options keep their words in every language
    ShowDetailedDay window(workspace, nullptr);
    QStringList options;
    for (const QRadioButton* option : window.findChildren<QRadioButton*>()) options << option->text();
    EXPECT_EQ(options, QStringList({"Dag och natt", "Dag", "Natt", "Summa"}));
    fillWithClassBalance(window, *workspace.run());
    settle(window);
    // The series box is a text box, shown and empty at the start; a click in it hides it until a series of
    // the chart is chosen, whose name it then holds.
    auto& series = control<QLineEdit>(window, "SerieShow");
    EXPECT_TRUE(series.isVisible());
    EXPECT_EQ(series.text(), "");
    clickIn(series);
    EXPECT_FALSE(series.isVisible());
    for (QWidget* child : window.findChildren<QWidget*>())
        if (auto* chart = dynamic_cast<ClickableChart*>(child); chart && chart->onBar)
            chart->onBar({.series = 13, .category = 0}, true);
    EXPECT_TRUE(series.isVisible());
    EXPECT_EQ(series.text(), "Transmission Tak");
    EXPECT_EQ(window.drawings(), 1);
    EXPECT_EQ(window.chart().bars.size(), 17);  // "Dag"
    EXPECT_EQ(window.chart().textSize, 10);
    window.choose(DayPeriodOption::Night);
    window.choose(DayPeriodOption::DayAndNight);
    wait(150);
    EXPECT_EQ(window.drawings(), 2);
    EXPECT_EQ(window.chart().bars.size(), 34);
    window.showMinimized();
    wait(200);
    EXPECT_FALSE(window.isVisible());
}

TEST(BalanceWindows, ViewButtonsCloseTheWindowAndOpenTheOtherView) {
    TestWorkspace workspace;
    ASSERT_TRUE(workspace.climate().DetaljedTemp) << "the day view needs a climate of hours";
    ASSERT_TRUE(workspace.climate().Kl_StaFileRead) << "the months need monthly statistics";
    using Opens = std::function<QDialog*(QWidget*)>;
    const Opens year = [&](QWidget* main) { return new EnergyBalance(workspace, main); };
    const Opens month = [&](QWidget* main) { return new EnergyBalanceMonth(workspace, main); };
    const Opens temperature = [&](QWidget* main) { return new EnergyBalanceTemp(workspace, main); };
    using Is = std::function<bool(QDialog*)>;
    const Is isYear = [](QDialog* shown) { return dynamic_cast<EnergyBalance*>(shown) != nullptr; };
    const Is isMonth = [](QDialog* shown) { return dynamic_cast<EnergyBalanceMonth*>(shown) != nullptr; };
    const Is isTemperature = [](QDialog* shown) {
        return dynamic_cast<EnergyBalanceTemp*>(shown) != nullptr;
    };
    const Is isDay = [](QDialog* shown) { return dynamic_cast<EnergyBalanceDay*>(shown) != nullptr; };
    // Only the year leads to the view by temperature without waiting for it.
    const struct {
        const char* window;
        Opens open;
        const char* button;
        Is opened;
        bool modal;
    } cases[] = {
        {"year", year, "Månad", isMonth, true},
        {"year", year, "Temp", isTemperature, false},
        {"year", year, "Dag", isDay, true},
        {"month", month, "År", isYear, true},
        {"month", month, "Temp", isTemperature, true},
        {"month", month, "Dag", isDay, true},
        {"temperature", temperature, "År", isYear, true},
        {"temperature", temperature, "Månad", isMonth, true},
        {"temperature", temperature, "Dag", isDay, true},
    };
    for (const auto& [window, open, button, opened, modal] : cases) {
        SCOPED_TRACE(std::string(window) + " › " + button);
        QWidget main;
        QDialog* first = open(&main);
        first->setAttribute(Qt::WA_DeleteOnClose);
        first->show();
        auto* press = first->findChild<QPushButton*>(button);
        ASSERT_TRUE(press && !press->isHidden());
        // What is shown once the other view has opened, looked at while a modal one waits, then closed.
        int shown = 0;
        bool right = false, wasModal = false;
        QTimer::singleShot(30, &main, [&] {
            for (QDialog* dialog : main.findChildren<QDialog*>())
                if (dialog->isVisible()) {
                    ++shown;
                    right = opened(dialog);
                    wasModal = dialog->isModal();
                    dialog->close();
                }
        });
        press->click();
        wait(80);
        EXPECT_EQ(shown, 1) << "the first closes, the other opens";
        EXPECT_TRUE(right);
        EXPECT_EQ(wasModal, modal);
    }
}

TEST(BalanceWindows, TemperatureSwatchesLookAsTheirBarsButFreeCoolingsHatch) {
    EXPECT_EQ(temperatureFill(12).colour, QColor(0, 0, 255));
    EXPECT_EQ(temperatureFill(12).hatch, Hatch::None);
    EXPECT_EQ(temperatureSwatch(12).colour, QColor(0, 0, 255));
    EXPECT_EQ(temperatureSwatch(12).hatch, Hatch::Rising);
    // Fill style 4 rises to the right, style 5 falls: the fans' and the machines' swatches.
    EXPECT_EQ(temperatureSwatch(5).hatch, Hatch::Rising);
    EXPECT_EQ(temperatureSwatch(4).hatch, Hatch::Falling);
    for (int column : {1, 9, 11, 21, 22}) {
        EXPECT_EQ(temperatureSwatch(column).colour, temperatureFill(column).colour) << column;
        EXPECT_EQ(temperatureSwatch(column).hatch, temperatureFill(column).hatch) << column;
    }
}

TEST(BalanceWindows, TheDailyViewWaitsBehindTheViewItOpensAndThenCloses) {
    TestWorkspace workspace;
    if (!workspace.climate().DetaljedTemp) GTEST_SKIP() << "the site has no daily temperatures";
    QWidget main;
    QPointer<EnergyBalanceDay> day = new EnergyBalanceDay(workspace, &main);
    day->setAttribute(Qt::WA_DeleteOnClose);
    day->show();
    bool dayShownMeanwhile = false;
    QTimer::singleShot(50, [&] {
        auto* year = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dynamic_cast<EnergyBalance*>(year));
        dayShownMeanwhile = day && day->isVisible();
        year->close();
    });
    day->findChild<QPushButton*>("Årsbalans")->click();
    EXPECT_TRUE(dayShownMeanwhile);
    wait(50);
    EXPECT_TRUE(!day || !day->isVisible());
}

namespace {

/// An office whose only windows face east.
TestWorkspace& eastWindowsOnly(TestWorkspace& workspace) {
    workspace.change([](Project& project) {
        for (Facade facade : facades)
            project.building.windows.Bv_Window(facade).area = facade == Facade::East ? 60 : 0;
        project.building.windows.Bl_Window.area = FacadeInputMode::PerFacade;
    });
    return workspace;
}

GALLERY_WINDOW(YearBalanceEastWindowsOnly, new EnergyBalance(eastWindowsOnly(workspace), nullptr))
GALLERY_WINDOW(TemperatureBalanceEastWindowsOnly, new EnergyBalanceTemp(eastWindowsOnly(workspace), nullptr))

}  // namespace

TEST(BalanceWindows, YearWindowsMonthDrawingKeepsTheYearsWaterRowsAndHasNoUnitColumn) {
    TestWorkspace workspace;
    EnergyBalance window(workspace, nullptr);
    // Legend rows 8 and 9 hold the tap water and the drained water, row 21 the drain losses.
    std::map<std::pair<int, int>, QString> year;
    for (int row : {8, 9, 21})
        for (int column = 1; column <= 4; ++column) year[{row, column}] = window.legend().text(row, column);
    EXPECT_EQ(year[std::pair(8, 4)], "kWh/m²");
    for (const char* cell : {"Rad0_1", "Rad10_1", "Rad23_0"})
        EXPECT_FALSE(control<QLabel>(window, cell).font().bold())
            << cell << ": heads and totals in plain type";
    window.DrawEnergyBalanceM();
    for (const auto& [cell, text] : year)
        EXPECT_EQ(window.legend().text(cell.first, cell.second), text) << cell.first << ", " << cell.second;
    EXPECT_EQ(window.legend().text(8, 12), QString());
    EXPECT_EQ(window.legend().text(1, 13), QString()) << "no unit column after December";
    EXPECT_EQ(window.legend().text(0, 4), "Apr");
    for (const auto draw : {&EnergyBalance::DrawEnergyBalance, &EnergyBalance::DrawEnergyBalanceM,
                            &EnergyBalance::DrawEnergyBalanceMonth}) {
        (window.*draw)();
        EXPECT_TRUE(window.chart().y.title.isEmpty());
        for (const BarSeries& series : window.chart().bars) EXPECT_EQ(series.edge.colour, QColor(Qt::black));
    }
}

TEST(BalanceWindows, YearWindowsMonthDrawingShowsTheMonthsTemperaturesAndTheHeatTheLeakageBringsIn) {
    TestWorkspace workspace;
    EnergyBalance window(workspace, nullptr);
    window.DrawEnergyBalanceM();
    const MonthBalanceTerms terms = monthBalanceTerms(*workspace.run());
    // Legend row 20 is the leakage, 22 the storage and 23 what leaves the building.
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(window.legend().text(23, m + 1), formatNumber(terms.roomTemp[m], u"0.00")) << m;
        EXPECT_EQ(window.legend().text(22, m + 1), formatNumber(terms.intakeTemp[m], u"0.00")) << m;
        EXPECT_EQ(window.legend().text(20, m + 1), formatNumber(terms.leakageIn[m], u"0.00")) << m;
    }
    EXPECT_GT(terms.roomTemp[0], 15) << "the run has its month means";
    EXPECT_GT(*std::max_element(terms.leakageIn.begin(), terms.leakageIn.end()), 0);
    EXPECT_EQ(window.legend().text(22, 0), "Värme från byggnaden");
    for (const char* cell : {"Rad22_0", "Rad22_5", "Rad22_13"}) {
        const QLabel& label = control<QLabel>(window, cell);
        EXPECT_TRUE(label.autoFillBackground()) << cell;
        EXPECT_EQ(label.palette().color(QPalette::Window), QColor(192, 192, 192)) << cell;
    }
}

TEST(BalanceWindows, APrintedSwatchIsFramedAndHatchedByThreeDiagonals) {
    // The swatch spans pixels 20..180 of the picture.
    const auto crossings = [](Hatch hatch) {
        const QImage image = renderImage(
            [&](const Canvas& canvas) {
                drawSwatch(canvas.scaled({0, 100, 0, 100}), {10, 10, 80, 80},
                           {.colour = Qt::white, .hatch = hatch});
            },
            {200, 200}, 1);
        const auto dark = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 128; };
        // Black runs along the row a fifth down, between the frame's sides, and the frame's thickness.
        int runs = 0;
        bool inRun = false;
        for (int x = 25; x < 175; ++x) {
            runs += dark(x, 52) && !inRun;
            inRun = dark(x, 52);
        }
        int frame = 0;
        for (int y = 14; y < 27; ++y) frame += dark(100, y);
        return std::pair(runs, frame >= 2);
    };
    EXPECT_EQ(crossings(Hatch::Falling), std::pair(2, true));
    EXPECT_EQ(crossings(Hatch::Rising), std::pair(2, true));
    EXPECT_EQ(crossings(Hatch::None), std::pair(0, true));
}
