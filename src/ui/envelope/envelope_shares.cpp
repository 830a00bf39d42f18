/*
 * Turns the U-value summary of an envelope into area and UA per kind of part. Walls and windows
 * are added up facade by facade, while doors, bridges and the total come from the summary's sum
 * column.
 */
#include "ui/envelope/envelope_shares.h"

#include "project/envelope/surface_parts.h"
#include "project/envelope/u_value_summary.h"

EnvelopeShares sharesOf(const EnvelopeDraft& envelope) {
    const UValueSummary summary =
        SummariseUValues(envelope.thermalBridges, surfacePartsOf(envelope.building));
    // UA is area times U-value: 10 m² at 0.2 gives 2 W/K.
    const auto opaque = [](const SummaryColumn& part) {
        return EnvelopeShare{part.netArea, part.netArea * part.uValue};
    };
    const auto glazed = [](const SummaryColumn& part) {
        return EnvelopeShare{part.windowArea, part.windowArea * part.windowU};
    };
    const SummaryColumn& roof = summary.surfaces(EnvelopeSurface::Roof);
    const SummaryColumn& sum = summary.sum;

    EnvelopeShares shares;
    for (Facade facade : facades) {
        shares.walls = shares.walls + opaque(summary.surfaces(surfaceOf(facade)));
        shares.windows = shares.windows + glazed(summary.surfaces(surfaceOf(facade)));
    }
    shares.doors = {sum.doorArea, sum.doorArea * sum.doorU};
    // Roof windows count here, not among the windows, so that outer takes them in once. The base
    // stays outside outer.
    shares.roof = opaque(roof) + glazed(roof);
    shares.outer = shares.walls + shares.windows + shares.doors + shares.roof;
    shares.base = opaque(summary.surfaces(EnvelopeSurface::Base));
    shares.bridges = {sum.bridgeArea, sum.pointUA + sum.linearUA + sum.areaUA};
    shares.total = {sum.grossArea, sum.totalUA()};
    return shares;
}
