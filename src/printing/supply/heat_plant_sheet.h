#pragma once

#include "printing/pages/print_job.h"

struct CircuitTemperatures;

/// The water temperatures of a heating system: the flow and return curves of the radiators and of the
/// ventilation heating, each as a table and a chart, and the hot water's flow temperature.
void printCircuitTemperatures(PrintJob& job, const CircuitTemperatures& circuits);
