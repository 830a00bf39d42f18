#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/envelope/envelope_sheets.h"
#include "project/envelope/bridges/thermal_bridges.h"
#include "project/envelope/building.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "ui/kit/print_command.h"

TEST(UValueSummarySheet, KeepsTheOpaqueUValueAndTheAreaErrorInSwedish) {
    TestWorkspace workspace;
    const InEnglish english;
    Building building;
    building.Bv_Roof.area = 10;  // 20 m² of roof windows in 10 m² of roof: an area error
    building.Bv_Roof.windows.area = 20;
    const QString text =
        printedText(workspace, [&](PrintJob& job) { printUValueSummary(job, building, {}); });
    EXPECT_TRUE(text.contains("Areafel!")) << text.toStdString();
    EXPECT_FALSE(showsText(text, Strings(4192))) << "the label stands alone";
    EXPECT_FALSE(text.contains("Um =")) << "the Um stands in its row";
    // The row text stands alone, at the right of its cell.
    EXPECT_TRUE(text.contains(QRegularExpression("\\sU-värde\\s"))) << text.toStdString();
    // The other row captions and the heads are the reader's language.
    EXPECT_TRUE(text.contains(Strings(4391))) << "Area excl. those below";
    EXPECT_TRUE(text.contains("South wall"));
}

TEST(UValueSummarySheet, BeginsAtFiveCentimetres) {
    TestWorkspace workspace;
    // How far below the header field `field` the roof's column head stands, in cm.
    const auto roofBelow = [&workspace](const QString& field) {
        const QList<PrintedWord> words =
            printedWords(workspace, [](PrintJob& job) { printUValueSummary(job, Building{}, {}); });
        const auto label = std::ranges::find(words, field, &PrintedWord::text);
        const auto roof = std::ranges::find(words, Strings(4180), &PrintedWord::text);
        return label == words.end() || roof == words.end() ? -99.0 : roof->top - label->top;
    };
    EXPECT_NEAR(roofBelow("Projektfil"), 5 - 1.2, 0.2);  // the header's first field stands at 1.2 cm

    // A form header that reaches further down pushes it under the header's last line.
    HeaderRow& last = workspace.settings().header.rows(FormHeader::rowsPerColumn - 1);
    last.BlanketHeader = "Sistarad";
    last.BlanketHeaderVisible = true;
    EXPECT_GT(roofBelow("Sistarad"), 0.5);
}

// Areas are printed in grey, UA values in dark red and U-values in black.
TEST(UValueSummarySheet, PrintsAreasGreyAndUaValuesDarkRed) {
    TestWorkspace workspace;
    const InEnglish english;
    const Printout sheet = [](PrintJob& job) { printUValueSummary(job, Building{}, {}); };
    const QList<PrintedWord> words = printedWords(workspace, sheet);
    const QImage page = printToImages(letterheadOf(workspace), sheet).front();
    // The darkest ink of the first figure after a row's caption, which ends in `last` after `before`.
    const auto inkAfter = [&](const QString& before, const QString& last) {
        for (qsizetype i = 1; i + 1 < words.size(); ++i) {
            if (words[i - 1].text != before || words[i].text != last) continue;
            const PrintedWord& figure = words[i + 1];
            const auto pixels = [](double cm) { return static_cast<int>(cm / 2.54 * 110); };
            QColor darkest(Qt::white);
            for (int x = pixels(figure.left); x < pixels(figure.left + 0.4); ++x)
                for (int y = pixels(figure.top); y < pixels(figure.top + 0.35); ++y) {
                    const QColor ink = page.pixelColor(x, y);
                    if (ink.red() + ink.green() + ink.blue() <
                        darkest.red() + darkest.green() + darkest.blue())
                        darkest = ink;
                }
            return darkest;
        }
        ADD_FAILURE() << "no row ending " << last.toStdString();
        return QColor();
    };
    const QColor area = inkAfter("area", "[m²]"), ua = inkAfter("UA", "[W/°C]"),
                 u = inkAfter("Um", "[W/m²·°C]");
    EXPECT_GT(area.green(), 90) << "grey, not black";
    EXPECT_LT(std::abs(area.red() - area.blue()), 20);
    EXPECT_GT(ua.red(), ua.green() + 60) << "dark red";
    EXPECT_LT(u.red() + u.green() + u.blue(), 150) << "black";
}
