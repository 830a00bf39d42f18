/*
 * Draws an air-handling unit in two steps: marks() turns the current Shape and the grid's cell
 * rectangles into a list of named rectangles, and drawUnitSchematic() paints that list. The
 * controls added with place() sit in the same grid, so the drawing keeps to their columns when the
 * layout moves. paintEvent() joins the two steps and builds the list anew each time. The mark
 * names and their variant numbers are the agreement between the steps: a name the painter does not
 * recognise is passed over without a sign.
 */
#include "ui/hvac/flow_wizard/unit_schematic.h"

#include <QPainter>

namespace {

const QColor warmAir(244, 170, 160);
const QColor coldAir(160, 192, 236);
const QColor exchangerColour(226, 214, 234);
const QColor roomColour(250, 246, 234);
const QColor heatedSpace(250, 214, 150);
const QColor unheatedSpace(200, 206, 214);
const Stroke outline{.colour = colours::axis};

constexpr double ductHalf = 9;  // half the height of a duct, px
constexpr double fanRadius = 13;
constexpr double motorSide = 14;

// Tests only the start of the name, so one branch can serve a whole family such as "Oline0" to
// "Oline5", or "Tv_" followed by a point's name.
bool startsWith(const QString& name, const char* kind) { return name.startsWith(QLatin1String(kind)); }

}  // namespace

UnitSchematic::UnitSchematic(std::function<Shape()> shape) : shape_(std::move(shape)) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(4, 4, 4, 4);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(6);
    for (int column = 0; column < Columns; ++column) grid_->setColumnStretch(column, 1);
    grid_->setColumnMinimumWidth(OuterFan, 64);
    grid_->setColumnMinimumWidth(InnerFan, 64);
    grid_->setColumnMinimumWidth(Room, 40);
    // 30 px: the 18 px duct with 6 px on either side, which also holds a fan of 26 px.
    grid_->setRowMinimumHeight(ExhaustDuct, 2 * ductHalf + 12);
    grid_->setRowMinimumHeight(SupplyDuct, 2 * ductHalf + 12);
    // Room for a motor outside each duct, one above the other.
    grid_->setRowMinimumHeight(Between, 2 * motorSide + 28);
    setMinimumHeight(180);
}

void UnitSchematic::place(QWidget* widget, Band band, Column column, int columns, Qt::Alignment align) {
    grid_->addWidget(widget, band, column, 1, columns, align);
}

// Both ducts are numbered along their own flow, supply towards the room and exhaust away from it,
// so sections 0 and 5 share a column. The index is not checked and must be 0..5.
UnitSchematic::Column UnitSchematic::columnOf(int section) {
    static constexpr Column columns[] = {OuterSection, Exchanger, InnerSection,
                                         InnerSection, Exchanger, OuterSection};
    return columns[section];
}

// Holds what the layout last worked out, so it means something only once the grid has been laid
// out. As a QRectF its right() is the true edge, not one pixel short as in QRect.
QRectF UnitSchematic::cell(Band band, Column column) const { return grid_->cellRect(band, column).toRectF(); }

QList<UnitSchematic::Mark> UnitSchematic::marks() const {
    // Asked once, so that the whole list describes a single state.
    const Shape s = shape_();
    QList<Mark> out;
    const double left = cell(SupplyDuct, Outdoor).left();
    const double room = cell(SupplyDuct, Room).left();
    const double exhaustY = cell(ExhaustDuct, Outdoor).center().y();
    const double supplyY = cell(SupplyDuct, Outdoor).center().y();
    const QRectF exchangerCell = cell(Between, Exchanger);
    const double exLeft = exchangerCell.left() + 4, exRight = exchangerCell.right() - 4;
    // The left end of the exhaust duct. Duct1, Flow1 and t6 are all placed from it, so they move
    // together when the duct is cut short.
    const double outlet = s.exhaustOnly ? exRight : left;
    const auto along = [](double y, double from, double to) {
        return QRectF(QPointF(std::min(from, to), y - ductHalf), QPointF(std::max(from, to), y + ductHalf));
    };

    // The order of the list is the order of painting. The ducts must come before the exchanger,
    // fans and flow arrows that lie on top of them.
    out.append({"Room", QRectF(QPointF(room, exhaustY - 2 * ductHalf),
                               QPointF(cell(SupplyDuct, Room).right(), supplyY + 2 * ductHalf))});
    out.append({"Duct0", along(supplyY, left, room), {}, 1});
    out.append({"Duct1", along(exhaustY, outlet, room), {}, 0});
    // The direction of the flow, where the ducts meet the outdoor air.
    out.append({"Flow0", QRectF(QPointF(left + 6, supplyY - 1), QPointF(left + 34, supplyY + 1)), {}, 1});
    out.append(
        {"Flow1", QRectF(QPointF(outlet + 6, exhaustY - 1), QPointF(outlet + 34, exhaustY + 1)), {}, 0});
    // Reaches 6 px beyond the outer edge of both ducts, so that it covers them where they pass
    // through.
    if (s.exchanger)
        out.append({"VVX", QRectF(QPointF(exLeft, exhaustY - ductHalf - 6),
                                  QPointF(exRight, supplyY + ductHalf + 6))});

    // A loss arrow leaves each section of duct towards its share.
    for (int section = 0; section < 6; ++section) {
        if (!s.sectionShown[static_cast<std::size_t>(section)]) continue;
        // Sections 1 and 4 stand in the exchanger's column and have no place without it.
        if ((section == 1 || section == 4) && !s.exchanger) continue;
        // The shortened exhaust duct starts at the exchanger's right side, so only section 3 still
        // has a duct to leave from.
        if (s.exhaustOnly && (section == 4 || section == 5)) continue;
        const bool supply = section < 3;
        const double x = cell(supply ? SupplyDuct : ExhaustDuct, columnOf(section)).center().x();
        const double edge = supply ? supplyY + ductHalf : exhaustY - ductHalf;
        // Supply arrows point down and exhaust arrows up, away from the space between the ducts
        // where the motors and temperature points stand.
        const double tip = supply ? edge + 9 : edge - 9;
        // Sorting the ends with min and max loses the direction, so variant carries it: here 1
        // means down and 0 up.
        out.append({"Oline" + QString::number(section),
                    QRectF(QPointF(x, std::min(edge, tip)), QPointF(x + 1, std::max(edge, tip))),
                    {},
                    supply ? 1 : 0});
    }

    // Each fan, its blade pointing down the flow, and a motor outside the duct off it, towards the other
    // duct; a motor in the duct is the fan's own and is not drawn.
    const auto fan = [&](int index, double y, bool after, bool towardsRoom, int motorPlace, bool warned) {
        // After the exchanger is the room side for supply air but the outdoor side for exhaust
        // air. An exhaust fan placed after gives false == true, hence OuterFan; placed before, it
        // gives InnerFan.
        const bool inner = towardsRoom == after;
        const double x = cell(Between, inner ? InnerFan : OuterFan).center().x();
        out.append({"Fan" + QString::number(index),
                    QRectF(x - fanRadius, y - fanRadius, 2 * fanRadius, 2 * fanRadius),
                    {},
                    towardsRoom});
        if (motorPlace == 0) return;
        const double outward = index == 0 ? -1 : 1;  // towards the other duct
        // The corner is the top left one, so a motor above the duct is also raised by its own
        // height. The supply motor spans y - 29 to y - 15, the exhaust motor y + 15 to y + 29.
        const QPointF corner(x - motorSide / 2, y + outward * (ductHalf + 6) - (outward < 0 ? motorSide : 0));
        // The warning goes into the name because variant already holds the motor's place, which
        // decides the ground colour.
        out.append({"Fange" + QString::number(warned ? index + 2 : index),
                    QRectF(corner, QSizeF(motorSide, motorSide)),
                    {},
                    motorPlace});
    };
    fan(0, supplyY, s.supplyFanAfter, true, s.supplyMotorPlace, s.supplyMotorWarned);
    // With one fan the duct does not reach the OuterFan column, so the fan is held on the room
    // side whatever exhaustFanAfter says.
    fan(1, exhaustY, !s.exhaustOnly && s.exhaustFanAfter, false, s.exhaustMotorPlace, s.exhaustMotorWarned);

    // The temperature points: t1 and t2 where the supply air enters and leaves the exchanger, t4 and t3
    // where the exhaust air does, t5 where the supply air enters the room and t6 where the exhaust air
    // leaves the unit.
    // They stand between the ducts, where the bands of figures leave room.
    const auto point = [&](const QString& text, double x, bool supply) {
        // Either way the 14 px high box stays 2 px clear of its duct.
        const double top = supply ? supplyY - ductHalf - 16 : exhaustY + ductHalf + 2;
        out.append({"Tv_" + text, QRectF(x - 10, top, 20, 14), text});
    };
    if (s.exchanger) {
        point("t1", exLeft - 14, true);
        point("t2", exRight + 14, true);
        point("t3", exLeft - 14, false);
        point("t4", exRight + 14, false);
    }
    point("t5", room - 14, true);
    // With one fan the exhaust duct ends at the exchanger, where t4 stands.
    point("t6", outlet + (s.exhaustOnly && s.exchanger ? 38 : 14), false);
    return out;
}

void UnitSchematic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawUnitSchematic(Canvas(painter, rect()), marks());
}

// The first matching branch wins, so "Fange" has to be tested before "Fan"; otherwise a motor
// would be painted as a fan.
void drawUnitSchematic(const Canvas& canvas, const QList<UnitSchematic::Mark>& marks) {
    const Stroke arrowStroke{.colour = colours::text, .width = 1.3};
    for (const UnitSchematic::Mark& m : marks) {
        const QRectF& r = m.place;
        if (m.name == "Room") {
            canvas.box(r, {roomColour}, outline);
        } else if (startsWith(m.name, "Duct")) {
            canvas.box(r, {m.name == "Duct0" ? coldAir : warmAir}, outline);
        } else if (startsWith(m.name, "Flow")) {
            const double y = r.center().y();
            if (m.variant)
                canvas.arrow({r.left(), y}, {r.right(), y}, arrowStroke);
            else
                canvas.arrow({r.right(), y}, {r.left(), y}, arrowStroke);
        } else if (m.name == "VVX") {
            canvas.box(r, {exchangerColour}, outline);
            canvas.line(r.topLeft(), r.bottomRight(), outline);
            canvas.line(r.topRight(), r.bottomLeft(), outline);
        } else if (startsWith(m.name, "Oline")) {
            const double x = r.left();
            if (m.variant)
                canvas.arrow({x, r.top()}, {x, r.bottom()}, {.colour = colours::heat, .width = 1.2});
            else
                canvas.arrow({x, r.bottom()}, {x, r.top()}, {.colour = colours::heat, .width = 1.2});
        } else if (startsWith(m.name, "Fange")) {
            const QColor ground = m.variant == 1 ? heatedSpace : m.variant == 2 ? unheatedSpace : Qt::white;
            canvas.box(r, {ground}, outline);
            if (m.name == "Fange2" || m.name == "Fange3") {
                // A warning: the motor's efficiency cannot be.
                canvas.polygon({{QPointF(r.center().x(), r.top() + 2), r.bottomRight() + QPointF(-2, -2),
                                 r.bottomLeft() + QPointF(2, -2)}},
                               {colours::sun}, outline);
                canvas.text(r.center() + QPointF(0, 2), "!",
                            {.colour = colours::text, .align = Qt::AlignCenter});
            } else {
                canvas.ellipse(r.adjusted(3, 3, -3, -3), {colours::axis});
            }
        } else if (startsWith(m.name, "Fan")) {
            canvas.ellipse(r, {Qt::white}, outline);
            const QPointF c = r.center();
            const double d = m.variant ? 1 : -1;
            const double k = r.width() / 2;
            // d mirrors the blade. For a radius of 13 the tip lies 13 px ahead of the centre and
            // the back corners 6.5 px behind it, 11.05 px up and down, so all three nearly touch
            // the circle.
            canvas.polygon({{c + QPointF(k * d, 0), c + QPointF(-k / 2 * d, k * 0.85),
                             c + QPointF(-k / 2 * d, -k * 0.85)}},
                           {colours::glass}, outline);
        } else if (startsWith(m.name, "Tv_")) {
            canvas.text(r.center(), m.text, {.colour = colours::text, .align = Qt::AlignCenter});
        }
    }
}
