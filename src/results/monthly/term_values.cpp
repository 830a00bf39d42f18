/*
 * Answers for one row, month and day part at a time, from three sources: the run's year result,
 * the month sets in MonthRes, and values_, which the constructor fills. The row's code decides the
 * source, and the style decides which rows are rescaled. wholeYear, DayFactor and HeatStep are
 * read at every call, so a change counts from the next figure on.
 */
#include "results/monthly/term_values.h"

#include <algorithm>

#include "results/run.h"

namespace {

// Both codes lie above the last row, 37, so they cannot collide with a row's number.
constexpr int fifthUnitYear = 2000, fifthUnitMonth = 20000;
constexpr float notARow = -999;

constexpr std::array<HeatConsumer, 4> consumers{HeatConsumer::Radiators, HeatConsumer::Ventilation,
                                                HeatConsumer::HotWater, HeatConsumer::All};

bool isProductionRow(int code) {
    return code >= MonthRow::FirstProduction && code <= MonthRow::LastProduction;
}

bool isIn(std::initializer_list<int> codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

MonthTermValues::MonthTermValues(const Run& run, MonthSetsStyle style, DayType dayType)
    : run_(run), style_(style), dayType_(static_cast<int>(dayType)), MonthRes(monthWindowSets(run, style)) {
    // With 1 everywhere, months keep their full value until a caller enters the operating shares.
    DayFactor.fill(1);
    values_.start(run);
}

const ResultatClass& MonthTermValues::yearSet() const {
    // The window's year is that of both day types, the printout's that of the day type shown.
    return style_ == MonthSetsStyle::Screen ? MonthRes(0, 0) : MonthRes(dayType_, 0);
}

float MonthTermValues::heatingValue(int code, int month, DayPart part) const {
    const bool fifth = code == fifthUnitYear || code == fifthUnitMonth;
    // Codes 16 to 19 are the first unit and 20 to 23 the second, each with the four consumers in
    // order: 22 gives unit 2 and 6 % 4 = 2, hot water.
    const int unit = fifth ? 5 : code < MonthRow::FirstProduction + 4 ? 1 : 2;
    const HeatConsumer consumer =
        fifth ? HeatConsumer::All : consumers[(code - MonthRow::FirstProduction) % 4];
    return EVal_Spec(run_, unit, consumer, HeatStep, month, part, 1);
}

float MonthTermValues::EValTotal_xx(int code, DayPart part) const {
    if (isTermRow(code)) {
        const bool fromYearSet = isIn({2, 7, 8, 11, 36, 37}, code);
        return (fromYearSet ? yearSet() : run_.RunResult)[termOfRow(code)].Ene(part);
    }
    if (isProductionRow(code) || code == fifthUnitYear) return heatingValue(code, 0, part);
    return 0;
}

float MonthTermValues::EValTotal_VV(int code, DayPart part) const {
    if (wholeYear) {
        // EValTotal_xx would take this row from the year set; the window shows the run's own
        // total.
        if (code == MonthRow::ElTotal && style_ == MonthSetsStyle::Screen)
            return run_.RunResult[Term::ElTotal].Ene(part);
        const bool isTerm = isTermRow(code) || isProductionRow(code) || code == fifthUnitYear;
        return isTerm ? EValTotal_xx(code, part) : notARow;
    }
    float sum = 0;
    for (int month : months)
        sum += style_ == MonthSetsStyle::Screen ? EVal1(code, month, part) : values_.EVal1(code, month, part);
    return sum;
}

float MonthTermValues::EVal1(int code, int month, DayPart part) const {
    float value = notARow;
    if (isTermRow(code)) {
        const Term term = termOfRow(code);
        const float own = MonthRes(dayType_, month)[term].Ene(part);
        // Plain rows keep the set's figure, the others are rescaled: a month of 50, with 1200 in
        // the run and 1000 in the year set, gives 60.
        const bool plain = style_ == MonthSetsStyle::Screen ? isIn({0, 2, 3, 7, 8, 36, 37}, code)
                                                            : isIn({2, 7, 8, 36, 37}, code);
        // The month's share of the year set, applied to the run's year. The year set is never 0.
        value = plain ? own : own * run_.RunResult[term].Ene(part) / yearSet()[term].Ene(part);
    } else if (isProductionRow(code) || code == fifthUnitMonth) {
        value = heatingValue(code, month, part);
    }
    return wholeYear ? value : value * DayFactor.at(static_cast<std::size_t>(month));
}

const FysikalClass* MonthTermValues::GetObject(int code, int month) const {
    return isTermRow(code) ? &MonthRes(dayType_, month)[termOfRow(code)] : nullptr;
}
