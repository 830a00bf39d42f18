/*
 * Keeps a table that ties each row number to an accessor for one figure of a record, and runs the
 * review on it. startReview fills the value and tick maps for every row of the table, editReview
 * and tickReview change single rows, and acceptReview writes the outcome into a new record. The
 * two records inside the review stay untouched throughout, so computed values can be brought back
 * at any time. acceptReview needs a review that startReview made, since it looks up each row with
 * at(), which throws for a missing one.
 */
#include "project/envelope/graphic/envelope_review.h"

namespace {

// Side and member are template arguments, so each combination is a function of its own whose plain
// address fits ReviewQuantity::field.
template <int Side, float XX_WallSimple_Class::*Member>
float& sideField(GraphResultClass& r) {
    return r.Fasade(Side).*Member;
}

template <float GraphResultClass::*Member>
float& field(GraphResultClass& r) {
    return r.*Member;
}

// Side 0 is the roof, 1 to 4 are the facades.
template <int Side, ShadeParameter K>
float& shadeField(GraphResultClass& r) {
    return r.WindowOutshadeP(Side, K);
}

// Takes four rows in succession: first = 12 fills 12 to 15 for sides 1 to 4.
template <float XX_WallSimple_Class::*Member>
void addFacades(std::vector<ReviewQuantity>& rows, int first) {
    rows.push_back({first, &sideField<1, Member>});
    rows.push_back({first + 1, &sideField<2, Member>});
    rows.push_back({first + 2, &sideField<3, Member>});
    rows.push_back({first + 3, &sideField<4, Member>});
}

// Each parameter has a block of five rows, with the side as offset: DirectWarm of side 2 is row
// 102, DiffuseCold of side 4 is row 129.
template <int Side>
void addShading(std::vector<ReviewQuantity>& rows) {
    using enum ShadeParameter;
    rows.push_back({100 + Side, &shadeField<Side, DirectWarm>});
    rows.push_back({105 + Side, &shadeField<Side, DiffuseWarm>});
    rows.push_back({110 + Side, &shadeField<Side, WarmTemperature>});
    rows.push_back({115 + Side, &shadeField<Side, ColdTemperature>});
    rows.push_back({120 + Side, &shadeField<Side, DirectCold>});
    rows.push_back({125 + Side, &shadeField<Side, DiffuseCold>});
}

// Row numbers also index the record's ticks, so renumbering a row would attach existing ticks to
// another quantity.
std::vector<ReviewQuantity> makeQuantities() {
    using W = XX_WallSimple_Class;
    using G = GraphResultClass;
    std::vector<ReviewQuantity> rows;
    addFacades<&W::WallArea>(rows, 0);
    addFacades<&W::WallHeavy>(rows, 4);
    addFacades<&W::WallUval>(rows, 8);
    addFacades<&W::WindowArea>(rows, 12);
    addFacades<&W::WindowProp>(rows, 16);
    addFacades<&W::WindowSolarfactor>(rows, 20);
    addFacades<&W::WindowIndCur>(rows, 24);
    addFacades<&W::WindowShade>(rows, 28);
    addFacades<&W::WindowUval>(rows, 32);
    rows.insert(rows.end(), {{36, &field<&G::RoofArea>},
                             {37, &field<&G::RoofHeavy>},
                             {38, &field<&G::RoofUVal>},
                             {39, &field<&G::RoofWindowArea>},
                             {40, &field<&G::RoofWindowProp>},
                             {41, &field<&G::RoofWindowSolarfactor>},
                             {42, &field<&G::RoofWindowIndCur>},
                             {43, &field<&G::RoofWindowShade>},
                             {44, &field<&G::RoofWindowUval>},
                             {45, &field<&G::FloorArea>},
                             {46, &field<&G::UserArea>},
                             {47, &field<&G::Volume>},
                             {48, &field<&G::IndoorHeavy>},
                             {49, &field<&G::WallLeakage1>},
                             {50, &field<&G::WallLeakage2>},
                             {51, &field<&G::NrFloor>},
                             {52, &field<&G::BaseUval>},
                             {53, &field<&G::BaseTemp>}});
    addShading<0>(rows);
    addShading<1>(rows);
    addShading<2>(rows);
    addShading<3>(rows);
    addShading<4>(rows);
    return rows;
}

// Null for a number without a quantity, such as 54 to 99. The pointer stays valid, as the table is
// never changed once built.
const ReviewQuantity* quantityOf(int row) {
    for (const ReviewQuantity& q : reviewQuantities())
        if (q.row == row) return &q;
    return nullptr;
}

}  // namespace

// Built at the first call and kept until the program ends.
const std::vector<ReviewQuantity>& reviewQuantities() {
    static const std::vector<ReviewQuantity> rows = makeQuantities();
    return rows;
}

// An unknown row gives 0, which a caller cannot tell from a real 0.
float reviewValue(const GraphResultClass& record, int row) {
    const ReviewQuantity* q = quantityOf(row);
    if (!q) return 0;
    // The accessors take a mutable record, so a const one is read through a copy.
    GraphResultClass copy = record;
    return q->field(copy);
}

EnvelopeReview startReview(const GraphResultClass& calc, const GraphResultClass& rev) {
    EnvelopeReview review{calc, rev, {}, {}};
    for (const ReviewQuantity& q : reviewQuantities()) {
        const bool ticked = rev.RevideratData(q.row);
        review.ticked[q.row] = ticked;
        // Computed 12.5 and reviewed 14 open as 14 if the row was ticked, else as 12.5.
        review.value[q.row] = reviewValue(ticked ? rev : calc, q.row);
    }
    return review;
}

void editReview(EnvelopeReview& review, int row, double value) {
    if (!quantityOf(row)) return;
    review.value[row] = value;
    // Compared in single precision, as the record stores it: a typed 0.13 would otherwise differ
    // from a computed 0.13F. Typing the computed value again does not remove a tick.
    if (static_cast<float>(value) != reviewValue(review.calc, row)) review.ticked[row] = true;
}

void tickReview(EnvelopeReview& review, int row, bool ticked) {
    if (!quantityOf(row)) return;
    review.ticked[row] = ticked;
    // Ticking leaves the value as it stands; only unticking resets it.
    if (!ticked) review.value[row] = reviewValue(review.calc, row);
}

GraphResultClass acceptReview(const EnvelopeReview& review) {
    // Starting from the last reviewed record keeps whatever the table does not cover.
    GraphResultClass rev = review.rev;
    GraphResultClass calc = review.calc;
    for (const ReviewQuantity& q : reviewQuantities()) {
        const bool ticked = review.ticked.at(q.row);
        // Written for unticked rows too, which clears ticks from an earlier review.
        rev.RevideratData(q.row) = ticked;
        q.field(rev) = ticked ? static_cast<float>(review.value.at(q.row)) : q.field(calc);
    }
    return rev;
}
