#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "printing/canvas/canvas.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/user.h"
#include "through_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/number_field.h"
#include "ui/loads/seasons/class_pattern_view.h"
#include "ui/loads/seasons/hour_frequency_view.h"
#include "ui/loads/seasons/part_of_year_dialog.h"

TEST(PartOfYear, DaysThatAddUpToAnythingButTheYearAskForThePartYearSum) {
    OperatingPeriods periods;
    for (const auto& [march, inUse] :
         {std::pair{31.0F, false}, {30.5F, true}, {31.0005F, false}, {31.01F, true}}) {
        PartOfYearDraft draft = partOfYearDraftOf(periods);
        EXPECT_FALSE(draft.inUse);
        draft.setDays(3, march);
        EXPECT_EQ(draft.inUse, inUse) << march;
    }
    periods.DaysOnMonth(OperatingRow::Total, 7) = 10;
    PartOfYearDraft draft = partOfYearDraftOf(periods);
    EXPECT_TRUE(draft.inUse) << "the days in operation are shown";
    draft.inUse = false;
    storePartOfYear(periods, draft);
    EXPECT_FALSE(periods.Pl_PartOfYear);
    EXPECT_FLOAT_EQ(periods.Lv_PartOfYearDays(7), 10);
}

TEST(PartOfYear, OkSumsTheYearFromTheTypedDaysAndCancelLeavesIt) {
    TestWorkspace workspace;
    const auto typeFebruary = [](QDialog& dialog, User&) {
        type(dialog, "TPart2", "14");
        EXPECT_TRUE(control<QCheckBox>(dialog, "TimeDefUse").isChecked());
        EXPECT_EQ(shownText(dialog, "TPart0"), "351");  // 365 − 28 + 14
    };
    User user;
    user.inDialog([&](QDialog& dialog) {
        typeFebruary(dialog, user);
        pressCancel(dialog);
    });
    editPartOfYear(nullptr, workspace);
    EXPECT_FALSE(workspace.project().operatingPeriods.Pl_PartOfYear);
    const Project& project = confirmed(workspace, editPartOfYear, typeFebruary);
    EXPECT_TRUE(project.operatingPeriods.Pl_PartOfYear);
    EXPECT_FLOAT_EQ(project.operatingPeriods.Lv_PartOfYearDays(2), 14);
}

// The part-year window keeps its Swedish texts in every language.
TEST(PartOfYear, ItsTextsStaySwedish) {
    const InEnglish english;
    TimeDef dialog(OperatingPeriods{}, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Time Definition");
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"Beräkna förbrukning för del av år", "Ange antal dagar med drift", "Totalt",
                                "Maj", "Label3", "Ok", "Cancel"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

TEST(HourFrequency, CountsTakeTheColourOfTheirBand) {
    const std::pair<double, QColor> cases[] = {
        {0, {255, 255, 255}}, {1, {255, 255, 0}}, {20, {255, 255, 0}},   {21, {192, 64, 0}},
        {100, {192, 64, 0}},  {500, {255, 0, 0}}, {1000, {255, 0, 255}}, {1001, {0, 0, 255}},
    };
    for (const auto& [hours, colour] : cases) EXPECT_EQ(hourCountColour(hours), colour) << hours;
}

TEST(HourFrequency, AClassShowsItsTemperatureAndTheClimatesHours) {
    TestWorkspace workspace;
    const ClimateClass& climate = workspace.climate();
    koll view(climate, nullptr);
    EXPECT_EQ(view.windowTitle(), "Visa Frekvens");
    // Until the bar first moves, the boxes hold their first texts.
    EXPECT_EQ(shownText(view, "Text1_0"), "0");
    EXPECT_EQ(shownText(view, "Text2_0"), "Text2");
    auto& scroll = control<QScrollBar>(view, "HScroll1");
    scroll.setValue(5);
    EXPECT_EQ(shownText(view, "Text1_0"), " 5");
    EXPECT_EQ(shownText(view, "Text1_1"), " 2.5")
        << "a point, and a blank before a number that is not negative";
    EXPECT_EQ(shownText(view, "Text2_0"),
              " " + QString::number(climate.Kl_ClassHoursHeavy(DayPart::Day, 1, 5)));
    EXPECT_EQ(shownText(view, "Text2_9"),
              " " + QString::number(climate.Kl_ClassHoursHeavy(DayPart::Night, 5, 5)));
    scroll.setValue(-100);
    EXPECT_EQ(shownText(view, "Text1_1"), "-50");
    EXPECT_EQ(shownText(view, "Text2_0"), " 0");
    // A typed count takes its colour, and nothing else changes.
    auto& count = control<QLineEdit>(view, "Text2_3");
    for (const auto& [typed, colour] : {std::pair{"20", QColor(255, 255, 0)},
                                        {"100", QColor(192, 64, 0)},
                                        {"500.5", QColor(255, 0, 255)},
                                        {"x", QColor(255, 255, 255)}}) {
        type(view, "Text2_3", typed);
        EXPECT_EQ(count.palette().color(QPalette::Base), colour) << typed;
    }
    const auto [low, high] = temperatureSpan(climate);
    EXPECT_LT(low, 0);
    EXPECT_GT(high, 20);
}

TEST(ClassPattern, ClassesTimesAndGrids) {
    EXPECT_EQ(patternClass(20.6), 21);
    EXPECT_EQ(patternClass(20.5), 20);
    EXPECT_EQ(patternClass(21.5), 22);
    EXPECT_EQ(patternClass(200.6), std::nullopt);
    for (const auto& [top, bottom, step] : {std::tuple{30.0, 15.0, 1},
                                            {30.0, 10.0, 5},
                                            {40.0, 0.0, 10},
                                            {400.0, 0.0, 10},
                                            {401.0, 0.0, 100},
                                            {1e9, 0.0, 100'000'000}})
        EXPECT_EQ(patternGridStep(top, bottom), step);
    for (const auto& [entry, start, row] : {std::tuple{1, 0.0F, 0},
                                            {2, 0.0F, 1},
                                            {1, 3.0F, 1},
                                            {2, 6.0F, 1},
                                            {1, 10.0F, 2},
                                            {2, 10.0F, 3},
                                            {3, 14.0F, 3},
                                            {4, 24.0F, 0}})
        EXPECT_EQ(patternTableRow(entry, start), row) << entry << " " << start;
}

TEST(ClassPattern, ACourseApproachesItsTargetExponentially) {
    const QPolygonF course = patternCourse(
        {.state = 1, .startHour = 10, .duration = 2, .startTemp = 20, .targetTemp = 24, .rate = 1});
    ASSERT_EQ(course.size(), 12);
    EXPECT_EQ(course.front(), QPointF(10, 20));
    EXPECT_NEAR(course.back().x(), 12, 1e-9);
    EXPECT_NEAR(course.back().y(), 20 + 4 * (1 - std::exp(-2.0)), 1e-6);
    EXPECT_EQ(patternCourse({.startHour = 3, .startTemp = 19, .targetTemp = 22, .isStep = true}),
              QPolygonF({{3, 19}, {3, 22}}));
}

TEST(ClassPattern, ARealTemperatureFindsItsClass) {
    ClassTable temps;
    for (int c : tempClasses) {
        temps(DayPart::Day, c) = c / 2.0F + 0.2F;
        temps(DayPart::Night, c) = c / 2.0F - 0.2F;
    }
    EXPECT_EQ(classOfTemperature(5.1F, temps), 10) << "between the night and the day of class 10";
    EXPECT_EQ(classOfTemperature(5.3F, temps), 10) << "between the days of classes 10 and 11";
    EXPECT_EQ(classOfTemperature(-80, temps), -100) << "colder than every class";
    EXPECT_EQ(classOfTemperature(80, temps), std::nullopt);
}

TEST(ClassPattern, TheViewShowsTheLatestRunAndCoversClassesThatWereNotCalculated) {
    TestWorkspace workspace;
    ShowPattern view(workspace, nullptr);
    view.show();
    type(view, "Ftempiin", "50");
    EXPECT_TRUE(control(view, "Temp").isVisible());
    const auto& table = control<QTreeWidget>(view, "states");
    EXPECT_EQ(table.topLevelItem(0)->text(0), "*");
    type(view, "Ftempiin", "0");
    EXPECT_FALSE(control(view, "Temp").isVisible());
    const QString before = table.topLevelItem(0)->text(5);
    EXPECT_NE(table.topLevelItem(0)->text(0), "*");

    // No run works out a static temperature, so the view shows none: a box would read 0 °C.
    EXPECT_EQ(view.findChild<QWidget*>("Sttemp0"), nullptr);
    EXPECT_EQ(view.findChild<QWidget*>("Sttemp1"), nullptr);
    EXPECT_EQ(control<QPushButton>(view, "Store1").text(), "Lagra detta som ref");  // spelt right
    click(view, "Store1");
    workspace.change([](Project& project) {
        for (ClimateControl& control : project.control) control.setPoints.Lv_MinTillatenTemp = {16, 16};
    });
    type(view, "Ftempiin", "0,5");
    type(view, "Ftempiin", "0");
    EXPECT_NE(table.topLevelItem(0)->text(5), before) << "each run fills the patterns anew";
}

// The day is cyan and the night grey, both under a white grid of hours and of the temperature steps.
TEST(ClassPattern, TheGraphShowsTheDayAndTheNightUnderAWhiteGrid) {
    QImage image(480, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        drawPattern(Canvas(painter, image.rect()), {.top = 30, .bottom = 10}, {});
    }
    // Find the graph's corners by its colours: the day starts at its left edge, the night ends at the right.
    const int y = image.height() * 43 / 100;  // between two lines of the grid
    int left = 0, right = image.width() - 1;
    while (left < image.width() && image.pixelColor(left, y) != QColor(192, 255, 255)) ++left;
    while (right > 0 && image.pixelColor(right, y) != QColor(192, 192, 192)) --right;
    ASSERT_LT(left, right);
    const auto atHour = [&](double hour) {
        return static_cast<int>(std::lround(left + (right - left) * hour / 24));
    };
    EXPECT_EQ(image.pixelColor(atHour(4.5), y + 3), QColor(192, 255, 255));
    EXPECT_EQ(image.pixelColor(atHour(17.5), y + 3), QColor(192, 192, 192));
    bool whiteAtSix = false;
    // A line between pixels is drawn lighter over two: the cyan's red lifts towards white.
    for (int x = atHour(6) - 1; x <= atHour(6) + 1; ++x) whiteAtSix |= image.pixelColor(x, y + 3).red() > 215;
    EXPECT_TRUE(whiteAtSix) << "the line of 14:00";
}

TEST(ClassPattern, AnAxisNoRoomReachesIsDrawnAtOnce) {
    QImage image(480, 300, QImage::Format_RGB32);
    QElapsedTimer clock;
    clock.start();
    {
        QPainter painter(&image);
        drawPattern(Canvas(painter, image.rect()), {.top = 1e9, .bottom = -1e9}, {});
    }
    EXPECT_LT(clock.elapsed(), 1000);
}

// A step from −1e9 to 1e9 °C would redraw four thousand million classes that do not exist, so the two ends of
// the steps take only the temperatures that the classes span. A fictive or real temperature beyond the
// classes is taken and draws nothing, without a word; below them all the real one finds the lowest class.
TEST(ClassPattern, TheStepsRunOverTheClassesAndATemperatureBeyondThemDrawsNothing) {
    TestWorkspace workspace;
    ShowPattern view(workspace, nullptr);
    view.show();
    for (const char* name : {"steg1", "steg2"}) {
        SCOPED_TRACE(name);
        auto& box = control<NumberField>(view, name);
        type(view, name, "1000000000");
        EXPECT_EQ(box.problem(), Strings(13002).arg("50"));  // At most 50
        type(view, name, "-1000000000");
        EXPECT_EQ(box.problem(), Strings(13001).arg("-50"));  // At least -50
        type(view, name, "-50");
        EXPECT_EQ(box.problem(), "");
    }
    type(view, "steg2", "50");
    QElapsedTimer clock;
    clock.start();
    click(view, "stega");
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(control(view, "Temp").isVisible()) << "the last class, +50 °C, was not calculated";

    // The boxes take each key as it comes: what a far temperature leaves shown is what its last digits within
    // the classes drew, with only the last class kept.
    control<QAbstractButton>(view, "nollställ").setChecked(true);
    User user;
    for (const auto& [name, far, within] : {std::tuple{"Ftempiin", "1000000000", "10"},
                                            {"Ftempiin", "-1000000000", "-10"},
                                            {"Qtemp", "1000000000", "10"}}) {
        SCOPED_TRACE(std::string(name) + " " + far);
        type(view, name, within);
        const qsizetype drawn = view.shownChart().lines.size();
        const QString mean = shownText(view, "Medel0");
        type(view, name, far);
        EXPECT_EQ(control<NumberField>(view, name).problem(), "");
        EXPECT_EQ(view.shownChart().lines.size(), drawn);
        EXPECT_EQ(shownText(view, "Medel0"), mean);
    }
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_EQ(patternClass(1e300), std::nullopt);  // too large to round to a whole class
    type(view, "Qtemp", "-1000000000");
    EXPECT_EQ(shownText(view, "Ftempiin"), "-50");
}

// The view's words are its own in every language, its boxes carry no unit, and what it writes into them has a
// point for the decimal sign and a blank before a number that is not negative; "medel" stands until a class
// is drawn.
TEST(ClassPattern, TheViewWritesItsBoxesWithAPointAndNoUnit) {
    TestWorkspace workspace;
    InLanguage german(germanLanguage, ',');
    ShowPattern view(workspace, nullptr);
    view.show();
    EXPECT_EQ(view.windowTitle(), "Dygnsförlopp vid ett visst utetemperaturtillstånd");
    for (const QLabel* label : view.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains("°C")) << label->text().toStdString();
    EXPECT_EQ(shownText(view, "Medel0"), Strings(497));
    type(view, "Ftempiin", "10,5");
    click(view, "öka");
    EXPECT_EQ(shownText(view, "Ftempiin"), " 11.5");
    click(view, "minska");
    click(view, "minska");
    EXPECT_EQ(shownText(view, "Ftempiin"), " 9.5");
    EXPECT_TRUE(shownText(view, "max").startsWith(' ')) << shownText(view, "max").toStdString();
    EXPECT_NE(shownText(view, "Medel0"), Strings(497));
}

// Nothing is drawn on the graph until it is first cleared. With the clearing left off, every class drawn
// keeps its day and night means on the graph, and a set-point at the graph's top is drawn there.
TEST(ClassPattern, TheGraphStartsEmptyAndKeepsTheMeansOfEveryClassDrawn) {
    QImage image(480, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        drawPattern(Canvas(painter, image.rect()), {.top = 30, .bottom = 10, .cleared = false}, {});
    }
    EXPECT_EQ(image.pixelColor(240, 150), QColor(Qt::black));

    TestWorkspace workspace;
    ShowPattern view(workspace, nullptr);
    view.show();
    click(view, "nollställ");  // cleared off, and the graph cleared
    type(view, "Ftempiin", "0");
    type(view, "Ftempiin", "5");
    const ClassTable& means = workspace.run()->day(DayType::Workday).system.Lv_ClassIndoorTemp;
    const Chart chart = view.shownChart();
    for (int c : {0, 10})
        for (const auto& [part, from, to] :
             {std::tuple{DayPart::Day, 0.0, 10.0}, {DayPart::Night, 10.0, 24.0}}) {
            const QList<QPointF> line{{from, means(part, c)}, {to, means(part, c)}};
            EXPECT_TRUE(
                std::ranges::any_of(chart.lines, [&](const LineSeries& l) { return l.points == line; }))
                << c << " " << static_cast<int>(part);
        }

    const ClimateControl& control = workspace.project().control(DayType::Workday);
    const float highest = control.setPoints.Lv_MaxTillatenTemp(DayPart::Day);
    const Chart atTop =
        patternChart({.top = highest, .bottom = highest - 10}, *workspace.run(), control, nullptr);
    EXPECT_TRUE(std::ranges::any_of(atTop.lines, [&](const LineSeries& l) {
        return l.points == QList<QPointF>{{0, highest}, {24, highest}} &&
               l.stroke.colour == QColor(255, 0, 0);
    }));
}

// The word that a class was not calculated lies over the whole graph; a click on the strip picks the
// temperature at its place, from -50 °C at the left edge to +50 °C at the right.
TEST(ClassPattern, TheCoverLiesOverTheGraphAndTheStripGivesItsTemperature) {
    TestWorkspace workspace;
    ShowPattern view(workspace, nullptr);
    view.show();
    type(view, "Ftempiin", "50");
    const QWidget& cover = control(view, "Temp");
    ASSERT_TRUE(cover.isVisible());
    EXPECT_EQ(cover.geometry(), control(view, "Graf").geometry());
    EXPECT_EQ(cover.parentWidget()->childAt(cover.geometry().center()), &cover);

    QWidget& strip = control(view, "Picture1");
    const double x = 7;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), strip.mapToGlobal(QPointF(x, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &press);
    const float picked = static_cast<float>(x / strip.width() * 100 - 50);
    EXPECT_EQ(shownText(view, "Qtemp"), QString::number(picked, 'g', 7));
}

namespace {

/// The office's run, with the patterns of one class changed.
class EditedPatterns : public TestWorkspace {
public:
    explicit EditedPatterns(const std::function<void(PerClass<ClassPattern>&)>& edit)
        : edited_(*TestWorkspace::run()) {
        edit(edited_.dayTypeTables.back().system.Lv_ClassPattern);
    }
    const Run* run() const override { return &edited_; }

private:
    Run edited_;
};

}  // namespace

// A row of the table that no state of the class fills is left empty, not holding the figures of the class
// drawn before: class 0's day states both start within the day, at 3 and 6 h, so both fall in the second row.
TEST(ClassPattern, ARowNoStateFillsIsEmpty) {
    EditedPatterns workspace([](PerClass<ClassPattern>& patterns) {
        patterns(0).entries(1).startHour = 3;
        patterns(0).entries(2).startHour = 6;
        patterns(0).entries(2).state = patterns(0).entries(1).state;
    });
    ShowPattern view(workspace, nullptr);
    view.show();
    const auto& table = control<QTreeWidget>(view, "states");
    type(view, "Ftempiin", "5");
    ASSERT_NE(table.topLevelItem(0)->text(0), "");
    type(view, "Ftempiin", "0");
    EXPECT_EQ(table.topLevelItem(1)->text(1).trimmed(), "6");
    for (int column = 0; column < 7; ++column) EXPECT_EQ(table.topLevelItem(0)->text(column), "") << column;
}

// The reference outlives the view that stored it, to be drawn beside the courses of a later run.
TEST(ClassPattern, TheReferenceStaysWhenTheViewCloses) {
    TestWorkspace workspace;
    {
        ShowPattern view(workspace, nullptr);
        view.show();
        type(view, "Ftempiin", "0");
        click(view, "Store1");
    }
    workspace.change([](Project& project) {
        for (ClimateControl& control : project.control) control.setPoints.Lv_MinTillatenTemp = {16, 16};
    });
    ShowPattern view(workspace, nullptr);
    view.show();
    click(view, "DrawRef");
    type(view, "Ftempiin", "0");
    const Chart chart = view.shownChart();
    EXPECT_TRUE(std::ranges::any_of(chart.lines, [](const LineSeries& line) {
        return line.name == Strings(32365);  // Reference
    }));
}

TEST(ClassPattern, TheMenuLeavesOneViewOpenBesideTheMainWindow) {
    TestWorkspace workspace;
    QWidget main;
    showClassPatterns(&main, workspace);
    showClassPatterns(&main, workspace);
    const QList<ShowPattern*> shown = childrenOfKind<ShowPattern>(&main);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0]->isModal());
    EXPECT_EQ(shown[0]->windowTitle(), "Dygnsförlopp vid ett visst utetemperaturtillstånd");
    shown[0]->close();
}
