/*
 * Joins the building's use and its older climate zone into one draft that a single dialog edits.
 */
#pragma once

#include "project/envelope/building.h"
#include "project/project_site.h"
#include "ui/kit/dialog.h"

struct BuildingType {
    BuildingUse use;
    LegacyClimateZone zone = LegacyClimateZone::Unspecified;
};

class BuildingTypeDialog : public DraftDialog<BuildingType> {
public:
    BuildingTypeDialog(const BuildingType& type, QWidget* parent);
};
