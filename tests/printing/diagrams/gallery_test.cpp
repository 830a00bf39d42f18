/*
 * Builds gallery windows and a printout of the duration diagrams, then tests the words that the
 * diagrams print. Run results, a request and settings are bound into a Drawing, a callable that
 * paints later on whatever canvas it is given. The gallery lays such drawings out in a grid, while
 * the tests send one at a time through PageFlow and search the resulting text or word positions.
 * Project changes go through the workspace before its run is read, because a drawing keeps the run
 * it was built with.
 */
#include "support/gui/gallery.h"

#include "printing/charts/draw_chart.h"
#include "printing/diagrams/duration_diagram.h"
#include "printing/diagrams/supply_power_chart.h"
#include "printing/pages/page_flow.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"

namespace {

using enum DiagramKind;
// Five kinds, so that the supply power chart added in everyKind fills the sixth cell of the
// mosaic. The printout goes through the same list in this order.
constexpr std::array kinds{Power, Temperatures, IndoorTemperatures, ClimateControl, AirFlows};

// Captures by value, so the run, request and settings are copied and the drawing can outlive the
// caller's references. A pointer inside the request is copied only as a pointer: what it points to
// must live as long as the drawing.
Drawing diagram(const Run& run, const DiagramRequest& request, const DiagramSettings& settings = {}) {
    return [=](const Canvas& canvas) { drawDurationDiagram(canvas, run, request, settings); };
}

/// Up to six drawings in one window.
QWidget* mosaic(const QList<Drawing>& drawings) {
    return new CanvasView(
        [drawings](const Canvas& canvas) {
            // The canvas is rescaled to 3 by 2 units, making each cell one unit square, filled row
            // by row. Index 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the lower
            // row. A seventh drawing would fall in row 2, beyond the scale.
            for (int index = 0; index < drawings.size(); ++index)
                drawZoomed(canvas.scaled({0, 3, 0, 2}).part(QRectF(index % 3, index / 3, 1, 1)), 0.66,
                           drawings[index]);
        },
        {1360, 720});
}

QWidget* everyKind(const TestWorkspace& workspace) {
    QList<Drawing> drawings;
    for (DiagramKind kind : kinds) drawings << diagram(*workspace.run(), {.kind = kind});
    // The chart is computed once, when the lambda is created, and each repaint only draws the
    // stored result.
    drawings << [chart = supplyPowerChart(*workspace.run(), DayType::Workday, SupplyPowerAxis::Duration)](
                    const Canvas& canvas) { drawChart(canvas, chart); };
    return mosaic(drawings);
}

// Sets the system for each day type first, then hands over to the overload above, which reads the
// run after the change.
QWidget* everyKind(TestWorkspace& workspace, SystemType type) {
    workspace.change([&](Project& project) {
        for (DayType dayType : dayTypes) project.control(dayType).Bv_Systemval = type;
    });
    return everyKind(workspace);
}

QWidget* everyOption(TestWorkspace& workspace) {
    // Static because the request below carries its address and the drawings are painted after this
    // function has returned. A second call overwrites the same object, which drawings from the
    // first call would then show too.
    static Run previous;
    // Copied before the change below, so that the diagrams have results from before the new set
    // points to compare with.
    previous = *workspace.run();
    workspace.change([](Project& project) {
        for (DayType dayType : dayTypes) project.control(dayType).setPoints.Lv_MinTillatenTemp = {18, 18};
    });
    DiagramSettings all{.HourScale = false,
                        .Pl_BalMem = true,
                        .Pl_RetMem = true,
                        .Pl_OutMem = true,
                        .Pl_CurvesAsBars = true,
                        .Pl_ShowMaxMinIndoorTemp = true};
    std::ranges::fill(all.DiagOption_m2, true);
    const auto with = [&](DiagramKind kind, DiagramLayout layout) {
        // The request is filled by position here, so these values must stay in the order in which
        // DiagramRequest declares its fields.
        return diagram(*workspace.run(),
                       {kind, DayType::Workday, layout, &previous, true, true, AirTreatmentShare::Recovery},
                       all);
    };
    using enum DiagramLayout;
    return mosaic({with(Power, Day), with(Temperatures, Night), with(IndoorTemperatures, WholeDay),
                   with(ClimateControl, Day), with(AirFlows, Stacked), with(Power, Together)});
}

/// The natural draught's own diagram, in lines with its air changes and in steps, and over the warmer half.
QWidget* naturalDraught(TestWorkspace& workspace) {
    workspace.change([&](Project& project) {
        for (DayType dayType : dayTypes) project.control(dayType).Bv_Systemval = SystemType::NaturalDraught;
    });
    DiagramSettings steps{.HourScale = false, .Pl_CurvesAsBars = true};
    std::ranges::fill(steps.DiagOption_m2, true);
    // Copied after the fill, so every option stays on and only the bars are switched off.
    DiagramSettings half = steps;
    half.Pl_CurvesAsBars = false;
    const auto with = [&](DiagramLayout layout, const DiagramSettings& settings) {
        return diagram(*workspace.run(), {.kind = NaturalDraught, .layout = layout, .airChanges = true},
                       settings);
    };
    using enum DiagramLayout;
    return mosaic({with(Day, {.HourScale = false}), with(Night, steps), with(Day, half)});
}

}  // namespace

// The apartments and school windows pass a temporary workspace, which can bind only to the
// overload taking a const reference. It is gone once the widget is made, which the drawings
// survive because they hold copies of the run.
GALLERY_WINDOW(DiagramsOfNaturalDraught, naturalDraught(workspace))
GALLERY_WINDOW(DiagramsOffice, everyKind(workspace))
GALLERY_WINDOW(DiagramsApartments, everyKind(TestWorkspace(DefaultBuilding::Apartments)))
GALLERY_WINDOW(DiagramsSchool, everyKind(TestWorkspace(DefaultBuilding::School)))
GALLERY_WINDOW(DiagramsNaturalDraught, everyKind(workspace, SystemType::NaturalDraught))
GALLERY_WINDOW(DiagramsVariableFlow, everyKind(workspace, SystemType::VariableAirVolume))
GALLERY_WINDOW(DiagramsOptions, everyOption(workspace))

GALLERY_PRINTOUT(DiagramsOnPaper, (nameOf(Power)), [&](PrintJob& job) {
    // One flow takes all the diagrams, so each is placed after the one before it.
    PageFlow flow(job, {nameOf(Power)});
    for (DiagramKind kind : kinds) flow.drawing(diagram(*workspace.run(), {.kind = kind}), 10.5);
})

// The air flows' diagram has no heading over its two axes' names.
TEST(DurationDiagrams, TheAirFlowsHaveNoHeading) {
    TestWorkspace workspace;
    const QString text = printedText(workspace, [&](PrintJob& job) {
        PageFlow(job, {"Diagram"}).drawing(diagram(*workspace.run(), {.kind = AirFlows}), 12);
    });
    // Finding the axis title first shows that the diagram was printed at all; on an empty text the
    // check for the missing heading would pass by itself.
    EXPECT_TRUE(text.contains("Luftflöde [l/s.m²]")) << text.toStdString();
    EXPECT_FALSE(text.contains(Strings(17832)));
}

// The power's room band is headed by the word alone, not titled along its axis with a unit.
TEST(DurationDiagrams, ThePowersRoomBandIsHeadedByItsName) {
    TestWorkspace workspace;
    const QString text = printedText(workspace, [&](PrintJob& job) {
        PageFlow(job, {"Diagram"})
            .drawing(diagram(*workspace.run(), {.kind = Power, .layout = DiagramLayout::Day}), 12);
    });
    // The word boundaries demand "Rum" as a word of its own, so a longer word that merely starts
    // with it does not count.
    EXPECT_TRUE(text.contains(QRegularExpression(R"(\bRum\b)"))) << text.toStdString();
    EXPECT_FALSE(text.contains("Rum [°C]"));
}

// The temperatures and the power carry their labels at both sides of the plot, level with each other.
TEST(DurationDiagrams, TheTemperaturesAndThePowerAreLabelledAtBothSides) {
    TestWorkspace workspace;
    // The first pair is spelled out because the element type of the list is deduced from it; the
    // braced entries after it then convert to that type.
    for (const auto& [kind, label] : {std::pair{Power, "0"},
                                      {Power, "25"},
                                      {Temperatures, "20"},
                                      {IndoorTemperatures, "40"},
                                      {DiagramKind::ClimateControl, "30"}}) {
        SCOPED_TRACE(label);
        const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
            PageFlow(job, {"Diagram"})
                .drawing(diagram(*workspace.run(), {.kind = kind, .layout = DiagramLayout::Day}), 12);
        });
        QList<PrintedWord> labels;
        // Compares whole words, so the label "20" is not found in "200".
        std::ranges::copy_if(words, std::back_inserter(labels),
                             [&](const PrintedWord& word) { return word.text == label; });
        const bool bothSides = std::ranges::any_of(labels, [&](const PrintedWord& left) {
            return std::ranges::any_of(labels, [&](const PrintedWord& right) {
                // The tops may differ by less than 0.1 and the second word must start more than 8
                // further right. Two labels at 2 and 14 on one level pass, as 14 - 2 = 12. A word
                // paired with itself has distance 0, so a single label can't pass, nor can an
                // empty list.
                return std::abs(right.top - left.top) < 0.1 && right.left - left.left > 8;
            });
        });
        EXPECT_TRUE(bothSides) << static_cast<int>(kind);
    }
}

// Each frame is titled by its day part and the site, after the day type where the week is split; a diagram of
// both day parts or of the whole day by the site alone.
TEST(DurationDiagrams, TitleEachFrameByItsDayPartAndTheSite) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.HVACDAY = project.loads.USERDAY = true;
        project.control(DayType::Weekend).flows.Bv_HygienFlow = {0.35f, 0.35f};
        project.site.climateName = "Luleå";  // as the program names the run's climate
    });
    // Must match the climate name set above, since the expected titles are put together from it.
    const QString site = "Luleå";
    const auto printed = [&](DiagramKind kind, DiagramLayout layout, DayType dayType = DayType::Workday) {
        return printedText(workspace, [&](PrintJob& job) {
            PageFlow(job, {"Diagram"})
                .drawing(diagram(*workspace.run(), {.kind = kind, .dayType = dayType, .layout = layout}), 12);
        });
    };
    // Side by side prints both day parts in one drawing, so a single text is searched for both
    // titles.
    const QString days = printed(Power, DiagramLayout::SideBySide, DayType::Weekend);
    EXPECT_TRUE(days.contains("Helg Dagtid – " + site)) << days.toStdString();
    EXPECT_TRUE(days.contains("Helg Nattetid – " + site));
    // No day type is passed, so the default workday applies. The dash straight after "Natt" keeps
    // the longer "Nattetid" from matching.
    EXPECT_TRUE(printed(Temperatures, DiagramLayout::Night).contains("Arbetsdag Natt – " + site));
    const QString together = printed(IndoorTemperatures, DiagramLayout::Together);
    EXPECT_FALSE(together.contains("Dagtid"));
    // Shows that the frame has its title, so the absence of "Dagtid" is not merely due to nothing
    // being printed.
    EXPECT_TRUE(together.contains(site));
    EXPECT_TRUE(printed(AirFlows, DiagramLayout::Day).contains("Luftflöde [l/s.m²]"));
}
