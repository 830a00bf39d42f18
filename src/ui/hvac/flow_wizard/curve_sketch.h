#pragma once

#include <QString>

class QWidget;

/// A sketch of a quantity falling with the outdoor temperature, with the boxes of its two points: `high`
/// and `low` on the vertical axis, `left` and `right` under the horizontal one, and the axes' labels beside
/// them.
QWidget* curveWithBoxes(const QString& vertical, const QString& horizontal, const QString& unit,
                        QWidget* high, QWidget* low, QWidget* left, QWidget* right);
