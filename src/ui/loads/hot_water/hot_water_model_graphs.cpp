/*
 * Paints four diagrams of a hot-water model on a canvas handed in by the caller: water
 * temperatures, losses and use over the outdoor temperature, and the season limits over the hours
 * of the year. The first three work out a value scale, measure the text in that scale and pass a
 * Frame to drawFrame, which paints the grid and titles and returns the scaled canvas for the
 * curves. The fourth has axes of its own, in hours and °C. What is painted later covers what came
 * before, so backgrounds, grid and curves must keep their order. Nothing is kept between calls;
 * the losses and hours are read by temperature class, half a degree apart.
 */
#include "ui/loads/hot_water/hot_water_model_graphs.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/loads/hot_water/hot_water_losses.h"
#include "project/loads/hot_water/hot_water_numbers.h"

namespace {

const QColor white(255, 255, 255), black(0, 0, 0), lightGrey(192, 192, 192), grey(128, 128, 128),
    lightRed(255, 192, 192), cyan(0, 255, 255), red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0),
    yellow(255, 255, 0);

// Text hangs from its point by the top left corner. As the values grow upwards, callers add about
// 0.4 of the text height to centre a label on its value, and subtract the width where the text
// must end at a point.
const TextStyle topLeft{.size = 8, .align = Qt::AlignLeft | Qt::AlignTop, .family = "Arial"};

/// The layout that the three diagrams over the outdoor temperature share.
struct Frame {
    // The frames below are filled by position and nearly every member is a double, so a new or
    // moved member shifts the values without a compile error.
    double top, bottom, height;  ///< of the coordinates, and of the plot
    // Light lines run at every fineStep, and darker ones with a label at every labelStep up to
    // labelLimit. The last is separate from the plot height, as the loss diagram sets it a little
    // higher.
    double fineStep, labelStep, labelLimit;
    std::function<QString(double)> label;
    QString yTitle;
    // Low and high are values on the y axis, so they must scale with the diagram. The box wipes
    // out the grid behind the title.
    double yTitleLow, yTitleHigh;  ///< of the box behind the title
    double xTitleLow, xTitleHigh, xTitleTop;
};

// The scaled canvases run upwards, so abs drops a sign that the size may take over from the
// mapping. The result is in the units of the given canvas and holds only for a canvas with the
// same extents.
double textHeight(const Canvas& canvas, const QString& text = "I") {
    return std::abs(canvas.textSize(text, topLeft).height());
}

// With the higher value as the top, the rectangle has a negative height in Qt's terms;
// normalized() swaps the corners.
void whiteBox(const Canvas& canvas, double left, double low, double right, double high) {
    canvas.box(QRectF(QPointF(left, high), QPointF(right, low)).normalized(), {white});
}

/// Draws the frame and gives the canvas in the diagram's coordinates.
Canvas drawFrame(const Canvas& whole, const Frame& frame, const HotWater_Class& model) {
    // The plot spans -50 to 50 °C; the 10 units left over on either side make room for the labels.
    const Canvas canvas = whole.scaled({-60, 60, frame.top, frame.bottom});
    canvas.box(QRectF(QPointF(-60, frame.top), QPointF(60, frame.bottom)).normalized(), {white});
    const double h = textHeight(canvas);
    const double H = frame.height;
    // The season limits come before the grid, so that the thin grid lines stay visible across
    // these broad ones.
    canvas.line({model.SommerTemp, 0}, {model.SommerTemp, H}, {lightRed, 4});
    canvas.line({model.WinterTemp, 0}, {model.WinterTemp, H}, {cyan, 4});
    for (int x = -50; x <= 50; x += 5) canvas.line({double(x), 0}, {double(x), H}, {lightGrey});
    // Steps summed in single precision overshoot the top by a few units in the last place (ten steps of 0.1
    // make 1.0000001); the top line and its label belong to the diagram all the same.
    for (float y = 0; y <= H * 1.0001; y += static_cast<float>(frame.fineStep))
        canvas.line({-50, y}, {50, y}, {lightGrey});
    // Every second vertical line is painted over in the darker grey and gets its number below the
    // axis, so this loop must follow the light one.
    for (int x = -50; x <= 50; x += 10) {
        canvas.line({double(x), 0}, {double(x), H}, {grey});
        const QString text = QString::number(x);
        const double w = canvas.textSize(text, topLeft).width();
        canvas.text({x - w / 1.2, -0.3 * h}, text, topLeft);
    }
    for (float y = 0; y <= frame.labelLimit * 1.0001; y += static_cast<float>(frame.labelStep)) {
        canvas.line({-50, y}, {50, y}, {grey});
        const QString text = frame.label(y);
        const double w = canvas.textSize(text, topLeft).width();
        canvas.text({-w - 52, y + 0.4 * h}, text, topLeft);
    }
    const Stroke frameStroke{black};
    canvas.line({-50, 0}, {50, 0}, frameStroke);
    canvas.line({-50, 0}, {-50, H}, frameStroke);
    canvas.line({-50, H}, {50, H}, frameStroke);
    canvas.line({50, 0}, {50, H}, frameStroke);

    const double yw = canvas.textSize(frame.yTitle, topLeft).width();
    // The box reaches one unit beyond the title on either side: the text starts at -45 and ends at
    // yw - 45.
    whiteBox(canvas, -46, frame.yTitleLow, yw - 44, frame.yTitleHigh);
    canvas.text({-45, H + 0.4 * h}, frame.yTitle, topLeft);
    const QString xTitle = Strings(31184);  // Outdoor temperature [°C]
    const double xw = canvas.textSize(xTitle, topLeft).width();
    // The title ends at the right edge, so that a longer title in another language is not cut off there.
    whiteBox(canvas, 45 - xw, frame.xTitleLow, 47, frame.xTitleHigh);
    canvas.text({46 - xw, frame.xTitleTop}, xTitle, topLeft);
    return canvas;
}

/// A curve at the winter level below the winter limit and at the summer level above the summer limit, with
/// its legend entry at (x, y).
void DrawMyText(const Canvas& canvas, const HotWater_Class& model, const QString& text, const QColor& colour,
                double x, double y, double winter, double summer, bool curve) {
    const QSizeF size = canvas.textSize(text, topLeft);
    const double wt = size.width(), ht = std::abs(size.height());
    const Stroke stroke{colour, 3};
    if (curve) {
        // Between the two limits the level changes linearly. With limits of 5 and 15 °C and levels
        // of 40 and 20, the line stands at 30 for 10 °C.
        canvas.line({-50, winter}, {model.WinterTemp, winter}, stroke);
        canvas.line({model.WinterTemp, winter}, {model.SommerTemp, summer}, stroke);
        canvas.line({model.SommerTemp, summer}, {50, summer}, stroke);
        whiteBox(canvas, x, y - ht / 2, x + wt, y + ht / 2);
    }
    // The dot shows the curve's colour to the left of the legend text, which is centred on the
    // same y.
    canvas.dot({x - 5, y}, canvas.mapping().unit().width(), {colour});
    canvas.text({x, y + ht / 2}, text, topLeft);
}

/// The losses of the four layers at class c, W/m².
std::array<float, 4> lossLayers(const HotWater_Class& model, const HotWaterSite& site, float floorArea,
                                int c) {
    // The accumulator's standing loss, all of it at once, and the circulation's loss outside the water, W.
    const float tank = model.UA * std::max(model.HotWatertemp - 20, 0.0f);
    // VVC_PowerToWater is a percentage: 100 W with 30 % going to the water leaves 70 W as loss.
    // Without circulation the layer is zero.
    const float circulation = model.VVC_Exist ? model.VVC_Power * (1 - model.VVC_PowerToWater / 100) : 0;
    // The order is fixed: Draw_Lossis matches its colours and names to these four by index. The
    // first loss takes the temperature of the class, the second the class number itself.
    return {GetLoss_1(model.HotWatertemp, classTemperature(c), model.HeatBalance_o, floorArea),
            GetLoss_2(model.HotWatertemp, c, model.HeatBalance_i, floorArea, site),
            GetLoss_3(1, 0, 0, tank, floorArea), GetLoss_4(circulation, floorArea)};
}

// Adds up the highest value of each layer, even where the layers peak in different classes, so the
// sum is at least as high as the stack at any class. Layers peaking at 3 and 2 W/m² in different
// classes give 5. An empty range of classes gives 0.
float lossTotal(const HotWater_Class& model, const HotWaterSite& site, float floorArea) {
    std::array<float, 4> highest{};
    for (int c = site.lowClass; c <= site.highClass; ++c) {
        const auto layers = lossLayers(model, site, floorArea, c);
        for (int i = 0; i < 4; ++i) highest[i] = std::max(highest[i], layers[i]);
    }
    return highest[1] + highest[0] + highest[2] + highest[3];
}

/// The plot height and the label code of the loss diagram.
std::pair<double, int> lossScale(double total) {
    // Each row holds the highest total it serves, the plot height and the label code. The first
    // row that fits wins, so the limits must rise: a total of 3 takes the row of 5.
    static constexpr std::array<std::tuple<double, double, int>, 9> rows{{{0.1, 0.1, -2},
                                                                          {0.2, 0.2, -2},
                                                                          {0.5, 0.5, -2},
                                                                          {1, 1, -1},
                                                                          {2, 2, -1},
                                                                          {5, 5, -1},
                                                                          {10, 10, 1},
                                                                          {20, 20, 1},
                                                                          {50, 50, 1}}};
    for (const auto& [limit, scale, code] : rows)
        if (total <= limit) return {scale, code};
    // Totals above 50 start from the next power of ten and shrink to a fifth or a half of it if
    // that still clears the total. 70 gives digits 2 and stays at 100; 150 gives digits 3 and goes
    // from 1000 to 200; 300 ends at 500.
    const int digits = 1 - static_cast<int>(std::trunc(-std::log10(total)));
    double scale = std::pow(10.0, digits);
    if (0.2 * scale > total) scale *= 0.2;
    if (0.5 * scale > total) scale *= 0.5;
    return {scale, digits};
}

}  // namespace

void Draw_WaterTemp(const Canvas& whole, const HotWater_Class& model) {
    const Frame frame{105,
                      -15,
                      100,
                      5,
                      10,
                      100,
                      [](double y) { return QString::number(y); },
                      Strings(31180),  // Water temperature [°C]
                      94,
                      105,
                      4,
                      15,
                      0};
    Frame withTitle = frame;
    // The title's position depends on the text height in diagram units, so it is measured with the
    // same extents that drawFrame will set up. If the top or bottom of the frame changes, these
    // numbers must change too.
    withTitle.xTitleTop = 10 + 0.4 * textHeight(whole.scaled({-60, 60, 105, -15}));
    const Canvas canvas = drawFrame(whole, withTitle, model);
    // Below 15, the upper edge of the box behind the x title, the line stops at 45 instead of
    // running to the frame at 50.
    const double hotEnd = model.HotWatertemp >= 15 ? 50 : 45;
    canvas.line({-50, model.HotWatertemp}, {hotEnd, model.HotWatertemp}, {red, 3});
    // The summer temperature decides here, as the cold water line is at its summer level when it
    // reaches the right edge.
    const double coldEnd = model.ColdWaterTempSummer >= 15 ? 50 : 45;
    const Stroke cold{blue, 3};
    canvas.line({-50, model.ColdWaterTempWinter}, {model.WinterTemp, model.ColdWaterTempWinter}, cold);
    canvas.line({model.WinterTemp, model.ColdWaterTempWinter}, {model.SommerTemp, model.ColdWaterTempSummer},
                cold);
    canvas.line({model.SommerTemp, model.ColdWaterTempSummer}, {coldEnd, model.ColdWaterTempSummer}, cold);
}

// The floor area is tested first, so the losses per m² are not worked out for an area of zero.
bool hasLosses(const HotWater_Class& model, const HotWaterSite& site, float floorArea) {
    return floorArea > 0 && lossTotal(model, site, floorArea) > 0;
}

void Draw_Lossis(const Canvas& whole, const HotWater_Class& model, const HotWaterSite& site,
                 float floorArea) {
    // A positive total also proves that the site has at least one class, which the curves below
    // rely on when they start from lowClass.
    if (!hasLosses(model, site, floorArea)) return;
    const auto [S, NS] = lossScale(lossTotal(model, site, floorArea));
    const double h = textHeight(whole.scaled({-60, 60, S + S / 10, -S / 10}));
    // All distances are fractions of the plot height S. For S = 5 the light lines lie 0.25 apart
    // and the labelled ones 0.5, and the x title's box spans 0.25 to 0.75.
    const Frame frame{S + S / 10,
                      -S / 10,
                      S,
                      S / 20,
                      S / 10,
                      1.05 * S,
                      [NS](double y) { return MyFormat(y, NS); },
                      Strings(31181),  // Losses [W/m²]
                      S - S / 20,
                      S + S / 20,
                      0.05 * S,
                      0.15 * S,
                      0.1 * S + 0.4 * h};
    const Canvas canvas = drawFrame(whole, frame, model);

    const std::array<QColor, 4> colours{red, black, blue, green};
    // Losses to unheated surroundings, to the heated zone, from the accumulator, from the circulation
    const std::array<QString, 4> names{Strings(31185), Strings(31186), Strings(31199), Strings(31198)};
    // Turns the layers into running sums, so that each curve lies on top of the one before and the
    // last shows the total: 1, 2, 0.5, 0.5 becomes 1, 3, 3.5, 4.
    const auto stacked = [&](int c) {
        auto layers = lossLayers(model, site, floorArea, c);
        for (int i = 1; i < 4; ++i) layers[i] += layers[i - 1];
        return layers;
    };
    // Half a percent of the plot height: a layer thinner than this counts as absent.
    const double t = S / 200;
    std::array<bool, 4> marked{};
    auto previous = stacked(site.lowClass);
    for (int c = site.lowClass + 1; c <= site.highClass; ++c) {
        const auto now = stacked(c);
        for (int k = 0; k < 4; ++k) {
            // A stretch is left out if its layer adds next to nothing at both ends, since it would
            // cover the curve beneath it. With S = 5 the layer must exceed 0.025 at one end at
            // least.
            const bool draw = k == 0 ? previous[0] > 0 || now[0] > 0
                                     : !(previous[k - 1] + t >= previous[k] && now[k - 1] + t >= now[k]);
            if (!draw) continue;
            canvas.line({(c - 1) / 2.0, previous[k]}, {c / 2.0, now[k]}, {colours[k], 3});
            marked[k] = true;
        }
        previous = now;
    }
    // The legend grows upwards in the order of the stack and ends at 0.9 S: with three curves
    // marked the entries stand at 0.7, 0.8 and 0.9 S.
    double y = (1 - 0.1 * static_cast<double>(std::ranges::count(marked, true))) * S;
    for (int k = 0; k < 4; ++k) {
        if (!marked[k]) continue;
        // Only the legend entry is wanted here, so the two levels of zero go unused.
        DrawMyText(canvas, model, names[k], colours[k], 30, y, 0, 0, false);
        y += 0.1 * S;
    }
}

void Draw_Distrub(const Canvas& whole, const HotWater_Class& model, const HotWaterDetail& detail,
                  const HotWaterSite& site) {
    struct Curve {
        // The number of the legend text.
        int text;  ///< 0 for none
        QColor colour;
        double height;
        // Indexes into the shares, where 0 means not divided: week is 1 for working days and 2 for
        // weekends, day is 1 for day and 2 for night.
        int week, day;
    };
    const bool W = model.PartWeekendTimeAuto, N = model.PartNightTimeAuto;
    // An automatic share needs no curves of its own. With only the weekend share automatic the
    // result is 2, and day and night remain as two curves. The same number selects the maximum for
    // the scale, so the two must agree.
    const int combination = W && N ? 1 : W ? 2 : N ? 3 : 4;
    // By day, by night, working days, weekends, and the four of day part and day type
    const std::vector<Curve> curves =
        combination == 1   ? std::vector<Curve>{{0, red, 0.9, 0, 0}}
        : combination == 2 ? std::vector<Curve>{{31187, red, 0.9, 0, 1}, {31188, blue, 0.8, 0, 2}}
        : combination == 3 ? std::vector<Curve>{{31189, red, 0.9, 1, 0}, {31190, green, 0.8, 2, 0}}
                           : std::vector<Curve>{{31191, red, 0.9, 1, 1},
                                                {31192, blue, 0.85, 1, 2},
                                                {31193, green, 0.8, 2, 1},
                                                {31194, yellow, 0.75, 2, 2}};
    const bool inPercent = model.Distrub_Sort == 0;
    const HotWaterShares& source = inPercent ? detail.GetDistrubFactorsShow : detail.DistrubPower;
    const double V =
        inPercent ? detail.MaxDistrubFactorsShow(combination) : detail.MaxDistrubPower(combination);
    double M = 10, step = 10;
    if (inPercent) {
        while (V > M) M += 10;
        // The height is a multiple of ten and at least 10: a highest share of 37 gives 40. Above
        // 200 the labels are spaced 20 apart, so that they don't crowd.
        step = M > 200 ? 20 : 10;
    } else {
        // Too little use to show leaves the canvas untouched, and keeps zero out of the logarithm
        // below.
        if (V < 0.001) return;
        // Gives the exponent of a power of ten above V: 30 gives D = 2, so 100, and 0.03 gives D =
        // 0, so 1.
        const int D = 1 - static_cast<int>(std::trunc(-std::log10(V)));
        M = std::pow(10.0, D);
        if (0.2 * M > V) M = 0.2 * std::pow(10.0, D);
        if (0.5 * M > V) M = 0.5 * std::pow(10.0, D);
        step = M / 10;
    }
    if (M < 0.01) return;
    const double h = textHeight(whole.scaled({-60, 60, 1.05 * M, -0.15 * M}));
    const Frame frame{1.05 * M,
                      -0.15 * M,
                      M,
                      step / 2,
                      step,
                      M,
                      [](double y) { return numberText(static_cast<float>(y)); },
                      Strings(inPercent ? 31182 : 31183),  // Share of the year's use [%], Use [kWh/m²]
                      0.94 * M,
                      1.05 * M,
                      0.04 * M,
                      0.15 * M,
                      0.1 * M + 0.4 * h};
    const Canvas canvas = drawFrame(whole, frame, model);

    // The hours of the classes behind the curves, the busiest class at three quarters of the height.
    float busiest = 0;
    for (int c = site.lowClass; c <= site.highClass; ++c)
        busiest = std::max(busiest, site.runHours(DayPart::WholeDay, c));
    // Guards the division when no class has any hours. Otherwise a class with 400 hours against
    // 800 in the busiest one stands at 0.375 M; only the shape counts, not the y axis.
    if (busiest > 0)
        for (int c = site.lowClass + 1; c <= site.highClass; ++c)
            canvas.line({(c - 1) / 2.0, site.runHours(DayPart::WholeDay, c - 1) / busiest * 0.75 * M},
                        {c / 2.0, site.runHours(DayPart::WholeDay, c) / busiest * 0.75 * M}, {lightGrey});
    // The first index of the source is the season, 1 for winter and 2 for summer. If nothing is
    // divided the text is empty and the entry is just its dot.
    for (const Curve& curve : curves)
        DrawMyText(canvas, model, curve.text ? Strings(curve.text) : QString(), curve.colour, 30,
                   curve.height * M, source(1, curve.week, curve.day), source(2, curve.week, curve.day),
                   true);
}

void Draw_Temp(const Canvas& whole, const HotWater_Class& model, const HotWaterSite& site) {
    const Canvas canvas = whole.scaled({-1000, 9700, 40, -30});
    // Crossed limits turn the whole diagram dark with white text as a warning; equal limits do
    // not.
    const bool wrongOrder = model.SommerTemp < model.WinterTemp;
    const QColor background = wrongOrder ? QColor(192, 64, 0) : white;
    const QColor ink = wrongOrder ? white : black;
    canvas.box(QRectF(QPointF(-1000, 40), QPointF(9700, -30)).normalized(), {background});
    TextStyle style = topLeft;
    style.colour = ink;
    const double th = std::abs(canvas.textSize("I", style).height());

    // The hours run from the coldest to the warmest, so the winter share counts from the left and
    // the summer share from the right. A winter share of 0.4 ends at hour 3504, a summer share of
    // 0.25 starts at 6570.
    const double summerX = (1 - model.SommerTempAndel) * 8760, winterX = model.WinterTempAndel * 8760;
    // The shaded corners mark the hours and temperatures beyond each limit. They come before the
    // grid, which would otherwise vanish beneath them.
    canvas.box(QRectF(QPointF(8760, 30), QPointF(summerX, model.SommerTemp)).normalized(), {lightRed});
    canvas.box(QRectF(QPointF(0, -20), QPointF(winterX, model.WinterTemp)).normalized(), {cyan});
    canvas.line({0, model.SommerTemp}, {8760, model.SommerTemp}, {red, 3});
    canvas.line({summerX, -22}, {summerX, 30}, {red, 3});
    canvas.line({0, model.WinterTemp}, {8760, model.WinterTemp}, {blue, 3});
    canvas.line({winterX, -22}, {winterX, 30}, {blue, 3});

    for (int t = -20; t <= 30; t += 5) canvas.line({0, double(t)}, {8760, double(t)}, {lightGrey});
    for (int t = -20; t <= 30; t += 10) {
        canvas.line({0, double(t)}, {8760, double(t)}, {grey});
        const QString text = QString::number(t);
        canvas.text({-500 - 0.3 * canvas.textSize(text, style).width(), t + th / 2}, text, style);
    }
    for (int hour = 0; hour <= 8500; hour += 500)
        canvas.line({double(hour), -20}, {double(hour), 30}, {lightGrey});
    for (int hour = 0; hour <= 8000; hour += 1000) {
        canvas.line({double(hour), -20}, {double(hour), 30}, {grey});
        const QString text = QString::number(hour);
        canvas.text({hour - canvas.textSize(text, style).width() / 2, 0.4 * th - 25}, text, style);
    }
    // The frame closes at 20 °C; the scale goes on to 30 °C on the left.
    const Stroke frame{black};
    canvas.line({0, -20}, {0, 30}, frame);
    canvas.line({8760, -20}, {8760, 20}, frame);
    canvas.line({0, -20}, {8760, -20}, frame);
    canvas.line({0, 20}, {8760, 20}, frame);

    canvas.text({-500, 35 + 0.4 * th}, Strings(31195), style);  // Outdoor temperature [°C]
    const QString hours = Strings(31196);                       // Duration [hours]
    const double width = canvas.textSize(hours, style).width();
    // Clears the grid behind the title, in the background colour so that it also fits the warning
    // colours.
    canvas.box(QRectF(QPointF(5500, 0.4 * th - 15), QPointF(5500 + width, -15 - 0.4 * th)).normalized(),
               {background});
    canvas.text({5500, 0.4 * th - 15}, hours, style);

    // A site without classes still gets the axes and limits, just no duration curve.
    if (site.highClass < site.lowClass) return;
    // One percent of the year's 8760 hours is 87.6, so 50 % lies at hour 4380.
    const auto x = [&](int c) { return site.cumulativePercent(c) * 87.6; };
    const Stroke curve{black, 3};
    // The curve is tied to the corners of the scale: it starts at -20 °C at hour 0 and closes at
    // 30 °C at hour 8760, whatever classes the site has.
    canvas.line({0, -20}, {x(site.lowClass), site.lowClass / 2.0}, curve);
    for (int c = site.lowClass + 1; c <= site.highClass; ++c)
        canvas.line({x(c - 1), (c - 1) / 2.0}, {x(c), c / 2.0}, curve);
    canvas.line({x(site.highClass), site.highClass / 2.0}, {8760, 30}, curve);
}
