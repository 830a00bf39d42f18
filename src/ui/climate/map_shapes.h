#pragma once

// Shapes on a map. Points are degrees east (x) and north (y).

#include <QLineF>
#include <QList>
#include <QPolygonF>

/// A degree of longitude in the middle of Sweden, as a share of a degree of latitude.
inline constexpr double longitudeShrink = 0.48;

/// The mainland and the large islands; empty when the shipped file is missing.
QList<QPolygonF> swedenOutline();

/// The part of `frame` that is nearer to `centre` than to any other of `points`.
QPolygonF nearestRegion(QPointF centre, const QList<QPointF>& points, const QRectF& frame);

/// Where the nearest regions of two sites of different zones meet: the borders between the zones, each once.
QList<QLineF> zoneBorders(const QList<QPointF>& sites, const QList<int>& zones, const QRectF& frame);
