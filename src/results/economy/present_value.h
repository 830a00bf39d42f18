#pragma once

// What money in coming years is worth now, and the rates that make two such sums equal. Every economic figure
// of the program comes through these: the life-cycle cost, the comparisons, the measures analysis and its
// diagrams. How reinvestments are discounted is a parameter, and so are the start, the steps and the
// closeness of a halving search, so that each reckoning keeps its own figures. The internal rate of return
// has a search of its own, the same for every caller.

#include <functional>
#include <optional>

/// What 1 a year, for `years` years, is worth now, where `ratio` is one year's discount over the price change
/// ((1 + interest) / (1 + change), 1.05 at 5 % and no change): (1 - ratio^-years) / (ratio - 1), and `years`
/// itself at a ratio of 1. A part of a year counts by the same formula.
double annuityPresentValueFactor(double ratio, double years);

/// How the reinvestments that a lifetime shorter than the period calls for are discounted.
enum class Reinvestments {
    EachToItsYear,       ///< the k-th over k lifetimes
    EachOverOneLifetime  ///< every one over a single lifetime, whatever its number
};

/// The present value of `investment` over `period` years at the yearly `rate` (a fraction), with the
/// reinvestments that a `lifetime` shorter than the period makes necessary. A negative lifetime stands for
/// one installation that lasts -lifetime years. With `residualValue`, what is left of the last installation
/// at the end of the period comes off, discounted over the period. Nothing over no period when the lifetime
/// is positive.
double presentValueOfInvestment(double period, double investment, double lifetime, double rate,
                                bool residualValue, Reinvestments reinvestments);

/// How a search halves its way to where a value meets its target.
struct HalvingSearch {
    double start = 0;         ///< the first guess
    double step = 0;          ///< the first move
    bool rising = true;       ///< whether the value rises with x: a value above the target then moves x down
    double tolerance = 0;     ///< the search ends where the value misses the target by less
    bool relative = false;    ///< the tolerance is a share of the target
    double smallestStep = 0;  ///< or where the step has shrunk below this
    int mostMoves = 100;      ///< or after this many moves, where it stands
    /// The step is halved before each move rather than after it, so that the first move is half of `step`.
    bool halveFirst = false;
    /// The test of the miss comes after the move, so that the search ends one move past the value it tested.
    bool testAfterMove = false;
    /// The first move is made whatever the value at the start, so that the result is never the start itself.
    bool moveFirst = false;
    /// The way a miss moves x, where the value's slope changes sign from place to place; else `rising` holds.
    std::function<bool(double x, double value)> risingAt;
};

struct HalvingResult {
    double x = 0;
    bool settled = false;  ///< the value came within the tolerance (or the step below its least)
    bool finite = true;    ///< false where the value was not a finite number, and the search stopped there
};

/// Moves x by halving steps until `value(x)` meets `target` as the search says.
HalvingResult halvingSearch(const std::function<double(double x)>& value, double target,
                            const HalvingSearch& search);

/// The internal rate of return of a measure: the yearly rate (a fraction) at which `saving` a year over
/// `period` years is worth as much now as the `investment`. The search starts at 1000 % and doubles until the
/// savings fall short, then halves, and settles at the first trial rate where the two present values meet to
/// 0.01 % of the investment's: 1000 that save 100 a year over 30 years settle at 9.30786 %, where the
/// solution is 9.30734 %. With a positive `lifetime` the measure is installed again after each lifetime, its
/// reinvestments discounted at `reinvestmentRate` where one is given, else at the rate sought; with
/// `residualValue` what is left at the end comes off.
struct InternalRateSearch {
    double investment = 0;
    double saving = 0;
    double period = 0;
    double lifetime = 0;
    std::optional<double> reinvestmentRate;
    bool residualValue = false;
    Reinvestments reinvestments = Reinvestments::EachToItsYear;
    /// The rate, its step and both present values held and compared in single precision, as the simple
    /// comparison of measures has them; the search and its settling are the same.
    bool inSingles = false;
    /// Where savings without a finite worth move the rate down, the present values are tested once more after
    /// the move; with `guardAgain` a vanishing investment counts as 1e-9 there too, as it does before a move.
    bool guardAgain = true;
};
struct InternalRateResult {
    enum class Kind { Found, NoPositiveRate, NotSettled } kind = Kind::Found;
    double rate = 0;  ///< a fraction, where one was found
};
InternalRateResult searchInternalRate(const InternalRateSearch& search);
