#pragma once

// The facade and window measures change the envelope of the building they are given. Neither uses the
// measure's share of the building, and neither changes an area.

#include "project/envelope/building.h"
#include "project/measures/measure.h"

class Messages;

/// New wall U-values on each facade's share by the subtype, and less leakage by `Data`(2) per cent of the
/// treated share of the envelope. The facade values become values per facade.
void ImplementFacadeMeasure(const TotalAnalysÅtgärdClass& measure, Building& building, Messages& messages);

/// New windows, `Data`(1) solar factor, (2) U-value, (3) glass share %, on each facade's share and the
/// roof's.
void ImplementWindowMeasure(const TotalAnalysÅtgärdClass& measure, Building& building, Messages& messages);
