#pragma once

// The building as one loss coefficient per class and day part, and the balance temperatures that follow.

#include "results/envelope_ua.h"

struct Project;
struct RunOptions;
struct SystemModel;

EnvelopeUA envelopeUAOf(const Project& project, const RunOptions& options);

/// Sets the loss coefficients of a class for the given room temperatures, on which the leakage depends.
void ClassLossCoeffs(SystemModel& model, int c, const PerDayPart<float>& roomTemp);

/// The same for the room temperatures that the pass assumes at the moment.
void SetClassLossCoeffs(SystemModel& model, int c);

/// Sets the balance temperatures of a class from its room temperatures and those that the system aims for.
void StoreClassBalanceTemps(SystemModel& model, int c, const PerDayPart<float>& systemTemp);
