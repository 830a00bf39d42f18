#pragma once

// The relation between an air flow, its change in temperature and the heat it carries.

/// Heat capacity of air, J/m³K.
inline constexpr double airHeatCapacity = 1215.6;

/// Heat that a flow (l/s·m²) carries per kelvin, W/m²K.
constexpr double airConductance(double flow) { return flow * airHeatCapacity / 1000; }

/// Power that warms a flow (l/s·m²) by `rise` kelvin, W/m².
constexpr double airPower(double flow, double rise) { return flow * rise * airHeatCapacity / 1000; }

/// The flow (l/s·m²) that carries `power` (W/m²) when it is warmed by `rise` kelvin.
constexpr double airFlowFor(double power, double rise) { return 1000 * power / rise / airHeatCapacity; }

/// How far `power` (W/m²) warms a flow (l/s·m²), K.
constexpr double airTempRise(double power, double flow) { return power / flow / airHeatCapacity * 1000; }
