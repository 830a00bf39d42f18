#include <gtest/gtest.h>

#include "core/texts.h"
#include "printing/envelope/envelope_sheets.h"
#include "project/envelope/building.h"
#include "project/envelope/thermal_bridges.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"

TEST(UValueSummarySheet, KeepsTheOpaqueUValueAndTheAreaErrorInSwedish) {
    TestWorkspace workspace;
    const InEnglish english;
    Building building;
    building.Bv_Roof.area = 10;  // 20 m² of roof windows in 10 m² of roof: an area error
    building.Bv_Roof.windows.area = 20;
    const QString text =
        printedText(workspace, [&](PrintJob& job) { printUValueSummary(job, building, {}); });
    EXPECT_TRUE(text.contains("Areafel!")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nU-värde")) << text.toStdString();
    // The other row captions and the heads are the reader's language.
    EXPECT_TRUE(text.contains(Strings(4391))) << "Area excl. those below";
    EXPECT_TRUE(text.contains("South wall"));
}
