#pragma once

#include "core/texts.h"
#include "printing/pages/print_job.h"

struct Building;
struct UmClass;

/// Areas, U-values and UA-values of each surface, and the building's Um, on a page under `head`.
void printUValueSummary(PrintJob& job, const Building& building, const UmClass& bridges,
                        const PageHead& head = {Strings(3614)});  // Summary of U-values

/// What the thermal-bridge sheet holds for an envelope without thermal bridges: the bridge editor prints its
/// framed page alone, the print selection the summary under the frame.
enum class WithoutBridges { FrameOnly, Summary };

/// Every group of thermal bridges, followed by the summary.
void printThermalBridges(PrintJob& job, const Building& building, const UmClass& bridges,
                         WithoutBridges withoutBridges, const PageHead& head = {Strings(3604)});
