/*
 * Paints a clickable map in degrees east and north and tells its owner where the mouse is. The
 * setters store what to show and ask for a repaint; draw() then lays it down from the sea up to
 * the pointer's readout, so later parts cover earlier ones. Painting and mouse events both take
 * their scale from scaleFor(), which keeps a click on the spot that was drawn there. setZones()
 * takes its places from the sites, so setSites() has to come first.
 */
#include "ui/climate/site_map.h"

#include <QMouseEvent>
#include <QPainterPath>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/climate/map_shapes.h"

namespace {

// Every site window draws the same map from its own outline, in degrees east and north: one frame holds the
// whole country with its coast, and clicks, markers and the pointer's readout all go through one mapping.
constexpr QRectF swedenFrame(QPointF(9.6, 54.9), QPointF(26.2, 69.5));
// The corners are south-west and north-east, and y grows northwards: top() is the southern edge,
// 57.5, and bottom() the northern one.
constexpr QRectF estoniaFrame(QPointF(21, 57.5), QPointF(28.5, 59.75));
const QColor sea(238, 244, 250);
const QColor land(226, 232, 214);

/// Paler than the zone's own colour, so that the dots stand out.
QColor zoneTint(int zone) {
    const QColor colour = colours::climateZone(zone);
    // Each channel goes halfway to white: 100 becomes (100 + 255) / 2 = 177.
    return {(colour.red() + 255) / 2, (colour.green() + 255) / 2, (colour.blue() + 255) / 2};
}

void drawLegend(const Canvas& canvas, bool pale) {
    for (int zone = 1; zone <= 4; ++zone) {
        const QPointF corner = canvas.area().topLeft() + QPointF(10, 18 * zone - 8);
        canvas.box({corner, QSizeF(12, 12)}, {pale ? zoneTint(zone) : colours::climateZone(zone)},
                   {colours::axis, 0.6});
        canvas.text(corner + QPointF(18, 6), Strings(18200).arg(zone));  // Zone %1
    }
}

void drawMark(const Canvas& canvas, QPointF at, const QString& text, const QColor& colour) {
    canvas.dot(at, 6, {colour}, {Qt::black, 1.5});
    const TextStyle style{.bold = true, .align = Qt::AlignCenter};
    QRectF label({}, canvas.textSize(text, style) + QSizeF(10, 4));
    label.moveCenter(at);
    label.moveLeft(at.x() + 10);
    // A label that would cross the canvas's right edge goes to the left of the dot instead, with
    // the same 10 pixels from its centre.
    if (label.right() > canvas.area().right()) label.moveRight(at.x() - 10);
    canvas.box(label, {Qt::white}, {colours::axis, 0.6});
    canvas.text(label.center(), text, style);
}

/// Pixels per degree of longitude at a place.
double pixelsPerDegree(const Mapping& degrees, QPointF at) {
    return degrees.toPixels(at + QPointF(1, 0)).x() - degrees.toPixels(at).x();
}

void drawNote(const Canvas& canvas, const Mapping& degrees, const SiteMap::Label& note) {
    const QPointF at = note.place;
    const QSizeF size = canvas.textSize(note.text, {}) + QSizeF(4, 2);
    // The text is measured in pixels but its gap to the place in degrees, so the width is turned
    // into degrees first. At 10 pixels a degree, a 50 pixel box takes 5 degrees: for a place at
    // 21° E it runs from 15° to 20°, a degree clear of it.
    const double width = size.width() / pixelsPerDegree(degrees, at);
    const QPointF corner(at.x() >= 20 ? at.x() - 1 - width : at.x() + 1,
                         at.y() >= 60 ? at.y() - 1 : at.y() + 1);
    const QRectF box(degrees.toPixels(corner), size);
    canvas.box(box, {Qt::white}, {Qt::white, 0});
    canvas.text(box.center(), note.text, {.align = Qt::AlignCenter});
}

void drawTarget(const Canvas& canvas, const Mapping& degrees, QPointF at) {
    const QPointF centre = degrees.toPixels(at);
    const double perDegree = pixelsPerDegree(degrees, at);
    // The white disc goes first, since the smaller red one has to lie on top of it.
    canvas.dot(centre, 0.5 * perDegree, {Qt::white}, {Qt::white, 1});
    canvas.dot(centre, 0.3 * perDegree, {Qt::red}, {Qt::black, 1});
}

/// Latitude above longitude in a box at the top left corner.
void drawReadout(const Canvas& canvas, QPointF pointer, double longitude) {
    const QPointF corner = canvas.area().topLeft() + QPointF(8, 8);
    const QString lines[] = {Strings(2930), formatFixed(pointer.y(), 2),  // Latitude
                             Strings(496), formatFixed(longitude, 2)};    // Longitude
    // Labels and values alternate, the values indented by 14 pixels. The box takes the widest line
    // plus 16, which leaves at least 2 pixels to the right of a value.
    double width = 0;
    for (const QString& line : lines) width = std::max(width, canvas.textSize(line, {}).width());
    const double lineHeight = canvas.textSize(lines[0], {}).height() + 2;
    canvas.box({corner, QSizeF(width + 16, 4 * lineHeight + 6)}, {Qt::white}, {colours::axis, 0.6});
    for (int line = 0; line < 4; ++line)
        canvas.text(corner + QPointF(line % 2 ? 14 : 6, 3 + line * lineHeight), lines[line],
                    {.align = Qt::AlignLeft | Qt::AlignTop});
}

}  // namespace

SiteMap::SiteMap() : CanvasView({}, {340, 600}), outline_(swedenOutline()) {
    setDrawing([this](const Canvas& canvas) { draw(canvas); });
    setObjectName("map");
    // Without tracking, Qt reports moves only while a button is held, and neither the readout nor
    // onHover would follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void SiteMap::setCountry(Country country) {
    country_ = country;
    update();
}

void SiteMap::setSites(const QList<QPointF>& sites) {
    sites_ = sites;
    update();
}

// zones[i] belongs to sites_[i], so the list must not be longer than the sites. Regions and
// borders are worked out here and kept: after a new setSites() they describe the former places
// until this is called again. An empty list takes away the colours and the legend.
void SiteMap::setZones(const QList<int>& zones) {
    zones_.clear();
    for (qsizetype site = 0; site < zones.size(); ++site)
        zones_.append({nearestRegion(sites_[site], sites_, swedenFrame), zones[site]});
    zoneBorders_ = zoneBorders(sites_, zones, swedenFrame);
    update();
}

void SiteMap::setChosen(std::optional<Label> chosen) {
    chosen_ = std::move(chosen);
    update();
}

void SiteMap::setHovered(std::optional<Label> hovered) {
    hovered_ = std::move(hovered);
    update();
}

void SiteMap::setNote(std::optional<Label> note) {
    note_ = std::move(note);
    update();
}

/// The country's frame, widened so that the map keeps its shape.
Scale SiteMap::scaleFor(QSizeF size) const {
    const QRectF frame = country_ == Country::Sweden ? swedenFrame : estoniaFrame;
    // The larger ratio wins, so that the whole frame fits and the other direction shows some
    // surroundings. When the height decides, 600 pixels give Sweden 14.6 / 600 = 0.0243 degrees
    // each, and half the height is 7.3 degrees, just the frame's. A degree of longitude is drawn
    // longitudeShrink times as wide as one of latitude, hence the factor here and the division in
    // `half`. Both sides of the size must be above zero.
    const double degreesPerPixel =
        std::max(frame.width() * longitudeShrink / size.width(), frame.height() / size.height());
    const QPointF half(size.width() * degreesPerPixel / longitudeShrink / 2,
                       size.height() * degreesPerPixel / 2);
    const QPointF southWest = frame.center() - half, northEast = frame.center() + half;
    return {southWest.x(), northEast.x(), northEast.y(), southWest.y()};
}

// Holds for the widget's present size, so it has to be asked for anew after a resize.
Mapping SiteMap::mapping() const { return {rect(), scaleFor(size())}; }

void SiteMap::draw(const Canvas& canvas) const {
    // `map` takes places in degrees, `canvas` takes pixels.
    const Canvas map = canvas.scaled(scaleFor(canvas.area().size()));
    canvas.box(canvas.area(), {sea}, {colours::grid});
    if (country_ == Country::Sweden) {
        drawLand(map);
    } else {
        map.box(estoniaFrame, {land}, {colours::axis});
        // top() is the southern edge, so the name hangs 4 pixels beneath the country.
        map.text({estoniaFrame.center().x(), estoniaFrame.top()}, Strings(18201),  // Estonia
                 {.align = Qt::AlignHCenter | Qt::AlignTop}, {0, 4});
    }
    const double radius = zones_.isEmpty() ? 4 : 2.2;
    if (sitesShown)
        for (const QPointF site : sites_)
            map.dot(site, degreeMarks ? 0.2 * pixelsPerDegree(map.mapping(), site) : radius,
                    {QColor(255, 0, 0)}, {Qt::black, 0.6});
    if (!zones_.isEmpty()) drawLegend(canvas, paleZones);
    // targetMark goes before degreeMarks when both are set; the name is written in the last branch
    // alone.
    if (chosen_ && targetMark)
        drawTarget(canvas, map.mapping(), chosen_->place);
    else if (chosen_ && degreeMarks)
        map.dot(chosen_->place, chosenRadius * pixelsPerDegree(map.mapping(), chosen_->place), {Qt::yellow},
                {Qt::black, 1});
    else if (chosen_)
        drawMark(canvas, map.mapping().toPixels(chosen_->place), chosen_->text, Qt::yellow);
    if (hovered_) drawMark(canvas, map.mapping().toPixels(hovered_->place), hovered_->text, Qt::white);
    if (note_) drawNote(canvas, map.mapping(), *note_);
    // Whatever is painted below this line disappears when pointerShown is off.
    if (!pointerShown) return;
    // The sign changes in the readout alone: 18.07° E reads -18.07 on the map of Sweden, while
    // pointer_ and onHover keep east positive.
    if (pointer_ && degreeMarks)
        drawReadout(canvas, *pointer_, country_ == Country::Sweden ? -pointer_->x() : pointer_->x());
    else if (pointer_)  // %1° N, %2° E
        canvas.text(canvas.area().bottomRight(),
                    Strings(18202).arg(formatFixed(pointer_->y(), 2), formatFixed(pointer_->x(), 2)),
                    {.align = Qt::AlignRight | Qt::AlignBottom}, {-6, -4});
}

// The land, its climate zones and their borders. No county borders: the program holds no border lines of
// its own, only the coast, and the post-code table gives places as points, which would put a border
// wherever two places of different counties happen to lie nearest each other.
void SiteMap::drawLand(const Canvas& map) const {
    // The painter's clip works in pixels, unlike the calls on `map`, so each ring is converted for
    // it.
    QPainterPath coast;
    for (const QPolygonF& ring : outline_) {
        map.polygon(ring, {land});
        coast.addPolygon(map.mapping().toPixels(ring));
    }
    map.painter().save();
    map.painter().setClipPath(coast);
    // The clip cuts off what a region covers of the sea. An outline in the region's own colour
    // closes the hairlines between neighbours.
    for (const auto& [region, zone] : zones_) {
        const QColor colour = paleZones ? zoneTint(zone) : colours::climateZone(zone);
        map.polygon(region, {colour}, {colour});
    }
    if (zoneBordersShown)
        for (const QLineF& border : zoneBorders_) map.line(border.p1(), border.p2(), {colours::axis, 0.8});
    // Without this, the dots and marks that draw() adds later would be cut at the coast too. The
    // coast line follows it, so that its outer half is not clipped away and the zones do not cover
    // it.
    map.painter().restore();
    for (const QPolygonF& ring : outline_) map.polyline(ring, {colours::axis});
}

// Any button counts, at sea as well as on land. Nothing is marked here: a mark needs a call of
// setChosen().
void SiteMap::mousePressEvent(QMouseEvent* event) {
    if (onClick) onClick(mapping().toUser(event->position()));
}

void SiteMap::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = mapping().toUser(event->position());
    if (onHover) onHover(pointer_);
    update();
}

void SiteMap::leaveEvent(QEvent*) {
    // Emptied before the call, so that onHover gets nothing and the repaint leaves out the
    // readout.
    pointer_.reset();
    if (onHover) onHover(pointer_);
    update();
}
