#pragma once

#include "core/texts.h"
#include "printing/pages/print_job.h"

struct Building;
struct UmClass;

/// Areas, U-values and UA-values of each surface, and the building's Um, on a page titled with text `title`.
void printUValueSummary(PrintJob& job, const Building& building, const UmClass& bridges,
                        int title = 3614);  // Summary of U-values
/// The same under a page head of the caller's own.
void printUValueSummary(PrintJob& job, const Building& building, const UmClass& bridges,
                        const PageHead& head);

/// What the thermal-bridge sheet holds for an envelope without thermal bridges: the bridge editor prints its
/// framed page alone, the print selection the summary under the frame.
enum class WithoutBridges { FrameOnly, Summary };

/// Every group of thermal bridges, followed by the summary.
void printThermalBridges(PrintJob& job, const Building& building, const UmClass& bridges,
                         WithoutBridges withoutBridges, const PageHead& head = {Strings(3604)});
