#pragma once

#include "ui/kit/dialog.h"

struct Run;

/// The solar heat and the heat from persons of the latest run, kWh/m², by day, at night and in all, for each
/// day type that the run has.
class PersonSolarSummary : public Dialog {
public:
    PersonSolarSummary(const Run* run, QWidget* parent);
};
