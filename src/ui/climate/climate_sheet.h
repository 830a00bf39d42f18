#pragma once

// The pages that the climate data window and the climate editor share: the climate file's statistics and
// the two lists of reference stations, and degree hours.

#include "climate/climate.h"
#include "climate/hour_statistics.h"
#include "climate/reference_libraries.h"
#include "ui/kit/form.h"

/// The choices of a degree-hour panel.
struct DegreeHourChoice {
    double indoor = 20;  ///< °C
    double limit = 11;   ///< °C
    int heating = 1;     ///< 1 heating, 0 cooling
};

class ClimateSheet {
public:
    /// The window keeps both alive while it is open.
    ClimateSheet(const ClimateClass& climate, const ClimateLibClass& libraries);

    void addClimateFile(Form form);
    void addDesignStations(Form form);
    /// Without stations of design data the page of power dimensioning is not offered.
    bool hasDesignStations() const;
    void addEnergyStations(Form form);
    /// Degree hours and degree days of the climate for `choice`, which lives as long as the window.
    void addDegreeHours(Form form, DegreeHourChoice& choice, bool fixedKind = false);

    /// `SättVärde`: a reference value as shown, with its missing mark.
    static QString SättVärde(double value);

private:
    const ClimateClass& climate_;
    const ClimateLibClass& libraries_;
    HourStatistics statistics_;
    ExceededTemperatures exceeded_;
    int ashrae_ = 0;
    int energy_ = 0;
};
