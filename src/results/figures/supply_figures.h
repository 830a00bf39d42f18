#pragma once

// What each heat source made, bought and cost in a run.

#include <QStringList>

#include "project/supply/units/heat_consumer.h"

struct Run;

/// The values are those of the setting Precentation_Mode_PE.
enum class SupplyQuantity { Produced = 1, Bought, Cost, CO2 };

/// The order of the columns.
inline constexpr std::array supplyColumns{HeatConsumer::Radiators, HeatConsumer::Ventilation,
                                          HeatConsumer::HotWater, HeatConsumer::All};
QString supplyColumnHeading(HeatConsumer consumer);

/// Of the chart: "kWh/m²", and "Produced heat [kWh/m²]".
QString supplyUnit(SupplyQuantity quantity, bool perArea);
QString supplyHeading(SupplyQuantity quantity, bool perArea);

/// The year's figure of the unit at `index`: kWh, the fuel's own unit, money or kg.
float supplyFigure(const Run& run, std::size_t index, SupplyQuantity quantity, HeatConsumer consumer,
                   bool perArea);

/// Whether there are units, and all that buy fuel measure it alike, so that the amounts can be added;
/// `noMeasure` is the name of the catalogue's sort without a measure.
bool hasOneFuelSort(const Run& run, const QString& noMeasure);

/// A name and then one text for each column, in every row.
struct SupplyBlock {
    QString heading;
    QList<QStringList> units;
    QStringList sum;  ///< empty where the figures cannot be added
};
SupplyBlock supplyBlock(const Run& run, SupplyQuantity quantity, bool perArea, const QString& noMeasure);
