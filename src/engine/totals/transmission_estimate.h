#pragma once

// A quick estimate of the year's losses through the envelope, from UA-values and the outdoor-temperature
// classes of a run, without calculating anew.

#include "core/indices.h"

struct Project;
struct Run;

/// The four parts whose losses are estimated.
enum class EstimatedLoss { Opaque = 0, Openings = 1, Base = 2, Leakage = 3 };
using EstimatedLosses = Range<EstimatedLoss::Opaque, EstimatedLoss::Leakage>;

/// Wh per m² of heated floor area and year, by part, and whole day (the sum), day part and night part.
using TransmissionTable = Array<float, EstimatedLosses, DayPartsAndWhole>;

/// Loss coefficients per m² of heated floor area, W/m²K, and the temperatures that they meet.
struct TransmissionInputs {
    float indoor = 20;   ///< °C
    float opaque = 0;    ///< facades and roof, thermal bridges included; they meet the damped temperature
    float openings = 0;  ///< windows, roof windows and doors; they meet the mean outdoor temperature
    float base = 0;      ///< the ground slab or basement floor
    float baseTemp = 8;  ///< under the base, °C
    float leakage = 8;   ///< the uncontrolled air change
    bool operator==(const TransmissionInputs&) const = default;
};

/// The project's own coefficients, the run's temperature under the base of the class of 0 °C, and the leakage
/// at the run's indoor temperature of that class against 0 °C outdoors.
TransmissionInputs transmissionInputsOf(const Project& project, const Run& run);
/// The project's coefficients of the opaque envelope, the openings and the base, per m²; they need no run.
TransmissionInputs projectCoefficients(const Project& project);

/// Σ hours × UA × temperature difference over the classes, each difference that is not above 0 left out.
TransmissionTable typedTransmission(const Run& run, const TransmissionInputs& typed);
/// The same with the indoor temperatures that the run found for each class, day part and day type, weekends
/// counting for 2 days of 7 when they were calculated on their own, and the project's coefficients.
TransmissionTable runTransmission(const Project& project, const Run& run);
