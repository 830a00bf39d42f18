#pragma once

#include <QString>
#include <vector>

#include "project/measures/measure.h"

/// A measure of type `typ` and subtype `UnderTyp` with its data values, costing `cost` in basis `basis`
/// (1: thousands of kronor).
inline TotalAnalysÅtgärdClass measureOf(const QString& name, int typ, int UnderTyp, std::vector<QString> data,
                                        float cost = 50, int basis = 1) {
    TotalAnalysÅtgärdClass measure;
    measure.Namn = name;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(UnderTyp);
    measure.data = std::move(data);
    measure.kostnad = cost;
    measure.KostnadSort = static_cast<std::int16_t>(basis);
    return measure;
}
