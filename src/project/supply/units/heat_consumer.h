/*
 * Numbers the uses of heat, and gives ranges for looping over them and for indexing arrays by
 * consumer.
 */
#pragma once

#include <cstdint>

#include "core/indices.h"

/// What the supplied heat is used for.
enum class HeatConsumer : std::int16_t { All = 0, Radiators = 1, Ventilation = 2, HotWater = 3 };
using HeatConsumers = Range<HeatConsumer::Radiators, HeatConsumer::HotWater>;
using HeatConsumersAndAll = Range<HeatConsumer::All, HeatConsumer::HotWater>;
inline constexpr HeatConsumers heatConsumers;
inline constexpr HeatConsumersAndAll heatConsumersAndAll;
// There is no element for All, so go through such an array with heatConsumers.
template <class T>
using PerConsumer = Array<T, HeatConsumers>;
