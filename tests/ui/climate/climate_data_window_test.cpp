#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "climate/reference_libraries.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/climate/climate_data_window.h"
#include "ui/kit/canvas_view.h"

// A design station's period is its first and last year; without a station, or without its years, there is
// none to show. Without any station the page of power dimensioning is not offered.
TEST(ClimateDataWindow, ADesignStationsPeriodIsItsTwoYearsOfTwoDigits) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    {
        // Without stations the energy view still leads to the design view, on an empty station.
        ClimateDataWindow window(workspace.climate(), libraries, nullptr);
        window.show();
        click(window, "Mode2");
        click(window, "Mode5");
        EXPECT_EQ(window.findChild<QTabWidget*>()->currentIndex(), 1);
        EXPECT_EQ(shownText(window, "Dates"), "00 - 00");
    }
    ClimateRefAshraeClass station{.Name = "024640 Stockholm", .WMO = 24640};
    libraries.Ashrae = {station, station};
    libraries.Ashrae[0].Data(6) = 8201;
    ClimateDataWindow window(workspace.climate(), libraries, nullptr);
    EXPECT_EQ(shownText(window, "Dates"), "82 - 01");
    choose(window, "ashrae", 1);
    EXPECT_EQ(shownText(window, "Dates"), "00 - 00");
    // The station's WMO number stands after its position and years.
    const QStringList design = captionsIn(*window.findChild<QTabWidget*>()->widget(1));
    const auto at = [&](const QString& caption) { return design.indexOf(caption); };
    EXPECT_LT(at("Longitud [grader]"), at("Data från år"));
    EXPECT_GE(at("Longitud [grader]"), 0);
    EXPECT_LT(at("Data från år"), at("World meteorological organization number"));
}

namespace {

/// The captions of the window on a project's climate, without stations of reference data.
QStringList captionsOfTheWindow() {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    ClimateDataWindow window(workspace.climate(), libraries, nullptr);
    window.show();
    return captionsIn(window);
}

}  // namespace

// The window closes by "Avbryt", the climate data's own word for leaving it.
TEST(ClimateDataWindow, ClosesByAvbryt) {
    const QStringList captions = captionsOfTheWindow();
    EXPECT_TRUE(captions.contains("Avbryt")) << captions.join(", ").toStdString();
    EXPECT_FALSE(captions.contains("Stäng")) << captions.join(", ").toStdString();
}

// Coming back to the window, from another or from its help, shows the present climate file again.
TEST(ClimateDataWindow, ShowsThePresentFileEachTimeItIsActivated) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    ClimateDataWindow window(workspace.climate(), libraries, nullptr);
    auto* pages = window.findChild<QTabWidget*>();
    pages->setCurrentIndex(2);
    EXPECT_EQ(window.windowTitle(), Strings(537));  // Reference data for energy calculation
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activated);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_TRUE(window.windowTitle().startsWith(Strings(536)));
}

// The sketch of the duration curve beside the hourly values has leader lines from the rows of the highest,
// the mean and the lowest temperature, at their heights, and from no other row. The design stations' sketch,
// beside rows without a mean, has none.
TEST(ClimateDataWindow, LeaderLinesRunIntoTheSketchFromTheHighestTheMeanAndTheLowestRow) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    ClimateDataWindow window(workspace.climate(), libraries, nullptr);
    window.show();
    const QList<CanvasView*> sketches = window.findChildren<CanvasView*>("durationSketch");
    ASSERT_EQ(sketches.size(), 2);
    // The present climate file's page is the one in view.
    const bool fileFirst = sketches[0]->isVisible();
    CanvasView& sketch = *sketches[fileFirst ? 0 : 1];
    const auto heightOf = [&](const QString& caption) {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == caption)
                return sketch.mapFrom(&window, label->mapTo(&window, QPoint(0, label->height() / 2))).y();
        ADD_FAILURE() << caption.toStdString();
        return 0;
    };
    // Something dark at the sketch's left edge, in the first fifth of its width or, for the design stations'
    // sketch, before its frame, at this height.
    const auto ledAt = [](const QImage& image, int y, int share = 5) {
        for (int x = 2; x < image.width() / share; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(image.pixel(x, y + dy)) < 170) return true;
        return false;
    };
    const QImage drawn = sketch.grab().toImage();
    const int highest = heightOf(Strings(508)), mean = heightOf(Strings(509)),
              lowest = heightOf(Strings(507));
    EXPECT_TRUE(ledAt(drawn, highest) && ledAt(drawn, mean) && ledAt(drawn, lowest));
    EXPECT_FALSE(ledAt(drawn, heightOf(Strings(503)))) << "the 1 % row has no leader";
    EXPECT_FALSE(ledAt(drawn, heightOf(Strings(505)))) << "nor the 99 % row";

    window.findChild<QTabWidget*>()->setCurrentIndex(1);  // Power dimensioning
    const QImage design = sketches[fileFirst ? 1 : 0]->grab().toImage();
    for (int y = 2; y < design.height() - 2; ++y) ASSERT_FALSE(ledAt(design, y, 20)) << y;
}

// The shares in the captions of the exceeded temperatures take the decimal sign of the figures beside them.
TEST(ClimateDataWindow, TheExceededSharesAreCaptionedAsTheirTextsStand) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    for (const QChar sign : {QChar('.'), QChar(',')}) {
        setDecimalSign(sign);
        ClimateDataWindow window(workspace.climate(), libraries, nullptr);
        window.show();
        const QStringList captions = captionsIn(window);
        EXPECT_TRUE(captions.contains("Temp överskrids under 0.4%")) << sign.toLatin1();
        EXPECT_TRUE(captions.contains("Temp överskrids under 99.6%")) << sign.toLatin1();
    }
    setDecimalSign(',');
}

// The views are reached by the buttons in each one's bar, the design view from the file's only with stations;
// the figures have their units in brackets, and the degree hours of a climate without night hours keep their
// first texts.
TEST(ClimateDataWindow, EachViewsBarShowsTheOtherTwo) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    ClimateClass climate = workspace.climate();
    for (int c : tempClasses)
        for (int series = 1; series <= 5; ++series) climate.Kl_ClassHoursHeavy(DayPart::Night, series, c) = 0;
    {
        ClimateDataWindow window(climate, libraries, nullptr);
        window.show();
        EXPECT_FALSE(window.findChild<QTabWidget*>()->tabBar()->isVisible());
        EXPECT_FALSE(control(window, "Mode0").isVisible()) << "no design stations";
        const QStringList captions = captionsIn(window);
        EXPECT_TRUE(captions.contains("[°C]"));
        EXPECT_FALSE(captions.contains("°C h"));
        EXPECT_EQ(shownText(window, "degreeHours0"), Strings(474));
        EXPECT_EQ(shownText(window, "degreeDays2"), Strings(472));
        click(window, "Mode2");
        EXPECT_EQ(window.findChild<QTabWidget*>()->currentIndex(), 2);
        EXPECT_TRUE(control(window, "Mode5").isVisible()) << "the energy view offers it all the same";
        click(window, "Mode4");
        EXPECT_EQ(window.findChild<QTabWidget*>()->currentIndex(), 0);
    }
    ClimateRefAshraeClass station{.Name = "024640 Stockholm", .WMO = 24640};
    libraries.Ashrae = {station};
    ClimateDataWindow window(climate, libraries, nullptr);
    window.show();
    click(window, "Mode0");
    EXPECT_EQ(window.findChild<QTabWidget*>()->currentIndex(), 1);
    EXPECT_FALSE(captionsIn(*window.findChild<QTabWidget*>()->currentWidget()).contains(Strings(486)))
        << "the station list stands without a label";
}

// The energy view's source note stands in its own words, the blank before the colon as it is written.
TEST(ClimateDataWindow, TheSourceNoteStandsInItsOwnWords) {
    const QStringList captions = captionsOfTheWindow();
    EXPECT_TRUE(
        captions.contains("Klimatdata för svenska orter med data från 1961 till 1990 (källa :SMHI Väder "
                          "och Vatten 13/2000)"))
        << captions.join('|').toStdString();
}
