#include <gtest/gtest.h>

#include "climate/reference_libraries.h"
#include "core/texts.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/climate/climate_data_window.h"

// A design station's period is its first and last year; without a station, or without its years, there is
// none to show.
TEST(ClimateDataWindow, ADesignStationsPeriodIsItsTwoYearsOrNotGiven) {
    TestWorkspace workspace;
    ClimateLibClass libraries;
    {
        ClimateDataWindow window(workspace.climate(), libraries, nullptr);
        EXPECT_EQ(shownText(window, "Dates"), Strings(538));  // Not given
    }
    ClimateRefAshraeClass station{.Name = "024640 Stockholm", .WMO = 24640};
    libraries.Ashrae = {station, station};
    libraries.Ashrae[0].Data(6) = 8201;
    ClimateDataWindow window(workspace.climate(), libraries, nullptr);
    EXPECT_EQ(shownText(window, "Dates"), "82 - 01");
    choose(window, "ashrae", 1);
    EXPECT_EQ(shownText(window, "Dates"), Strings(538));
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
