#pragma once

// Number helpers of the profitability diagrams of a package of measures, and the refresh of the measure list
// beside them: lifetime classes, automatic axis scales, the ten visible rows and the totals row.

#include <QString>
#include <array>
#include <optional>
#include <vector>

/// ln x / ln 10, as the axis scales take it: 1000 gives just under 3.
double Log10(double x);

/// A figure in at most about four significant digits, "E+3" and "E+6" for thousands and millions, in the
/// user's decimal separator.
QString NStr(double value);

/// The rounded value that follows `value` on the measure diagrams' rate scales: 0, 1, 2, 3, 4, 5, 6, 8, 10,
/// 15, 20, 25, 30, 40, … for a `scale` of 0.001 or less, else 0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90, 110, ….
/// A level beyond 32767 is a std::overflow_error.
int NextNiceScaleValue(int value, float scale);

/// A figure shown in thousands (`choice` 0) or millions (1) in the base unit, and back. Any other choice
/// gives `unknownUnit`.
float fromShownUnit(int choice, float value);
float toShownUnit(int choice, float value);
inline constexpr float unknownUnit = -1e25F;

/// The extent and tick step of a diagram axis that holds `sum`: the next multiple of its decade above it.
struct AxisExtent {
    float extent = 1, step = 0.1F;
    bool operator==(const AxisExtent&) const = default;
};
AxisExtent axisExtent(double sum);

/// What the measure list is refreshed from: per measure k the series of the package, and the window's state.
struct MeasureListSeries {
    std::vector<float> MyBruk;       ///< lifetime, years; corrected to 1 where a later new one is below
    std::vector<float> MyKost;       ///< investment, in the cost display unit
    std::vector<float> MyTBesp;      ///< yearly saving, money
    std::vector<float> MyTBespKvot;  ///< saving ratio
    std::vector<float> MyProc, MyProcAccN, MyProcS, MyProcAccA;  ///< rates of the measure, %
    std::vector<float> MyVBesp, MyEBesp, MyOBesp;  ///< heat, electricity and other saving, money
    std::vector<float> MyVBespkWh, MyEBespkWh, MyVBespkWhM2, MyEBespkWhM2;
    std::vector<float> MyNuKost;  ///< present value of the costs
    // The rates that the window itself shows in the second rate cell.
    std::vector<float> windowMyProc, MyProcII, MyProcIII, windowMyProcAccA;
    std::vector<int> nameTops;  ///< top of each measure's name cell, twips
};

struct MeasureListOptions {
    int TotalMode = 0;         ///< of the class: series, colours and sums
    int optionsTotalMode = 0;  ///< of the diagram settings
    int windowTotalMode = 0;   ///< of the window's value option
    bool Autoscale = true;
    float CFB = 1, CFC = 1;               ///< money to saving and investment axis units
    int ListOffset = 0;                   ///< measure shown in row 0
    bool VPrim0 = false, VPrim1 = false;  ///< kWh chosen instead of kWh/m²
    int costUnit = 0, savingUnit = 0;     ///< 0 thousands, 1 millions
};

/// What the refresh keeps between calls.
struct MeasureListState {
    bool CalcError = false;
    int MeasureCount = 0;
    std::array<float, 10> LifetimeClasses{};
    int LifetimeClassCount = 0;
    std::array<int, 513> LifetimeClassOf{};
};

inline constexpr int listRows = 10;

/// What the list shows after a refresh.
struct MeasureListView {
    bool showCountError = false;  ///< the count is below 1: say so, once, in `countError`
    QString countError;
    bool lifetimeLabels = false;  ///< the first two lifetime labels and the count's
    bool thirdLifetimeLabel = false;
    int UseLiftimeColor = 0;
    int lifetimeClassCount = 0;
    std::array<float, 3> lifetimeCaptions{};  ///< the lifetimes, years; 0 for classes not in use
    QString countCaption;                     ///< "Antal brukstider = 2"
    std::array<QString, 3> curveCaptions;     ///< "Kurva för 20 år", one per lifetime label
    std::optional<QString> meanLifetime;      ///< investment-weighted mean lifetime, in mode 0
    std::optional<AxisExtent> savingAxis, investmentAxis;
    struct Row {
        QString besp, LV, LVX;
        enum class Colour { ButtonFace, LightYellow, LightOrange } LVColour = Colour::ButtonFace;
    };
    std::array<Row, listRows> rows;
    int totalsTop = 0;                              ///< twips
    std::array<std::optional<QString>, 11> totals;  ///< cells 1..9; cell 9 only in modes 3 and 4
    std::array<int, 4> totalsAlignment{};           ///< cells 2..5: 0 left, 2 centred
};

/// Refreshes the list of `count` measures (the window's count, as read from its text).
MeasureListView Autos_Click(MeasureListState& state, double count, MeasureListSeries& series,
                            const MeasureListOptions& options);
