#include "ui/climate/sun_data_table.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <cmath>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "engine/prepare/solar_gains.h"
#include "engine/prepare/solar_radiation.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/workspace.h"

namespace {

constexpr Direction compass[] = {Direction::South, Direction::East, Direction::West, Direction::North};
constexpr int compassTexts[] = {620, 618, 619, 617};  // South, East, West, North

/// Cut down to a whole number of `step`s, and shown as a single-precision number is: up to seven significant
/// digits.
QString floored(double value, double step) {
    return numberText(static_cast<float>(std::floor(value / step) * step));
}

/// The gain matrix's own names of the directions, in lower case: south, east, west, north.
constexpr int matrixTexts[] = {2992, 2991, 2990, 2989};

}  // namespace

SunDataTable::SunDataTable(const Workspace& workspace, QWidget* parent)
    // The window has no title of its own.
    : DraftDialog(QString(),
                  {.angle = workspace.project().building.Omgivning.ByggnadsVinkel,
                   .reflectance = workspace.project().building.Kv_MarkReflektion},
                  parent, Buttons::Ok),
      workspace_(workspace) {
    setCaptions(Strings(286));  // &OK
    const Building& b = workspace.project().building;
    QList<Form> side = form().columns({0, 0});
    Form inputs = side[0].group();
    // "Temp = 20 °C": the temperature that the table is for, beside the one typed
    inputs
        .number([this] { return Strings(1322) + numberText(tableTemperature()) + " °C"; },
                draft().temperature, {.decimals = 1})
        .named("temperature");
    inputs.number(Strings(2987), draft().angle, {.decimals = 1}).named("angle");  // Angle =
    inputs
        .number(Strings(2986), draft().reflectance, {.decimals = 2})  // Ground reflection =
        .named("reflectance");
    inputs.text(Strings(2984), test_).named("Inpc");  // A box that nothing reads

    Form areas = side[1].group();
    // Window area, facade area, window share of the facade and of the floor
    areas.headings({Strings(2994), Strings(2995), Strings(2997), Strings(2998)});
    areas.headings({QString("m²"), QString("m²"), QString("%"), QString("%")});
    float windows = 0;
    float walls = 0;
    for (Facade f : facades) {
        const float window = b.windows.Bv_Window(f).area;
        const float wall = b.walls.Bv_Wall(f).area;
        windows += window;
        walls += wall;
        // The shares as they are, not rounded
        areas.figures(
            Strings(compassTexts[static_cast<int>(f)]),
            {numberText(window), numberText(wall), wall > 0 ? numberText(100 * window / wall) : QString("–"),
             b.Bv_Totalyta > 0 ? numberText(100 * window / b.Bv_Totalyta) : QString("–")});
    }
    // The sums are of the shares alone.
    areas.figures(Strings(2573),  // SUMMA
                  {QString(), QString(), walls > 0 ? numberText(100 * windows / walls) : QString("–"),
                   b.Bv_Totalyta > 0 ? numberText(100 * windows / b.Bv_Totalyta) : QString("–")});
    areas.figure(Strings(2996), numberText(b.Bv_Totalyta), "m²");  // Heated floor area

    Form sun = side[0].group(Strings(2982));  // Mean radiation per day hour
    // The unit stands with the radiation, before the factors, which have none.
    sun.headings({Strings(615), Strings(614), QString(), Strings(3001), Strings(2983)});
    for (int k = 0; k < 4; ++k) {
        const Facade f = static_cast<Facade>(k);
        sun.figures(Strings(compassTexts[k]),
                    {[this, k] { return floored(radiation(compass[k], Radiation::Direct), 0.001); },
                     [this, k] { return floored(radiation(compass[k], Radiation::Diffuse), 0.001); },
                     QString("W/m²"), floored(b.windows.Bv_Window(f).solarFactor, 0.01),
                     numberText(workspace.project().solarLoad.Pv_SolLastFlyttning(solarSurfaceOf(f)))});
    }
    side[0].alignGroups();

    Form matrix = form().group(Strings(2993));  // The sun from each direction
    QList<LiveText> heads;
    for (int d = 0; d < 4; ++d)
        for (int kind : {615, 614}) heads << Strings(matrixTexts[d]) + '\n' + Strings(kind);
    heads << Strings(2985);
    matrix.headings(heads, Strings(1927));  // Facades
    for (Facade f : facades) {
        QList<LiveText> cells;
        for (Direction d : compass)
            for (Radiation kind : radiationKinds)
                cells << [this, f, d, kind] { return floored(gain(f, d, kind), 0.001); };
        cells << [this, f] {
            double sum = 0;
            for (Direction d : compass)
                for (Radiation kind : radiationKinds) sum += std::floor(gain(f, d, kind) / 0.001) * 0.001;
            return numberText(sum);  // up to fifteen significant digits
        };
        matrix.figures(Strings(matrixTexts[static_cast<int>(f)]), cells);
    }
    matrix.figure(
        {},
        [this] {
            double sum = 0;
            for (Facade f : facades)
                for (Direction d : compass)
                    for (Radiation kind : radiationKinds) sum += std::floor(gain(f, d, kind) / 0.001) * 0.001;
            return numberText(sum);  // up to fifteen significant digits
        },
        Strings(2988));
}

double SunDataTable::tableTemperature() const {
    const double t = draft().temperature;
    const double c = t >= -50 && t <= 50 ? std::floor(2 * t) : 0;
    return c / 2;
}

double SunDataTable::radiation(Direction direction, Radiation kind) const {
    const Run* run = workspace_.run();
    if (!run) return 0;
    const SolarRadiation sun{workspace_.project(), workspace_.climate(), run->statistics};
    const auto t = static_cast<float>(tableTemperature());
    const double direct = sun.SolarAtTemp(direction, Radiation::Direct, t);
    if (kind == Radiation::Direct) return direct;
    const double diffuse = sun.SolarAtTemp(direction, Radiation::Diffuse, t);
    return diffuse + (direct + diffuse) * draft().reflectance;
}

double SunDataTable::gain(Facade facade, Direction direction, Radiation kind) const {
    const Building& b = workspace_.project().building;
    if (b.Bv_Totalyta <= 0) return 0;
    const Window& w = b.windows.Bv_Window(facade);
    const double weight = WallDirections(static_cast<float>(draft().angle))(direction, facade);
    return radiation(direction, kind) * weight * w.solarFactor * w.area * w.glassShare / 100 / b.Bv_Totalyta;
}

namespace {

/// The sun above a house on the ground, with the horizon and two rays: a picture only.
void drawSunAboveHouse(const Canvas& whole) {
    const Canvas canvas = whole.scaled({0, 100, 60, 0});
    canvas.box({QPointF(0, 0), QPointF(100, 14)}, {QColor(150, 200, 120)});
    canvas.box({QPointF(58, 14), QPointF(84, 30)}, {QColor(230, 220, 200)}, {});
    canvas.ellipse({QPointF(14, 44), QPointF(26, 56)}, {QColor(255, 210, 0)}, {QColor(230, 160, 0)});
    canvas.line({0, 14}, {100, 14});
    canvas.line({24, 46}, {58, 30}, {QColor(230, 160, 0)});
    canvas.line({26, 48}, {84, 30}, {QColor(230, 160, 0)});
}

}  // namespace

SunHeight::SunHeight(QWidget* parent) : Dialog({}, parent) {
    // Both close it: it reads and computes nothing.
    buttonBox()->button(QDialogButtonBox::Ok)->setText(Strings(247));      // ok
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(246));  // avbryt
    form().add(boundDrawing(bindings(), drawSunAboveHouse, {160, 90}));
    form().number(Strings(3049), Lattitud_, {.decimals = 4}).named("Lattitud");
    form().number(Strings(496), Longiitud_, {.decimals = 4}).named("Longiitud");
    form().number(Strings(3047), Månad_, {.decimals = 0}).named("Månad");
    form().number(Strings(481), Dag_, {.decimals = 0}).named("Dag");
    form().number(Strings(3046), timma_, {.decimals = 0}).named("timma");
}
