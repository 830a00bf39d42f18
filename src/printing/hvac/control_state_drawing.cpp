/*
 * Draws the state of the climate control at one moment: the air ducts with unit, room and
 * temperatures, the bars of the air side, and the heat pump with its circuits. The drawing
 * functions take their figures from a ControlStateView and place everything at fixed coordinates
 * on the canvas. Later shapes cover earlier ones, so the order of the calls is part of the
 * picture. Where the view has no data, the frames are still drawn and texts or empty values stand
 * in for the figures. The duct zones and their information box share the schematic's coordinates
 * and are handed out separately.
 */
#include "printing/hvac/control_state_drawing.h"

#include <cmath>

#include "core/language_file.h"
#include "core/number_format.h"
#include "core/texts.h"

namespace {

const QColor darkGrey(64, 64, 64), red(255, 0, 0), blue(0, 0, 255), ductGrey(224, 224, 224);
const QColor freeGreen(80, 170, 80), electricYellow(230, 200, 40), supplementRed(220, 70, 60);

// The air part's places, in its units
const QRectF room(720, 60, 170, 240);
// Spans y from 95 to 295, so both ducts pass through it. The unit's parts are placed by absolute x
// inside 250 to 460 and do not move with the box.
const QRectF unitBox(250, 95, 210, 200);
// The centre lines of the two ducts and half their width: the extract duct fills 150 to 170 and
// the supply duct 220 to 240.
constexpr double extractY = 160, supplyY = 230, ductHalf = 10;
constexpr double ductStart = 40;

QString degrees(float value) { return formatNumber(value, u"0.0 °C"); }
QString percent(float share) { return formatNumber(share, u"0.0 %"); }
QString kilowatts(float value) { return formatNumber(value, u"0.0 kW"); }

/// A bar that grows upwards from the bottom of its frame by `share`, at most to its top.
void bar(const Canvas& canvas, const QRectF& frame, double share, const QColor& colour) {
    // The share is a fraction. 0.5 in a frame 95 high gives a bar of 47.5, measured up from the
    // bottom; 1.3 stops at the top, and a negative share draws nothing.
    const double height = frame.height() * std::clamp(share, 0.0, 1.0);
    if (height > 0) canvas.box({frame.left(), frame.bottom() - height, frame.width(), height}, {colour});
}

// The blades stand 2.0944 radians, a third of a turn, apart; the 0.4 only tilts them. They end at
// 85 % of the radius, inside the circle.
void fan(const Canvas& canvas, QPointF centre, double radius) {
    canvas.ellipse({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}, {Qt::white},
                   {Qt::black, 1.2});
    for (int blade = 0; blade < 3; ++blade) {
        const double angle = blade * 2.0944 + 0.4;
        canvas.line(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.85,
                    {Qt::black, 1.5});
    }
}

void filter(const Canvas& canvas, double x, double y) {
    QPolygonF zigzag;
    // Seven points, alternately at x and x + 6, run from 9 above the centre line to 9 below it, so
    // the zigzag stays inside a duct 20 high.
    for (int step = 0; step <= 6; ++step) zigzag << QPointF(x + (step % 2) * 6, y - 9 + step * 3);
    canvas.polyline(zigzag, {Qt::black, 1});
}

// x is the left edge but y the centre line. The box is 14 wide and 18 high, and the three slanted
// lines start at -6, 0 and 6 from the centre, the last ending on the box's lower edge.
void coil(const Canvas& canvas, double x, double y, const QColor& colour) {
    canvas.box({x, y - 9, 14, 18}, {Qt::white}, {colour, 1.2});
    for (int turn = 0; turn < 3; ++turn)
        canvas.line({x + 2, y - 6 + turn * 6.0}, {x + 12, y - 3 + turn * 6.0}, {colour, 1.2});
}

/// The unit: filters and fans on both sides, the heat exchanger across both ducts, heating and cooling coil
/// on the supply side.
void airHandlingUnit(const Canvas& canvas) {
    // The filled box hides the ducts behind it, so the unit has to be drawn after them, and its
    // parts after the box.
    canvas.box(unitBox, {QColor(245, 245, 245)}, {Qt::black, 1.5});
    // Reaches 4 beyond the outer edges of the two ducts, from y 146 to 244, so that one exchanger
    // crosses both air streams.
    const QRectF exchanger(330, extractY - 14, 50, supplyY - extractY + 28);
    canvas.box(exchanger, {Qt::white}, {Qt::black, 1.2});
    canvas.line(exchanger.topLeft(), exchanger.bottomRight(), {Qt::black, 1});
    canvas.line(exchanger.bottomLeft(), exchanger.topRight(), {Qt::black, 1});
    // Supply air passes from left to right: filter at 262, exchanger from 330 to 380, heating coil
    // at 393, cooling coil at 411, fan around 443. Extract air goes the other way, from the filter
    // at 440 through the exchanger to the fan around 300.
    filter(canvas, 262, supplyY), filter(canvas, 440, extractY);
    fan(canvas, {300, extractY}, 12);
    fan(canvas, {443, supplyY}, 11);
    coil(canvas, 393, supplyY, red);
    coil(canvas, 411, supplyY, blue);
}

/// The sun shines warmer and clouds, rain and snow come as the temperature falls from the warm end (0) to the
/// cold end (9).
void weather(const Canvas& canvas, int level, QPointF centre) {
    const QColor sun(245, 190, 30), cloud(170, 175, 185);
    // Levels 0 to 2 show a large sun alone. From 3 to 5 it is smaller and moved up and to the
    // left, so that it looks out from behind the cloud, which is drawn later.
    if (level <= 5) {
        const double radius = level <= 2 ? 20 : 14;
        const QPointF at = level <= 2 ? centre : centre + QPointF(-14, -12);
        for (int ray = 0; ray < 8; ++ray) {
            const QPointF way(std::cos(ray * 0.7854), std::sin(ray * 0.7854));
            canvas.line(at + way * (radius + 4), at + way * (radius + 11), {sun, 2.5});
        }
        canvas.ellipse({at.x() - radius, at.y() - radius, 2 * radius, 2 * radius}, {sun});
    }
    if (level >= 3) {
        // The cloud turns darker from level 6, where rain starts; levels 6 and 7 have rain, and 8
        // and above have snow instead.
        const QColor shade = level >= 6 ? cloud.darker(115) : cloud;
        for (const QRectF& puff : {QRectF(-28, -6, 30, 22), QRectF(-12, -16, 30, 30), QRectF(6, -6, 26, 22)})
            canvas.ellipse(puff.translated(centre), {shade});
    }
    if (level >= 6 && level <= 7)
        for (int drop = 0; drop < 4; ++drop) {
            const QPointF top = centre + QPointF(-18 + drop * 12, 22);
            canvas.line(top, top + QPointF(-4, 10), {blue, 1.5});
        }
    if (level >= 8)
        for (int flake = 0; flake < 4; ++flake) {
            const QPointF at = centre + QPointF(-18 + flake * 12, 28);
            // Each arm is a line through the centre, so three of them, 60 degrees apart, make a
            // flake with six points.
            for (int arm = 0; arm < 3; ++arm) {
                const QPointF way(std::cos(arm * 1.0472) * 5, std::sin(arm * 1.0472) * 5);
                canvas.line(at - way, at + way, {QColor(60, 110, 200), 1.2});
            }
        }
}

/// A temperature beside its duct, with a mark from the duct to it.
void temperature(const Canvas& canvas, double x, bool above, const QString& text, double distance = 26) {
    // Starts from the duct's outer edge. Above the extract duct that is 150, so at the usual
    // distance of 26 the text is centred at 124 and the mark ends 8 short of it, at 132.
    const double duct = above ? extractY - ductHalf : supplyY + ductHalf;
    const double y = above ? duct - distance : duct + distance;
    canvas.line({x, duct}, {x, above ? y + 8 : y - 8}, {Qt::black, 1});
    canvas.text({x, y}, text, {.size = 9, .align = Qt::AlignHCenter | Qt::AlignVCenter});
}

}  // namespace

std::array<QRectF, 4> ductZones() {
    // The order is the zone number that zoneInformation takes: 0 from outdoors to the unit, 1 from
    // the unit to the room, 2 from the room back to the unit, 3 from the unit to the outdoors.
    return {QRectF(ductStart, supplyY - ductHalf, unitBox.left() - ductStart, 2 * ductHalf),
            QRectF(unitBox.right(), supplyY - ductHalf, room.left() - unitBox.right(), 2 * ductHalf),
            QRectF(unitBox.right(), extractY - ductHalf, room.left() - unitBox.right(), 2 * ductHalf),
            QRectF(ductStart, extractY - ductHalf, unitBox.left() - ductStart, 2 * ductHalf)};
}

// Tall enough for the longest list, seven lines in zone 1: the first starts at y 73 and the last
// at 73 + 22 + 5 · 16 = 175, while the box ends at 215.
QRectF zoneInformationPlace() { return {595, 65, 300, 150}; }

void drawZoneInformation(const Canvas& canvas, const QRectF& place, const QStringList& lines) {
    canvas.box(place, {Qt::white}, {Qt::black, 1});
    double y = place.top() + 8;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const TextStyle style{
            .size = index == 0 ? 10.0 : 8.5, .bold = index == 0, .align = Qt::AlignLeft | Qt::AlignTop};
        canvas.text({place.left() + 8, y}, lines[index], style);
        y += index == 0 ? 22 : 16;
    }
}

QStringList zoneInformation(int zone, const std::array<std::optional<float>, 3>& drops) {
    // zone has to be 0 to 3. The names are texts 26673 to 26676, and the next number already
    // belongs to the lines below.
    QStringList lines{Strings(26673 + zone)};  // The duct's name
    if (zone == 3) return lines;
    // The run keeps no separate heating of the air in the ducts: the fans' and the friction's heat is part of
    // the temperatures along the chain.
    // Before the unit the lines carry the figure straight after their words; after it, after " = ".
    for (int text = 26677; text <= 26679; ++text)
        lines << Strings(text) + (zone == 0 ? "" : " = ") + degrees(0);
    if (zone != 1) return lines;
    // Only the duct from the unit to the room lists these figures. A missing one is left out, and
    // the others keep their own captions because the text number follows the index.
    for (int loss = 0; loss < 3; ++loss)
        if (drops[loss]) lines << Strings(26680 + loss) + " = " + degrees(*drops[loss]);
    return lines;
}

void drawAirPart(const Canvas& canvas, const ControlStateView& view) {
    drawAirSchematic(canvas, view);
    drawAirBars(canvas, view);
}

void drawAirSchematic(const Canvas& canvas, const ControlStateView& view) {
    const ClimateControlState& state = view.state;
    const TextStyle heading{.size = view.headingSize, .bold = true, .align = Qt::AlignLeft | Qt::AlignTop};
    canvas.text({10, 6}, Strings(state.part == DayPart::Day ? 26653 : 26654),
                heading);  // Daytime, Night-time
    if (state.daySplit)
        canvas.text({300, 6}, Strings(state.dayType == DayType::Workday ? 26651 : 26652), heading);

    // The room, and the ducts from outdoors through the unit to it
    canvas.box(room, {Qt::white}, {Qt::black, 1.5});
    canvas.text({room.center().x(), room.top() + 14}, Strings(26666),
                {.size = view.roomSize, .align = Qt::AlignCenter});
    // Each duct is drawn in one piece from the outdoor end to the room. The unit drawn later
    // covers its middle; without a unit or caption box the ducts run straight through.
    for (double y : {extractY, supplyY})
        canvas.box({ductStart, y - ductHalf, room.left() - ductStart, 2 * ductHalf}, {ductGrey},
                   {Qt::black, 0.8});
    canvas.arrow({room.left() - 40, supplyY}, {room.left() + 30, supplyY}, {Qt::black, 2});
    canvas.arrow({ductStart - 30, supplyY}, {ductStart + 30, supplyY}, {Qt::black, 2});
    canvas.arrow({room.left() + 30, extractY}, {room.left() - 40, extractY}, {Qt::black, 2});
    canvas.arrow({ductStart + 30, extractY}, {ductStart - 30, extractY}, {Qt::black, 2});
    if (view.drawWeather) weather(canvas, state.weather, {200, 62});

    if (state.noAirTreatment) {
        // Exhaust air or natural draught: air comes in through the envelope and leaves by the duct.
        if (view.noUnitCaption) {
            // The box is 10 larger than the unit on each side and hides that stretch of the ducts,
            // so the caption stands on a clear ground.
            canvas.box(unitBox.adjusted(-10, -10, 10, 10), {Qt::white}, {Qt::black, 1});
            canvas.paragraph(unitBox.adjusted(4, 30, -4, -30), Strings(26691),
                             {.size = 9, .align = Qt::AlignCenter});
        }
    } else {
        airHandlingUnit(canvas);
    }

    const QString noData = capitalised(Strings(26655));  // "No data"
    // Without air data each of the nine places reads "no data". With it, temps has to hold the
    // indices 0 to 8.
    const auto temp = [&](int index) { return view.air ? degrees(view.air->temps[index]) : noData; };
    // Along the supply air, then along the extract air from the room
    temperature(canvas, 90, false, temp(0));
    temperature(canvas, 215, false, temp(1));
    // Points 2 and 6 lie inside the unit, so the temperatures have to be drawn after it. Their
    // longer mark of 40 puts the texts at y 280 and 110, beyond the exchanger's edges.
    temperature(canvas, 400, false, temp(2), 40);
    temperature(canvas, 520, false, temp(3));
    temperature(canvas, 660, false, temp(4));
    temperature(canvas, 660, true, temp(5));
    temperature(canvas, 380, true, temp(6), 40);
    temperature(canvas, 215, true, temp(7));
    temperature(canvas, 90, true, temp(8));
}

void drawAirBars(const Canvas& canvas, const ControlStateView& view) {
    // The six bars, each against the year's largest
    const QString noData = capitalised(Strings(26655));  // "No data"
    // Stands in when the view has no air data, so that the table below can be built without a test
    // for each figure. Its values never reach the canvas, since each place that draws one checks
    // view.air first.
    const AirHandlingState none;
    const AirHandlingState& air = view.air ? *view.air : none;
    struct Column {
        int name;
        const char* unit;
        QString actual;
        float share;
        QColor colour;
    };
    const Column columns[]{
        {26658, "[l/s,m²]", formatNumber(air.flow, u"0.0 l/s,m²"), air.flowShare, darkGrey},
        {26659, "[%]", percent(air.efficiency), air.efficiencyShare, darkGrey},
        {26660, "[kW]", kilowatts(air.heatingBattery), air.heatingBatteryShare, red},
        {26661, "[kW]", kilowatts(air.radiators), air.radiatorShare, red},
        {26662, "[kW]", kilowatts(air.coolingBattery), air.coolingBatteryShare, blue},
        {26663, "[kW]", kilowatts(air.coolingCoil), air.coolingCoilShare, blue},
    };
    constexpr double frameTop = 360, frameHeight = 95;
    const TextStyle small{.size = 8.5, .align = Qt::AlignHCenter | Qt::AlignVCenter};
    canvas.text({10, frameTop + frameHeight + 18}, Strings(26664), {.size = 8.5});  // Actual value
    canvas.text({10, frameTop + frameHeight + 36}, Strings(26665) + " [%]",
                {.size = 8.5});  // Share of the maximum
    for (int k = 0; k < 6; ++k) {
        // The six bars are centred at 275, 380 and so on to 800. Each caption is 104 wide against
        // a step of 105, so neighbours do not overlap.
        const double centre = 275 + 105 * k;
        const QRectF frame(centre - 22, frameTop, 44, frameHeight);
        canvas.paragraph({centre - 52, 312, 104, 44}, Strings(columns[k].name) + '\n' + columns[k].unit,
                         {.size = 8.5, .align = Qt::AlignHCenter | Qt::AlignBottom});
        // The bar goes in before its outline, which would otherwise be partly covered by the
        // colour.
        if (view.air) bar(canvas, frame, columns[k].share, columns[k].colour);
        canvas.box(frame, {}, {Qt::black, 1});
        canvas.text({centre, frameTop + frameHeight + 18}, view.air ? columns[k].actual : noData, small);
        canvas.text({centre, frameTop + frameHeight + 36}, view.air ? percent(columns[k].share) : noData,
                    small);
    }
    // Recovered heat, recovered cooling; without data these labels too read only "no data".
    canvas.text({10, 512}, view.air ? Strings(26656) + " " + kilowatts(air.recoveredHeat) : noData,
                {.size = 8.5});
    canvas.text({10, 530}, view.air ? Strings(26657) + " " + kilowatts(air.recoveredCooling) : noData,
                {.size = 8.5});
}

void drawHeatPumpPart(const Canvas& canvas, const ControlStateView& view) {
    canvas.text({10, 6}, Strings(26683), {.size = 13, .bold = true, .align = Qt::AlignLeft | Qt::AlignTop});
    const HeatPumpState none;
    const HeatPumpState& pump = view.heatPump ? *view.heatPump : none;
    const TextStyle plain{.size = 8.5};

    // The heat factor against a scale of 0 to 5
    const QRectF copFrame(34, 56, 26, 150);
    bar(canvas, copFrame, pump.copBar, darkGrey);
    canvas.box(copFrame, {}, {Qt::black, 1});
    // Each mark is a fifth of the frame's height, 30, above the one before: mark 3 stands at 206 -
    // 90 = 116.
    for (int mark = 0; mark <= 5; ++mark)
        canvas.text({copFrame.left() - 6, copFrame.bottom() - mark * copFrame.height() / 5},
                    QString::number(mark), {.size = 8, .align = Qt::AlignRight | Qt::AlignVCenter});
    canvas.text({copFrame.left(), 44}, Strings(26690), plain);  // Heat factor
    // A heat pump without a heat factor at this moment shows a dash, not a zero.
    canvas.text({copFrame.center().x(), 222}, pump.cop ? formatNumber(*pump.cop, u"0.00") : QString("–"),
                {.size = 9, .bold = true, .align = Qt::AlignCenter});

    // Legend, the full scale and the largest heat
    const struct {
        int text;
        QColor colour;
    } layers[]{{26684, supplementRed}, {26686, electricYellow}, {26685, freeGreen}};
    // Listed from top to bottom as the layers lie in the columns: supplement, electricity, free
    // energy.
    for (int row = 0; const auto& [text, colour] : layers) {
        const double y = 70 + 20.0 * row++;
        canvas.box({100, y - 7, 14, 14}, {colour}, {Qt::black, 0.6});
        canvas.text({120, y}, Strings(text), plain);
    }
    canvas.text({100, 140}, Strings(26697) + " " + formatNumber(pump.scale, u"0.0"), plain);  // Scale
    for (int row = 0; row < 3; ++row) {
        const DayPart part = row == 0 ? DayPart::WholeDay : row == 1 ? DayPart::Day : DayPart::Night;
        canvas.text({100, 164 + 18.0 * row},
                    Strings(26687 + row) + ": " + formatNumber(view.maxima.maximum(part, -1), u"0.00"),
                    plain);  // Maximum in total, by day, by night
    }

    // Three circuits and their sum, each a column of free energy, electricity and supplement
    // The circuits' captions are the same in every language; the total column names the brine circuit.
    const QStringList names{"Radiatorkrets", "Ventilationskrets", "Varmvattenkrets",
                            Strings(26693)};  // Total
    // The first three columns are the circuits and the fourth is their sum; names has to keep the
    // same order.
    for (int k = 0; k < 4; ++k) {
        const HeatPumpCircuit& circuit = k < 3 ? pump.circuits[k] : pump.sum;
        const double centre = 380 + 140 * k;
        const QRectF frame(centre - 22, 36, 44, 140);
        const double free = frame.height() * std::clamp<double>(circuit.freeShare, 0, 1);
        // Each height includes the layers under it. Shares of 0.5, 0.25 and 0.1 in a frame of 140
        // give 70, 105 and 119; painted from the tallest down, they leave visible bands of 70, 35
        // and 14.
        const double electricity = frame.height() * std::clamp<double>(circuit.electricityShare, 0, 1) + free;
        const double supplement =
            frame.height() * std::clamp<double>(circuit.supplementShare, 0, 1) + electricity;
        // The tallest first, so that the shorter ones stay in sight in front of it.
        for (const auto& [height, colour] :
             {std::pair{supplement, supplementRed}, {electricity, electricYellow}, {free, freeGreen}})
            if (height > 0) {
                // Single shares are limited to 1, but their sum is not. Shares of 0.8 and 0.4
                // reach 168, which is cut to the frame's 140.
                const double shown = std::min(height, frame.height());
                canvas.box({frame.left(), frame.bottom() - shown, frame.width(), shown}, {colour});
            }
        canvas.box(frame, {}, {Qt::black, 1});
        // For the fourth column this value of the sum is captioned as the brine temperature, not
        // as a heat carrier's.
        const QString temperature = formatNumber(circuit.carrierTemp, u"0.0") + "°C";
        const QString second = k < 3 ? "Värmebärartemperatur = " + temperature
                                     : "Köldbärarkrets\nBrinetemperatur = " + temperature;
        canvas.text({centre, 186}, names[k], {.size = 8.5, .bold = true, .align = Qt::AlignCenter});
        canvas.paragraph({centre - 69, 194, 138, 46}, second,
                         {.size = 7.5, .align = Qt::AlignHCenter | Qt::AlignTop});
        // These four rows stand in the same order and at the same heights as the captions in
        // rowNames below; a change to one needs the same change to the other.
        const std::pair<QString, float> rows[]{
            {formatNumber(circuit.free, u"0.0"), circuit.freeShare},
            {formatNumber(circuit.electricity, u"0.0"), circuit.electricityShare},
            {formatNumber(circuit.supplement, u"0.0"), circuit.supplementShare},
            {formatNumber(circuit.total, k < 3 ? u"0.00" : u"0.0"), circuit.totalShare}};
        for (int row = 0; row < 4; ++row) {
            const double y = 252 + 19.0 * row;
            canvas.text({centre + 14, y}, rows[row].first,
                        {.size = 8.5, .align = Qt::AlignRight | Qt::AlignVCenter});
            // The share is a fraction and the percent sign is added outside the number format, so
            // the factor of 100 is applied here: 0.25 reads 25 %.
            canvas.text({centre + 62, y}, formatNumber(100 * rows[row].second, u"0") + " %",
                        {.size = 8.5, .align = Qt::AlignRight | Qt::AlignVCenter});
        }
    }
    const int rowNames[]{26685, 26686, 26684, 26693};  // Free energy, electricity, supplement, total
    for (int row = 0; row < 4; ++row)
        canvas.text({300, 252 + 19.0 * row}, Strings(rowNames[row]),
                    {.size = 8.5, .align = Qt::AlignRight | Qt::AlignVCenter});
}
