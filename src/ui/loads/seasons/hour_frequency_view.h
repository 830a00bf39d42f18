#pragma once

#include <QColor>

#include "climate/climate.h"
#include "ui/kit/dialog.h"

/// The colour that marks how many hours a class holds: white for none, then yellow, brown, red, magenta, and
/// blue above 1000.
QColor hourCountColour(double hours);

/// The lowest and highest outdoor temperature in whose class the climate's first series has hours, by day or
/// by night, °C.
std::pair<float, float> temperatureSpan(const ClimateClass& climate);

/// The climate's hours in one outdoor-temperature class, by day and by night, for each of its five series.
class koll : public Dialog {
public:
    koll(const ClimateClass& climate, QWidget* parent);

private:
    const ClimateClass& climate_;
};

class Workspace;
void showHourFrequency(QWidget* parent, Workspace& workspace);
