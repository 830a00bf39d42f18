#pragma once

// Present values and the internal rate of return of one measure of the simple comparison. Rates are in per
// cent a year, periods and lifetimes in years, the investment and the yearly saving in one currency unit.

/// What a present value without a finite limit is given as; anything above `unboundedAbove` counts as one.
inline constexpr float unboundedPresentValue = 1e20F;
inline constexpr float unboundedAbove = 1e19F;

/// The investment `K` over the period `N` at the rate `p` less the deduction `d`, with the reinvestments that
/// a lifetime `L` shorter than the period makes necessary. A negative `L` means one installation whose life
/// is -L. With `restValue` 1 the discounted residual value of the last installation comes off.
float InvestmentPresentValue(float N, float K, float L, float p, int restValue, float d);

/// A yearly saving `S` over the period `N` at the rate `p` less `d`, which grows by `e` % a year. `S` itself
/// for a period or a rate of 0 or less.
float SavingsPresentValue(float N, float S, float p, float e, float d);

/// The rate at which the savings pay the investment over the period, %: 0 where no positive rate does, and
/// `rateNotFound` where the search does not settle. With `UseReinvest` the measure is installed again after
/// each lifetime, with `UseReinvestRent` 1 those reinvestments are discounted at `ReinvestRent` (%) instead
/// of the rate sought, and with `UseRestvalue` 1 the residual value at the end comes off.
float InternalRateOfReturn(float Cost, float Saving, float CalcylTime, float LifeTime, float ReinvestRent,
                           int UseReinvestRent, int UseReinvest, int UseRestvalue);

inline constexpr float rateNotFound = -999;
