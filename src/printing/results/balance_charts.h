#pragma once

// The balance diagrams as charts: stacked bars, gains above the zero line and losses below, each term in its
// colour and hatch. A legend swatch shows the same fill as its term's bars.

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"
#include "results/balance_diagrams.h"
#include "results/day_balance.h"
#include "results/temperature_balance.h"

/// The look of a term of the yearly and the monthly balance.
Fill balanceFill(BalanceRow series);

/// A bar for each day part, or for each month; the table beside it is the legend.
Chart balanceChart(std::span<const BalanceBar> bars);

/// The yearly window's month drawings: eighteen balance terms in kWh/m², or sixteen term energies in Wh/m².
Chart monthBalanceTermsChart(const MonthBalanceTerms& terms);
Chart monthTermEnergiesChart(const MonthTerms& terms);

/// A bar for each day of the climate year.
Fill daySeriesFill(int series);
Chart dailyBalanceChart(const std::vector<DayBars>& days, DayUnit unit);

/// A bar for each class of the range.
Fill temperatureFill(int column);
/// The swatch beside a column's row in the table, which but for one column looks as its bars.
Fill temperatureSwatch(int column);
Chart temperatureBalanceChart(const TemperatureBalance& balance, BalanceSort sort);

/// The caller's series side by side, with a legend.
Fill detailedDayFill(int series);
Chart detailedDayChart(const DetailedDaySeries& series);

/// A swatch as the printed legend shows it: the fill in a black frame.
void drawSwatch(const Canvas& canvas, const QRectF& box, const Fill& fill);
