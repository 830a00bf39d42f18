#pragma once

// The units that the user can choose. Inside, powers are W/m², energies Wh/m² and air flows l/s·m², all per
// m² of heated area. The enums' values are stored in files and are the positions in the unit lists.

#include <QString>
#include <cstdint>

#include "core/array.h"

enum class PowerUnit : std::int16_t { W_m2, kW_m2, W, kW, MW, GW };
inline constexpr Range<PowerUnit::W_m2, PowerUnit::GW> powerUnits;

/// `power` in W/m², `area` the heated area in m².
float PowerInPresentationUnit(double power, PowerUnit unit, float area);
QString PowerUnitText(PowerUnit unit);
/// "kr" becomes "kr/kW".
QString AppendPowerCostUnit(const QString& text, PowerUnit unit);
/// "kr" becomes "kr/m²" when the unit is per m².
QString AppendPowerAreaUnit(const QString& text, PowerUnit unit);
constexpr bool isPerArea(PowerUnit unit) { return unit < PowerUnit::W; }

enum class EnergyUnit : std::int16_t { Wh_m2, kWh_m2, MWh_m2, GWh_m2, Wh, kWh, MWh, GWh };
inline constexpr Range<EnergyUnit::Wh_m2, EnergyUnit::GWh> energyUnits;

/// `energy` in Wh/m², `area` the heated area in m².
float EnergyInPresentationUnit(double energy, EnergyUnit unit, float area);
/// Per year: "kWh/m²,år", "MWh/år".
QString EnergyUnitText(EnergyUnit unit);
QString AppendEnergyCostUnit(const QString& text, EnergyUnit unit);
QString AppendEnergyAreaUnit(const QString& text, EnergyUnit unit);
constexpr bool isPerArea(EnergyUnit unit) { return unit < EnergyUnit::Wh; }

enum class AirFlowUnit : std::int16_t {
    l_s_m2,
    m3_min_m2,
    m3_h_m2,
    l_s,
    l_min,
    m3_s,
    m3_min,
    m3_h,
    AirChanges,  ///< per hour
    Percent,     ///< of the reference flow
    cfm,
    cfm_ft2,
};
inline constexpr Range<AirFlowUnit::l_s_m2, AirFlowUnit::cfm_ft2> airFlowUnits;

/// What an air flow is measured against.
struct AirFlowBasis {
    float area = 0;       ///< heated area, m²
    float volume = 0;     ///< heated air volume, m³
    float reference = 1;  ///< the flow that is 100 %, l/s·m²
};

QString AirFlowUnitText(AirFlowUnit unit);

/// From l/s·m² to `unit`, and back. Both give 0 where the basis lacks what the unit needs: a flow per whole
/// building with no area is no flow, not 1e10 l/s·m². Every caller passes the building's own area and volume,
/// so no stand-in value asks for them, and no placeholder routines stand beside these.
float AirFlowToUnit(float flow, AirFlowUnit unit, const AirFlowBasis& basis);
float AirFlowFromUnit(float flow, AirFlowUnit unit, const AirFlowBasis& basis);

/// The same, to and from text.
QString AirFlowToUnitText(float flow, AirFlowUnit unit, const AirFlowBasis& basis);
float AirFlowTextFromUnit(const QString& text, AirFlowUnit unit, const AirFlowBasis& basis);
