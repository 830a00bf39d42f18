#pragma once

// How the detailed hot-water model writes its powers (kW) and flows (l/min), and reads them back.

#include <QString>

QString ShowPower(double power);
QString PowerC(double power);
QString WaterFlow(double flow);
QString FlowC(double flow);
/// `value` with `digits` significant digits, at least.
QString FormatSignificantDecimals(double value, int digits);
/// A label of the loss diagram's y axis; `NS` says how many decimals or how many digits to drop.
QString MyFormat(double value, int NS);
/// The number that a text written by one of the formatters above stands for.
float shownNumber(const QString& text);
