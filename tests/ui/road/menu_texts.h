#pragma once

/// The entries of the main menu that a new user's roads take, by the numbers of their texts.
enum class MenuText {
    Open = 32,
    Save = 36,
    Construction = 75,
    Loads = 77,
    ClimateControl = 78,
    HotWater = 79,
    Display = 3539,
    ResultsToWorkbook = 3540,
    NewSchool = 5224,
    HeatProduction = 5237,
    RuleReport = 5244,
    LifeCycleCost = 7100,  ///< the comparison of alternatives
    InputMode = 7330,
    CoRun = 10045,
    Print = 38,
    Undo = 18041,
    Site = 18046,
    ShowAllMenus = 18085,
    TotalAnalysis = 20952,
};
