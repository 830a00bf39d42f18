#pragma once

// How the user wants results shown. These are parts of ProgramSettings.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/indices.h"
#include "core/start_up_texts.h"
#include "core/texts.h"
#include "core/units.h"

/// Result tables and the results window.
struct ResultSettings {
    int Precentation_Mode_G = 1;       ///< what the results window and the monthly table show
    int Precentation_Mode_D = 1;       ///< what the main window's diagrams show
    int Precentation_Mode_PE = 1;      ///< what the primary-energy views show
    bool ResPer_m2 = true;             ///< for the whole building, not per m² of heated area
    bool ResPer_m2Co = false;          ///< the same for co-run results
    std::int16_t ResPrefixCo = 0;      ///< unit prefix of co-run results, list position
    std::int16_t ResDecimals = 0;      ///< decimals in result tables
    std::int16_t PrimEnergySort = 2;   ///< unit of primary energy, list position
    bool ShowBuildingNetNeed = false;  ///< also show the theoretical net need; not kept between starts

    // Not kept between starts either.
    bool Pl_ShowStoredHeat = true;  ///< for RunOptions
    /// A run's key figures are compared with the run just before it; off, with the project's first run.
    bool Pl_KeepPreviousRun = true;
    bool Pl_ShowPerM2 = false;     ///< the heat supply's figures are per m² of heated area
    bool ShowButton = true;        ///< the results window has its row of view buttons
    bool Pl_TableHelpBox = true;   ///< tables explain the figure under the pointer
    bool Pl_ChartHelpBox = true;   ///< so do charts and diagrams
    bool Pl_ShowInfoMenu = false;  ///< a click in a duration diagram opens its information panel
    bool operator==(const ResultSettings&) const = default;
};

/// A named size and font for copying a graph. Slot 0 of the sets always exists, so the copy dialog
/// never falls back on a font or size of its own.
struct CopySizeClass {
    QString Name = "Undifined";  ///< shown in the list of sizes
    float Fontsize = 12;         ///< points
    QString FontName = "Arial";  ///< font of the copy
    bool FontBold = false;       ///< the font is bold
    bool FontItalic = false;     ///< the font is italic
    float Height = 5000;         ///< twips (1/1440 inch)
    float Width = 10000;         ///< twips
    bool Legend = true;          ///< with legend
    bool BW = false;             ///< black and white
    bool operator==(const CopySizeClass&) const = default;
};

/// The bar charts of stored runs, and the units of all results. E is the energy chart, P the power chart.
struct BarChartSettings {
    static constexpr int lastSizeSlot = 100;

    EnergyUnit StaplesPropESort = EnergyUnit::kWh_m2;  ///< unit of energies
    PowerUnit StaplesPropPSort = PowerUnit::W_m2;      ///< unit of powers
    QString StaplesPropESortText = "kW";  ///< axis text as last stored; EnergyUnitText gives the true one
    QString StaplesPropPSortText = "kW";  ///< axis text as last stored; PowerUnitText gives the true one

    bool StaplesPropEAuto = true;  ///< the energy axis scales itself
    float StaplesPropEMax = 100;   ///< otherwise its top, in the chosen unit
    float StaplesPropEMin = 0;     ///< and its bottom
    int StaplesPropELab = 10;      ///< labelled ticks
    int StaplesPropETic = 20;      ///< minor ticks
    bool StaplesPropPAuto = true;  ///< the power axis scales itself
    float StaplesPropPMax = 100;   ///< otherwise its top, in the chosen unit
    int StaplesPropPMin = 0;       ///< and its bottom
    int StaplesPropPLab = 10;      ///< labelled ticks
    int StaplesPropPTic = 20;      ///< minor ticks

    std::int16_t StaplesPropMaxCol = 12;              ///< most bars in a chart
    std::int16_t StaplesPropNrOfCol = 1;              ///< bars shown
    bool StaplesPropAutoStore = true;                 ///< the latest run goes into a bar by itself
    std::int16_t StaplesPropAutoStoreInCol = 1;       ///< that bar
    QString StaplesPropAutoStoreName = LStrings(52);  ///< its name, "Latest run"
    bool StaplesPropShowInternalElec = true;          ///< show internal electricity
    bool StaplesPropCompare = false;                  ///< compare with a reference
    std::int16_t StaplesNrOfDecimals = 1;             ///< decimals of the bars' values
    std::int16_t StaplesDigs = 3;                     ///< significant digits of the bars' values
    bool StaplesPropStacking = false;                 ///< stacked bars
    bool StaplesPropBW = false;                       ///< black and white
    bool StaplesPropCool = true;                      ///< show district cooling

    // The print selections' result-table lists, as last chosen; kept while the program runs, not stored.
    std::array<std::int16_t, 3> StaplesprintX{};        ///< run of each table: 0 all, c stored run c
    EnergyUnit StaplesPropESortX1 = EnergyUnit::Wh_m2;  ///< energy unit of result table 1
    EnergyUnit StaplesPropESortX2 = EnergyUnit::Wh_m2;  ///< and of result table 2
    PowerUnit StaplesPropPSortX1 = PowerUnit::W_m2;     ///< power unit of result table 1
    PowerUnit StaplesPropPSortX2 = PowerUnit::W_m2;     ///< and of result table 2

    /// Sizes for copying a graph, by slot. Slot 0 is always there: it holds the copy form's look as the form
    /// was left, so it starts as a whole look, since an empty one would open the form with no font and no
    /// size. The named sizes begin at 1.
    std::vector<CopySizeClass> StapleSizeData{
        {},
        {.Name = "Bred", .Height = 10000, .Width = 14000},
        {.Name = "Smal", .Height = 10000, .Width = 6000},
        {.Name = "Liten", .Fontsize = 6, .Height = 5000, .Width = 7000}};
    bool operator==(const BarChartSettings&) const = default;
};

/// The name of the bar that the latest run goes into: the user's own, or "Latest run" in the language in use.
QString automaticRunName(const BarChartSettings& bars);

/// The simple prices of the cost views.
struct CostSettings {
    bool UseEnergyCost = false;            ///< show energy as cost
    bool UsePowerCost = false;             ///< show power as installation cost
    bool UseEnergyCostTable = true;        ///< energy costs in the tables too
    bool UsePowerCostTable = true;         ///< power costs in the tables too
    QString EnergyCostSort = Strings(-5);  ///< currency of the energy prices
    QString PowerCostSort = Strings(-5);   ///< currency of the power prices
    // Heat and electricity start at the prices of district heat and electricity in the energy catalogue.
    float EnergyCostHeat = 0.95f;   ///< price of heat, per chosen energy unit
    float EnergyCostElectr = 1.6f;  ///< price of electricity, per chosen energy unit
    float EnergyCostCool = 1;       ///< price of cooling, per chosen energy unit
    float PowerCostHeat = 1;        ///< price of heating power, per chosen power unit
    float PowerCostElectr = 1;      ///< price of electric power, per chosen power unit
    float PowerCostCool = 1;        ///< price of cooling power, per chosen power unit
    bool CostSame = false;          ///< the same prices in every window
    bool operator==(const CostSettings&) const = default;
};

/// A colour as files hold it: red + 256 × green + 65536 × blue.
using StoredColour = std::int32_t;
using LineColours = Array<StoredColour, Range<0, 10>, Range<0, 10>>;
LineColours standardLineColours();

/// The energy and temperature diagrams.
struct DiagramSettings {
    static constexpr int energyCurves = 2;       ///< row of LineColor, three curves
    static constexpr int temperatureCurves = 3;  ///< row of LineColor, five curves
    static constexpr int auxiliaryLines = 1;     ///< index of Partdesk

    bool ColorMeny = true;  ///< in colour
    bool Raster = true;     ///< with a grid
    bool HourScale = true;  ///< the duration axis counts hours
    /// The power axis ends at SKALA and does not scale itself. A stored value other than 0 means manual, as
    /// the options dialog reads it ("not 0" chooses "Manuellt vald skala"): a file holding 1 keeps the manual
    /// top too, not only one holding -1.
    bool ManuelScale = false;
    std::int16_t SKALA = 0;                ///< end of the power axis, W/m²
    std::int16_t Pv_Enlarge = 0;           ///< where the power axis starts, %
    bool Symetri = false;                  ///< symmetric axes when systems are compared
    bool Pl_BalMem = false;                ///< also draw the previous run's balance curve
    bool Pl_RetMem = false;                ///< also its room temperature
    bool Pl_OutMem = false;                ///< also its outdoor temperature
    bool Pl_CurvesAsBars = false;          ///< a class is a level step, not a slope; not kept between starts
    bool Pl_ShowMaxMinIndoorTemp = false;  ///< show each class's span of room temperatures; not kept either
    LineColours LineColor = standardLineColours();  ///< by diagram and curve
    Array<std::int16_t, Range<0, 5>> Partdesk;      ///< drawing options, on when not 0

    /// What the indoor-temperature diagram shows: 0 the warmest season only, 1 the mean, 3 the lowest, 5 the
    /// highest, 7 the sorted hours, 9 the outdoor temperature, 10 symmetric axes.
    Array<bool, Range<0, 10>> DiagOption_m2{true, false, false, true, false, true, false, true};

    std::int16_t Temptyp = 2;  ///< which temperatures the extreme-temperature views show
    std::int16_t FixTyp = 0;   ///< which kind of limit they hold fixed
    /// Their five limits, each of kind 1 (temperature, °C) and kind 2 (duration, hours).
    Array<float, Range<1, 5>, Range<1, 2>> LimitValue{28, 1, 27, 6, 26, 24, 25, 48, 24, 96};
    bool operator==(const DiagramSettings&) const = default;
};

/// What a duration diagram shows. The numbers 2 and 3 are left free: a diagram of either would draw no more
/// than its frame, and no menu offers them.
enum class DiagramKind : std::int16_t {
    NaturalDraught = -3,
    IndoorTemperatures = -2,
    Temperatures = -1,
    ClimateControl = 0,
    Power = 1,
    AirFlows = 4,
};

/// The duration diagrams. Not kept between starts.
struct DurationDiagramSettings {
    /// In the results window. Each start begins with the temperatures, so the main window, made once before
    /// any diagram is chosen, never finds the climate-control diagram to turn back for a system without it.
    DiagramKind Pl_DiagramKind = DiagramKind::Temperatures;
    DayType Pl_DiagramDayType = DayType::Workday;  ///< in the results window
    std::int16_t Pl_MarkedArea = -1;               ///< marked area of the climate diagram, -1 none
    std::int16_t VarakPropType = 0;                ///< kind of diagram
    QString VarakPropFontName = "MS Sans Serif";   ///< its font
    float VarakPropFontsize = 12;                  ///< points
    bool VarakPropFontBold = false;                ///< the font is bold
    bool VarakPropFontitalic = false;              ///< the font is italic
    bool operator==(const DurationDiagramSettings&) const = default;
};

/// The user's standard choice of sheets to print.
struct StandardPrint {
    using Places = Range<0, 40>;

    Array<bool, Places> StdPr1;          ///< duration diagram i is printed
    Array<bool, Places> StdPr2;          ///< part i is printed
    Array<bool, Places> StdPr2a;         ///< the "Auto" box beside part i
    Array<std::int16_t, Places> StdPr3;  ///< list positions: 0-1 energy values, 2-3 power values, 4-6 units

    StandardPrint() { std::fill_n(StdPr2a.begin(), 17, true); }
    bool operator==(const StandardPrint&) const = default;
};
