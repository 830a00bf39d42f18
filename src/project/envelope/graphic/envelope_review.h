#pragma once

// The review of what the drawing gives: for every quantity the computed value, and the user's value where
// the user ticks it, before the envelope is written.

#include <map>
#include <vector>

#include "project/envelope/graphic/graph_result.h"

/// A quantity of the review, by the number of its row, which is also its place among the reviewed record's
/// ticks.
struct ReviewQuantity {
    int row;
    float& (*field)(GraphResultClass&);
};
/// Facade rows 0..35 (four per quantity, south, east, west, north), roof rows 36..44, building rows 45..53
/// and the solar protection of the roof and the facades, 100..129.
const std::vector<ReviewQuantity>& reviewQuantities();
float reviewValue(const GraphResultClass& record, int row);

struct EnvelopeReview {
    GraphResultClass calc;        ///< as computed from the drawing
    GraphResultClass rev;         ///< as last reviewed
    std::map<int, double> value;  ///< by row: the value to be used if ticked
    std::map<int, bool> ticked;   ///< by row: the user's value is used
    bool operator==(const EnvelopeReview&) const = default;
};

/// The review as it opens, or as "Restore" shows it again: the reviewed value where the row was ticked at the
/// last review, else the computed one.
EnvelopeReview startReview(const GraphResultClass& calc, const GraphResultClass& rev);
/// A typed value that differs from the computed one ticks its row.
void editReview(EnvelopeReview& review, int row, double value);
/// Unticking a row brings back the computed value.
void tickReview(EnvelopeReview& review, int row, bool ticked);
/// The reviewed record: every quantity with its tick, the user's value where ticked, else the computed one.
GraphResultClass acceptReview(const EnvelopeReview& review);
