#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTabWidget>

#include "climate/reference_libraries.h"
#include "core/texts.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/climate/climate_data_window.h"

// A design station's period is its first and last year, two digits each; without a station, or without its
// years, both are 00.
TEST(ClimateDataWindow, ADesignStationsPeriodIsItsTwoYears) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    {
        ClimateDataWindow window(workspace.climate(), libraries, nullptr);
        EXPECT_EQ(shownText(window, "Dates"), "00 - 00");
    }
    ClimateRefAshraeClass station{.Name = "024640 Stockholm", .WMO = 24640};
    libraries.Ashrae = {station, station};
    libraries.Ashrae[0].Data(6) = 8201;
    ClimateDataWindow window(workspace.climate(), libraries, nullptr);
    EXPECT_EQ(shownText(window, "Dates"), "82 - 01");
    choose(window, "ashrae", 1);
    EXPECT_EQ(shownText(window, "Dates"), "00 - 00");
}

// The window closes by "Avbryt", the climate data's own word for leaving it.
TEST(ClimateDataWindow, ClosesByAvbryt) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    ClimateDataWindow window(workspace.climate(), libraries, nullptr);
    window.show();
    const QStringList captions = captionsIn(window);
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
