#pragma once

// The rules by which the simple hot-water record is entered. Its quantities form a chain: area, flats, norm
// flow per flat, norm flow, probable flow, design power. Each is typed, or follows from those before it.

#include <optional>

#include "project/loads/hot_water/hot_water_options.h"
#include "project/loads/hot_water/hot_water_record.h"

struct Project;

/// The values of QVV_Class::QVV_Type.
enum class HotWaterBuilding : std::int16_t { Dwellings = 0, Office = 1, Other = 2 };

/// The dimensioning methods are numbered 0 to 5. Those between these two are for dwellings.
inline constexpr int premisesMethod = 0;
inline constexpr int ownValuesMethod = 5;

/// Day share of a use that is even over the 24 hours, %.
inline constexpr float evenDayShare = 41.67f;

/// The parameters of the formula for the probable flow; see QVV_Class.
struct FlowParameters {
    float gm = 0;
    float Qm = 0;
    float Fi = 0;
    float a = 0;
};

/// Power and energy are always held per m², whichever way they are shown.
/// How finely the linked quantities keep what their dialog shows: the older dialog the probable flow to
/// 0.001 l/s and the design power to 0.01 in the unit shown; the dialog of the normalised input the flow to
/// 0.1 l/s, which its design power is worked out from, and the power to 0.001 kW.
struct ChainRounding {
    double flowSteps = 1000;  ///< steps in a litre per second
    bool powerInKilowatts = false;
    double powerSteps = 100;  ///< steps in the unit of the power
};

struct HotWaterDraft {
    QVV_Class record;
    HotWaterOptions options;
    float HeatBalance = 0;        ///< share of the heat that warms the building, %
    float floorArea = 0;          ///< of the building, m²
    int residentialMethod = 1;    ///< comes back when dwellings are chosen again
    FlowParameters ownValues;     ///< come back with their method
    int waterPerFlat = 100;       ///< cold and hot water, m³ a year
    float hotWaterShare = 0.45f;  ///< of that water, 0..1
    /// An accumulator tank that lowers the design power, l; none at 0. The power stays at least
    /// `minDesignPower`, kW.
    float tank = 0;
    float minDesignPower = 0;
    ChainRounding rounding;

    HotWaterBuilding building() const { return static_cast<HotWaterBuilding>(record.QVV_Type); }
    /// What turns W/m² into kW and kWh/m² into MWh while the whole building is shown; otherwise 1.
    double shownPerStored() const { return record.sorv ? floorArea / 1000.0 : 1; }
};

/// With a method that suits the building, and the automatic quantities up to date.
HotWaterDraft hotWaterDraftOf(const Project& project);
void storeHotWater(Project& project, const HotWaterDraft& draft);

/// The number of flats that the hot water counts with, whole; 0 when it counts none.
int flatsOf(const QVV_Class& record);
/// Gives the hot water this number of flats, as if typed in its own dialog: what follows from it follows.
void setFlats(Project& project, int flats);

/// Renews the automatic quantities. One that would need a division by zero keeps its value.
void UpdateLinkedValues(HotWaterDraft& draft);
/// Renews the automatic quantities of the project's record, from its area to its design power, as the
/// hot-water window would show them for the building as it is now.
void renewLinkedValues(Project& project);

/// The probable simultaneous flow of a building whose norm flow is `normFlow`, l/s; within 0 and the norm
/// flow.
double probableFlow(const FlowParameters& parameters, double normFlow);

/// The parameters of one of the methods before ownValuesMethod.
FlowParameters methodParameters(int method);

void setBuilding(HotWaterDraft& draft, HotWaterBuilding building);
/// Gives false when the method does not suit the building, and the first that does was taken instead.
bool setMethod(HotWaterDraft& draft, int method);
/// Takes the first method, whatever the building; gives false when it was the method already.
bool setFirstMethod(HotWaterDraft& draft);

void setCirculationSplit(HotWaterDraft& draft, bool split);
/// The circulation losses warm the building, so HeatBalance is raised to at least their share.
void coverCirculationLosses(HotWaterDraft& draft);

/// Energy that heats `volume` m³ of water, kWh/m², rounded to the tenth that the user sees.
float energyOfHotWater(const HotWaterDraft& draft, double volume);
/// Makes it the typed energy; beside the circulation losses where those are given apart.
void setHotWaterEnergy(HotWaterDraft& draft, float energy);

/// Litres of an accumulator that is charged once a day; nothing where the water is not heated.
std::optional<double> accumulatorVolume(const HotWaterDraft& draft);
