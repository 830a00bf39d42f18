#pragma once

// The envelope that the drawn building gives: band by band the walls, windows and floors of the bodies,
// then roof and base, summed and averaged into one record in the terms of the numeric input.

#include <functional>
#include <optional>
#include <vector>

#include "project/envelope/graphic/graphic_model.h"

class Messages;

/// A body's part of a storey band: its base and floors. `baseArea` is the plan area that it has in the band,
/// m², `bandHeight` the band's height, m.
void SetForQH5_Hor(const QH5ArchFile& model, GraphResultClass& record, const CubeClass& body, float baseArea,
                   float bandHeight);

/// A body's walls in a record: the three figures as given. `body` is not read.
void SetForQH5_Ver(GraphResultClass& record, int body, float wallArea, float wallUval, float wallHeavy);

/// The plan area that at least one of the model's bodies covers within the rectangle, m², counted on a raster
/// of 0.1 m with 0.01 m² at each covered point, edges included: nothing when the rectangle is narrower than
/// 0.1 m.
float GetArea(const QH5ArchFile& model, float minX, float minY, float maxX, float maxY);

struct DrawnEnvelope {
    std::vector<GraphResultClass> LevelResult;  ///< by storey band from 1, at place band − 1
    GraphResultClass Results;                   ///< the whole building
    float PlanExtentX = 0;                      ///< width of the plan's bounding box, m
    float PlanExtentY = 0;                      ///< its depth, m
};

/// How far a measurement has come, as a share of the whole: 0.7 over the storey bands, then 0.8 when the
/// base is measured, 0.9 when the roof is and 1 when the figures are averaged.
using MeasuringProgress = std::function<void(double share)>;

/// Measures the drawn building. None without bodies. A surface description whose sides refer to each other
/// in a ring is reported, and that outline or facade counts for nothing.
std::optional<DrawnEnvelope> calculateDrawnEnvelope(const QH5ArchFile& model, Messages* messages = nullptr,
                                                    const MeasuringProgress& progress = {});

/// What the drawing gives for the numeric envelope: the whole building with its facade area shared over the
/// four facades by the plan's extents, ready to be reviewed and transferred.
std::optional<GraphResultClass> drawnEnvelopeRecord(const QH5ArchFile& model, Messages* messages = nullptr,
                                                    const MeasuringProgress& progress = {});
