#pragma once

// The small pictures of the hot-water windows: the day's use hour by hour and a year month by month.

#include <QColor>
#include <QList>
#include <QStringList>

#include "printing/canvas/canvas.h"

/// The day's use hour by hour: the night part in grey, the ten day hours from 08 to 18 in white, and red bars
/// whose larger hourly rate stands 10 high. Shares in %.
void drawDayBars(const Canvas& whole, float dayShare, float nightShare);

/// A canvas of the months 1 to 12 across and the factors −0.1 to 1.4 up, with a line at each month and at 1
/// in `grid` and the axes in `ink`.
Canvas monthFrame(const Canvas& whole, const QColor& grid, const QColor& ink);

class QWidget;

/// Names that stand beside a picture, each centred on its share of the picture's width.
QWidget* periodNames(const QStringList& names, const QList<int>& stretches);

/// Night, day and night, each at its hours of the −1..25 scale of the day's picture.
QWidget* dayPeriodNames();

/// The seven days from Monday, each at its place on the −0.5..7.5 scale of the week's picture.
QWidget* weekdayNames();
