#pragma once

// How what the drawing gives becomes the numeric envelope that the yearly calculation reads.

#include "project/envelope/graphic/graph_result.h"

struct Building;

/// The shares of the facade area that go to the sides facing along the plan's width (`x`) and its depth
/// (`y`), from the extents of the plan's bounding box, m. A plan without extent shares alike.
struct FacadeShares {
    float x = 0.5F;
    float y = 0.5F;
};
FacadeShares facadeShares(float extentX, float extentY);

/// Spreads the source's whole facade area over the four facades of `record`, by the shares, and gives every
/// facade the U-value and heaviness of the opaque part: the source's total area and mean U-value are taken
/// as those of the whole facade surface, windows included, and windows count with the heaviness 0.05. The
/// window values, roof, base and totals stay.
void SplitFasade(GraphResultClass& record, FacadeShares shares, const GraphResultClass& source);

/// Writes the record into the numeric envelope: walls, windows and their solar protection per facade, doors
/// cleared, roof and roof windows, storeys, floor area, volume, base, leakage and the heat storage figure.
/// Entries that the drawing does not describe keep their values.
void SetQH5_Data(const GraphResultClass& record, Building& building);
