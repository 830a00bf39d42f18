#pragma once

// A run's figures in the units that the user has chosen.

#include <QList>

#include "core/units.h"
#include "results/figures/figure_rows.h"
#include "results/figures/result_view.h"

struct ProgramSettings;

/// How energies in Wh/m², or powers in W/m², become what is shown.
struct FigureScale {
    using Prices = Array<float, Range<Carrier::Heat, Carrier::Cooling>>;

    FigureKind kind = FigureKind::Energy;
    EnergyUnit energyUnit = EnergyUnit::Wh_m2;
    PowerUnit powerUnit = PowerUnit::W_m2;
    std::optional<Prices> prices;  ///< per unit, when costs are shown
    QString currency;

    /// `area` is the heated area, m².
    float shown(float stored, Carrier carrier, float area) const;
    QString unit() const;
    /// "Energy [kWh/m²,year]"
    QString chartHeading() const;
    QString tableHeading() const;
};

/// The chosen unit; that or costs, as the charts show them; and as the tables do.
FigureScale plainScale(FigureKind kind, const ProgramSettings& settings);
FigureScale chartScale(FigureKind kind, const ProgramSettings& settings);
FigureScale tableScale(FigureKind kind, const ProgramSettings& settings);

/// Nothing where the run does not hold the figure.
std::optional<float> figureOf(const StoredRun& run, StoredQuantity quantity, DayPart part,
                              const FigureScale& scale);

/// With the chosen decimals or digits. Empty for no figure.
QString figureText(std::optional<float> figure, const ProgramSettings& settings);

/// The order of every table's columns, and their headings.
inline constexpr std::array figureColumns{DayPart::Day, DayPart::Night, DayPart::WholeDay};
QStringList figureColumnHeadings();

struct FigureSection {
    FigureGroup group;
    FigureScale scale;  ///< what has no price keeps its unit among costs
    QList<FigureRow> rows;
};

/// The groups and rows that a run's table has. `solarCellsFound` keeps the solar cells' row where the run has
/// no electricity from them.
QList<FigureSection> figureSections(const StoredRun& run, FigureKind kind, const ProgramSettings& settings,
                                    bool solarCellsFound = false);
