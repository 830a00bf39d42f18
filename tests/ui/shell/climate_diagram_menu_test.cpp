/*
 * Checks when entry 102, the areas of the climate-control diagram, is visible: the system type and
 * the chosen diagram kind decide it together, and the view does not. The first case varies the
 * system with the kind fixed and relies on the commit; the second keeps a constant flow, varies
 * view and kind, and refreshes the window itself.
 */
#include "project/hvac/climate_control_draft.h"
#include "results/figures/result_view.h"
#include "running_program.h"

// The areas of the climate-control diagram are offered for a constant or a variable flow, which have them.
TEST_F(RunningProgram, TheClimateDiagramsAreasAreOfferedForAConstantOrAVariableFlow) {
    startWith("new1");
    ProgramSettings& settings = workspace().settings();
    setView(settings.results, ResultView::Duration);
    settings.duration.Pl_DiagramKind = DiagramKind::ClimateControl;
    for (const auto& [system, offered] : {std::pair{SystemType::ConstantAirVolume, true},
                                          {SystemType::VariableAirVolume, true},
                                          {SystemType::WaterBorneCooling, false},
                                          {SystemType::ExhaustAir, false},
                                          {SystemType::None, false}}) {
        Project edited = project();
        // Each control gets the system, so the answer does not depend on which of them the menu
        // looks at.
        for (ClimateControl& control : edited.control) selectSystemType(control, system);
        workspace().commit(edited, "system");
        EXPECT_EQ(entry(102).isVisible(), offered) << static_cast<int>(system);
    }
}

// The kind chosen, not the view shown, offers the areas: the diagram-kind entries switch them.
TEST_F(RunningProgram, TheClimateDiagramsAreasFollowTheDiagramKindInEveryView) {
    startWith("new1");
    ProgramSettings& settings = workspace().settings();
    Project edited = project();
    for (ClimateControl& control : edited.control) selectSystemType(control, SystemType::ConstantAirVolume);
    workspace().commit(edited, "system");
    const auto offered = [this] {
        // setView is given the settings and not the window, so the menu is brought up to date
        // before it is asked.
        program->window().refresh();
        return entry(102).isVisible();
    };
    entry(94).trigger();
    EXPECT_TRUE(offered());
    setView(settings.results, ResultView::EnergyBars);
    EXPECT_TRUE(offered()) << "the bars shown, the climate-control diagram still the kind";
    for (int other : {91, 92, 325, 5239, 18089}) {
        // Entry 94 is chosen again first, so that the areas can only be lost through the other
        // entry.
        entry(94).trigger();
        EXPECT_TRUE(offered());
        entry(other).trigger();
        EXPECT_FALSE(offered()) << other;
    }
}
