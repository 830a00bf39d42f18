#pragma once

// Internal rates of return. Rates are fractions inside, percent where a result says so.

#include <span>

struct SlotResults;

/// The present value of 1 a year over `EconomicalLifetime` years at `Rent`; 9999 at a rate of 0.
float CalculateFactor_TV(float Rent, float EconomicalLifetime);

/// The saving-weighted sum of the present-value factors of steps 1..last of `steps` at `TestRent`.
float CalculateFactorHole_TV(float TestRent, std::span<const SlotResults> steps);

/// The internal rate, %, at which the savings of `steps` (slot 1 first), each over its own lifetime, pay
/// back their investments. -9999 when they save nothing, 99999 when they cost practically nothing.
float CalculateRent_Acc_TV(std::span<const SlotResults> steps);
