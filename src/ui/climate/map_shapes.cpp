/*
 * Reads the outline of the country and divides a map frame among sites by nearness. A region
 * starts as the whole frame and is cut once per other site along the line midway between the two.
 * The borders between zones are then those region edges whose two neighbouring sites differ in
 * zone. Points stay in degrees throughout, and the narrower degree of longitude enters only where
 * distances are compared.
 */
#include "ui/climate/map_shapes.h"

#include <QMap>

#include "climate/climate_folders.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

/// Cuts away what is nearer to `other` than to `centre`.
QPolygonF cutAtMidline(const QPolygonF& region, QPointF centre, QPointF other) {
    const QPointF middle = (centre + other) / 2;
    // The shrink appears squared because both factors of the dot product are in plain degrees and
    // each needs it once. A positive product means nearer to `other`. If `other` equals `centre`
    // the vector is zero and nothing is cut, so the centre may be among the points.
    const QPointF away((other.x() - centre.x()) * longitudeShrink * longitudeShrink, other.y() - centre.y());
    const auto beyond = [&](QPointF point) { return QPointF::dotProduct(point - middle, away); };
    // An empty region also returns here, before last() is called on it.
    if (std::ranges::none_of(region, [&](QPointF point) { return beyond(point) > 0; })) return region;
    QPolygonF kept;
    QPointF from = region.last();
    for (const QPointF to : region) {
        const double a = beyond(from), b = beyond(to);
        // The crossing lies in proportion to the two products: 3 and -1 put it at 0.75 of the way.
        // Their signs differ, so a - b is not zero.
        if ((a > 0) != (b > 0)) kept << from + (to - from) * (a / (a - b));
        if (b <= 0) kept << to;
        from = to;
    }
    return kept;
}

/// Distance on the ground, in degrees of latitude.
double distance(QPointF from, QPointF to) {
    return std::hypot((to.x() - from.x()) * longitudeShrink, to.y() - from.y());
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

QList<QLineF> zoneBorders(const QList<QPointF>& sites, const QList<int>& zones, const QRectF& frame) {
    QList<QLineF> borders;
    for (qsizetype site = 0; site < sites.size(); ++site) {
        const QPolygonF region = nearestRegion(sites[site], sites, frame);
        for (qsizetype corner = 0; corner < region.size(); ++corner) {
            const QLineF edge(region[corner], region[(corner + 1) % region.size()]);
            const QPointF middle = edge.center();
            // The site across the edge is the other one as near to its middle; an edge of the frame has none.
            const double own = distance(middle, sites[site]);
            // Both regions have the shared edge; looking only at later sites adds it once. The
            // tolerance absorbs the rounding of the cuts.
            for (qsizetype other = site + 1; other < sites.size(); ++other)
                if (zones[other] != zones[site] &&
                    std::abs(distance(middle, sites[other]) - own) < 1e-6 * (1 + own))
                    borders << edge;
        }
    }
    return borders;
}
