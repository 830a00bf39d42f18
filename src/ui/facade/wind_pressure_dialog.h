#pragma once

#include <array>

#include "printing/canvas/canvas.h"
#include "project/envelope/leakage/wind_pressure.h"
#include "ui/kit/dialog.h"

/// What the wind-pressure window is given. Nothing of it comes from or goes to the project.
struct WindPressureInputs {
    double speed = 5;   ///< m/s
    double height = 8;  ///< m
    int points = 100;   ///< heights at which the pressure is taken
    Terrain terrain = Terrain::GivenSpeed;
    double incidence = 20;  ///< the wind's angle on wall 1, degrees
    double pitch1 = 45;     ///< roof slope 1, degrees
    double pitch2 = 45;     ///< roof slope 2, degrees
    double direction = 20;  ///< the wind against the ridge, degrees
    bool automatic = true;  ///< the form factors follow from the angles
    std::array<double, envelopeParts> formFactors{0.7, 0.5, 1.2, 0.6, 1.2, 0.6, -0.3};
    std::array<double, envelopeParts> areaShares{100, 100, 100, 100, 50, 50, 0};  ///< relative, shown as %
};

/// The inputs with the form factors that the angles give, where they are to follow them.
WindPressureInputs withFormFactors(WindPressureInputs inputs);

EnvelopePressures windPressuresOf(const WindPressureInputs& inputs);

/// Where a roof slope of `pitch` degrees meets the foot of its picture (0 to 100 across): the left slope
/// rises to the ridge at the right edge, the right slope falls from it at the left.
double roofFoot(double pitch, bool left);

void drawWindArrow(const Canvas& canvas, double incidence);
/// Both roof slopes above the house walls that stand under their feet.
void drawRoofAndHouse(const Canvas& canvas, double pitch1, double pitch2);

/// The mean wind pressure on the envelope and inside the building.
class WindPressureDialog : public Dialog {
public:
    explicit WindPressureDialog(QWidget* parent);

    WindPressureInputs& draft() { return inputs_; }
    const WindPressureInputs& draft() const { return inputs_; }

private:
    WindPressureInputs inputs_ = withFormFactors({});

    /// Form factor, area share and pressure of part `part` (0 to 6).
    void addPart(Form form, int part);
};
