#pragma once

// The U-value summary as text, for the screen and for paper.

#include <QList>
#include <QStringList>

#include "project/envelope/bridges/u_value_summary.h"

/// "Roof", "South" and so on to "Base slab".
QString nameOf(EnvelopeSurface surface);

/// The six surfaces and the sum.
QStringList summaryHeadings();

/// What a row of the summary gives: an area, a UA value or a U-value.
enum class SummaryQuantity { Area, UA, UValue };

struct SummaryRow {
    QString caption;
    QStringList cells;     ///< one under each heading; empty where the surface has no such part
    bool isTotal = false;  ///< the total UA or Um
    SummaryQuantity quantity = SummaryQuantity::UValue;
};

/// Which area the opaque U-values are weighted with in the sum column.
enum class SummaryWeight { GrossArea, NetArea };

QList<SummaryRow> summaryRows(const UValueSummary& summary, SummaryWeight weight);
