#pragma once

// The rules of the horizon dialogs.

#include <QString>

#include "project/envelope/horizon/horizon.h"

struct SolarProtection;

enum class HorizonOwner { Building, Collectors };

QString horizonName(HorizonOwner owner);

/// Makes the base part an opaque wall all the way round, as high as it is at its end.
void prepareSimpleHorizon(ShadingFactor& horizon);
void setSimpleHorizonAngle(ShadingFactor& horizon, float elevation);

/// Stores a hand-typed factor for summer or winter, after which no factor is computed.
void typeShadingFactor(ShadingFactor& horizon, Radiation kind, Direction direction, YearPeriod period,
                       float factor);

/// Gives the movable solar protection of one surface the horizon's winter and summer factors.
void copyToSolarProtection(const ShadingFactor& horizon, Direction direction, SolarProtection& protection);

/// The elevation in degrees of an obstacle's top, seen from `eyeHeight`. Lengths are in metres.
float AngleFromHeights(float obstacleHeight, float eyeHeight, float distance);

/// The elevation in degrees of a point `heightDifference` above the eye (below it when negative) and
/// `distance` away, on whichever side. A point at the eye itself has none.
float elevationFromDifference(float heightDifference, float distance);
/// "Höjd=3m Avstånd=4m Ger en höjdvinkel på 36,87 grader".
QString elevationCaption(float heightDifference, float distance);

/// A horizon file. Both throw a FileError.
void saveHorizon(const QString& path, const ShadingFactor& horizon);
ShadingFactor loadHorizon(const QString& path);
