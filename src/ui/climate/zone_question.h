#pragma once

#include <cstdint>

#include "ui/kit/dialog.h"

struct ClimateClass;

struct ZoneAnswer {
    std::int16_t Kl_BBRZone2006 = 0;  ///< 1..2, or 0 for unknown
    std::int16_t Kl_BBRZone2008 = 0;  ///< 1..3, or 0 for unknown
    bool GetBBRZone = true;           ///< ask the next time too
    bool skipped = false;             ///< the zones are to be left unknown
};

class ZoneQuestion : public DraftDialog<ZoneAnswer> {
public:
    ZoneQuestion(const ZoneAnswer& answer, QWidget* parent);
};

/// Asks for the zones of a climate whose file lacks the 2008 one, if `GetBBRZone` says so. No zone is marked
/// at the start: OK sets the zones that were chosen and the ask setting, skipping clears both zones.
void askForZones(QWidget* parent, ClimateClass& climate, bool& GetBBRZone);
