#pragma once

#include <functional>
#include <memory>

#include <array>
#include <optional>
#include <utility>

#include "project/envelope/facade/facade_surface_temperature.h"
#include "ui/kit/dialog.h"

/// What the list of the surface-temperature window shows.
enum class SurfaceList { Materials, Emissivities, MoistureCurves };

struct SurfaceTemperatureInputs {
    SurfaceList list = SurfaceList::Materials;
    int row = 0;             ///< the chosen row of the list, from 0; −1 for none
    double outdoor = 10;     ///< °C
    double indoor = 20;      ///< °C
    double uValue = 1;       ///< W/m²K
    double wind = 5;         ///< m/s
    double radiation = 500;  ///< W/m²
    bool yearly = false;     ///< the year's saving in place of the power of the conditions typed
    bool operator==(const SurfaceTemperatureInputs&) const = default;
};

/// The texts of the nine results: sunlit windward, side, leeward; shaded leeward, side, windward (in the
/// order of their boxes from 3 to 5); the savings windward, side, leeward.
using SurfaceResults = std::array<QString, 9>;

/// The surface temperatures of a sunlit and a shaded facade of the chosen material under the three wind
/// exposures, and what the sun saves through the wall: for the conditions typed, in W/m², or over `year`,
/// in kWh/m². A row beyond the materials is a surface that takes in no sun.
SurfaceResults surfaceResults(const CalcSheildTemp_Class& model, const SurfaceTemperatureInputs& inputs,
                              const SVEBY16_ClimateClass* year);

/// The names of the chosen list, in Swedish.
QStringList surfaceListNames(const FacadeMaterials_Class& library, SurfaceList list);

/// A tool for the surface temperature of a facade in the sun and in the shade.
class SurfaceTemperatureDialog : public Dialog {
public:
    /// `year` gives the site's hourly climate as it stands, or null where it has none: the mean wind is
    /// that of the year at the opening or at the last choice of list, the yearly sums that of the year
    /// when they are worked out.
    SurfaceTemperatureDialog(std::function<std::shared_ptr<const SVEBY16_ClimateClass>()> year,
                             QWidget* parent);

    SurfaceTemperatureInputs& inputs() { return inputs_; }

private:
    /// The results of the inputs as they stand, worked out once for them.
    const SurfaceResults& results();

    CalcSheildTemp_Class Physic;
    std::optional<std::pair<SurfaceTemperatureInputs, SurfaceResults>> shown_;
    std::function<std::shared_ptr<const SVEBY16_ClimateClass>()> year_;
    std::shared_ptr<const SVEBY16_ClimateClass> shownYear_;  ///< the year of the results shown
    SurfaceTemperatureInputs inputs_;
    double averageWind_ = 0;
};
