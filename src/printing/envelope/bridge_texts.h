#pragma once

#include "project/envelope/bridges/thermal_bridges.h"

/// What lists, dialogs and sheets call the parts of one kind of thermal bridge.
struct BridgeTexts {
    QString title;
    QString coefficient;
    QString symbol;  ///< the coefficient's short name
    QString coefficientUnit;
    QString size;  ///< empty for point bridges
    QString sizeUnit;
    QString sizeHeading;  ///< over a column of sizes, with the unit

    QString coefficientHeading() const { return symbol + " [" + coefficientUnit + ']'; }
};

BridgeTexts textsOf(BridgeKind kind);

/// The unit of a group's six numbers.
QString unitOf(BridgeMeasure measure);
