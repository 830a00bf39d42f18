#include "ui/climate/map_shapes.h"

#include <QMap>

#include "climate/climate_folders.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

/// Cuts away what is nearer to `other` than to `centre`.
QPolygonF cutAtMidline(const QPolygonF& region, QPointF centre, QPointF other) {
    const QPointF middle = (centre + other) / 2;
    const QPointF away((other.x() - centre.x()) * longitudeShrink * longitudeShrink, other.y() - centre.y());
    const auto beyond = [&](QPointF point) { return QPointF::dotProduct(point - middle, away); };
    if (std::ranges::none_of(region, [&](QPointF point) { return beyond(point) > 0; })) return region;
    QPolygonF kept;
    QPointF from = region.last();
    for (const QPointF to : region) {
        const double a = beyond(from), b = beyond(to);
        if ((a > 0) != (b > 0)) kept << from + (to - from) * (a / (a - b));
        if (b <= 0) kept << to;
        from = to;
    }
    return kept;
}

}  // namespace

QList<QPolygonF> swedenOutline() {
    const QString path = resolvePath(shippedClimateFolder(), "InfoFiles/sweden-outline.csv");
    if (!fileExists(path)) return {};
    QMap<int, QPolygonF> rings;
    for (const QString& line : readLines(path).mid(1))
        if (const QStringList fields = line.split(','); fields.size() == 3)
            rings[fields[0].toInt()] << QPointF(fields[1].toDouble(), fields[2].toDouble());
    return rings.values();
}

QPolygonF nearestRegion(QPointF centre, const QList<QPointF>& points, const QRectF& frame) {
    QPolygonF region(frame);
    for (const QPointF other : points) region = cutAtMidline(region, centre, other);
    return region;
}
