#pragma once

#include "engine/ventilation/humidity_study.h"
#include "ui/kit/dialog.h"
#include "ui/kit/run_view.h"

struct ClimateClass;

/// A study of cooling and drying the supply air with a cooling coil, over the humidity of the site's hourly
/// year, with a diagram of temperature against moisture content. It changes nothing. Left open beside the
/// main window, it follows the climate loaded there: each recalculation reads the year's hours again.
class HumidityDialog : public Dialog, public RunView {
public:
    HumidityDialog(const ClimateClass& climate, QWidget* parent);

    const HumidityStudy& study() const { return study_; }
    /// Looks at the state at a point of the diagram: moisture content, g/kg, and temperature, °C.
    void lookAt(QPointF point);
    /// Studies the climate's year again and shows it, when another climate has been loaded meanwhile.
    void followClimate();
    void showRun(ProjectChange) override { followClimate(); }

private:
    void recalculate();
    void draw(const class Canvas& canvas) const;

    const ClimateClass& climate_;
    MoistureHours hours_;
    HumidityInputs inputs_;
    HumidityStudy study_;
};

/// Shows the study beside the main window, the one of its kind.
void showHumidityStudy(QWidget* parent, class Workspace& workspace);
