/*
 * Edits the curves that give solar radiation from the outdoor temperature, for the reflection kind
 * of the project's windows. Grids and diagram work on a draft copied from the workspace's climate.
 * OK puts the draft into that climate through store(), while saving to a file goes through
 * adopt(), which makes an own climate and commits it to the project. Restoring the defaults writes
 * to the workspace at once and then reads the draft back; zeroing touches the draft alone.
 */
#include "ui/climate/radiation_curve_editor.h"

#include <QFileDialog>

#include "climate/climate.h"
#include "climate/climate_file.h"
#include "climate/climate_folders.h"
#include "climate/own_climates.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/workspace.h"

namespace {

/// The columns of the grids and the diagram's choice, in the order horizontal, south, east, west, north.
constexpr Direction columns[5] = {Direction::Horizontal, Direction::South, Direction::East, Direction::West,
                                  Direction::North};
// Runs parallel to `columns`: both are read with the same index, so a change of order must be made
// in both.
constexpr int columnTexts[5] = {621, 620, 618, 619, 617};

// One built-in curve as a flat row; restoreDefaults passes the numbers on in this order.
struct DefaultCurve {
    Direction direction;
    Radiation kind;
    float lowBreak, lowLevel, highBreak, highLevel, a0, a1, a2, a3, a4;
};

// Four facades for each of the two kinds; the horizontal direction has no entry, so restoring
// leaves its stored curve alone. The first row gives 943 at 0 °C and 943 - 226 + 298 - 127 + 100 =
// 988 at 10 °C.
constexpr DefaultCurve defaultCurves[] = {
    {Direction::South, Radiation::Direct, -13, 2308, 24, 3684, 943, -22.6f, 2.98f, -0.127f, 0.01f},
    {Direction::East, Radiation::Direct, -5, 389, 24, 4047, 171, 24, 7.93f, -0.942f, 0.0354f},
    {Direction::West, Radiation::Direct, -4, 380, 24, 3880, 202.5f, 10, 9.85f, -0.8289f, 0.0278f},
    {Direction::North, Radiation::Direct, 5, 1, 24, 1172, 529.8f, -236, 36.12f, -2.17f, 0.0465f},
    {Direction::South, Radiation::Diffuse, -11, 745, 24, 1306, 514, -2.7f, 3.53f, 0.0893f, -0.0073f},
    {Direction::East, Radiation::Diffuse, 1, 309, 24, 1331, 331, -33.7f, 12.04f, -0.51f, 0.0058f},
    {Direction::West, Radiation::Diffuse, 1, 327, 24, 1352, 351, -35.4f, 12.18f, -0.4816f, 0.0045f},
    {Direction::North, Radiation::Diffuse, 0, 220, 24, 963, 224, -14.9f, 7.5f, -0.29f, 0.0024f},
};

/// The field of a curve that grid row `row` shows: the coefficients, then the levels and breaks.
float& fieldOf(SolarCurve& curve, int row) {
    // Returns a reference, so a grid cell writes straight into the curve. Rows 0 to 4 reach the
    // default branch as the index of a coefficient; a row above 8 would land there too, so callers
    // must stay within 0 to 8.
    switch (row) {
        case 5: return curve.highLevel;
        case 6: return curve.highBreak;
        case 7: return curve.lowLevel;
        case 8: return curve.lowBreak;
        default: return curve.coefficients(row);
    }
}

// The captions follow the rows of fieldOf: five coefficients, then high level, high break, low
// level and low break.
constexpr int rowTexts[9] = {654, 27749, 27750, 27751, 27752, 650, 649, 648, 647};

// Sums a0 + a1·t up to a4·t⁴. std::pow(0, 0) is 1, so the value at 0 °C is a0. The sum is formed
// in double and rounded to float at the end.
double polynomial(const SolarCurve& curve, double t) {
    double sum = 0;
    for (int k = 0; k <= 4; ++k) sum += curve.coefficients(k) * std::pow(t, k);
    return static_cast<float>(sum);
}

}  // namespace

RadiationCurveEditor::RadiationCurveEditor(Workspace& workspace, QWidget* parent)
    // It has no Cancel: leaving it otherwise than by OK drops what was typed.
    : DraftDialog(Strings(610), {}, parent, Buttons::Ok),
      workspace_(workspace),
      reflection_(workspace.project().building.windows.Kl_ReflectionKind) {
    setCaptions(Strings(286));  // &OK
    // The draft holds the curves of a single reflection kind, the one read from the project when
    // the editor opens.
    draft() = keptCurves();
    QList<Form> side = form().columns({0, 1});
    for (Radiation kind : {Radiation::Diffuse, Radiation::Direct}) {
        Form grid = side[0].group(Strings(kind == Radiation::Diffuse ? 614 : 615));
        QList<LiveText> heads;
        for (int text : columnTexts) heads << Strings(text);
        grid.headings(heads);
        for (int row = 0; row < 9; ++row) {
            QList<Bound<double>> cells;
            // The cell looks its field up in the draft at each use and keeps no reference, so it
            // follows when restoreDefaults replaces the whole draft. Kind, direction and row are
            // captured by value because the loops move on.
            for (Direction d : columns)
                cells << Bound<double>(
                    [this, kind, d, row]() -> float& { return fieldOf(draft()(kind, d), row); });
            grid.numbers(Strings(rowTexts[row]), cells, {.decimals = 6})
                .named(QString("%1%2").arg(kind == Radiation::Diffuse ? "vd" : "vb").arg(row));
        }
    }
    Form picture = side[1];
    picture.add(boundDrawing(bindings(), [this](const Canvas& c) { draw(c); }, {420, 300}), 1);
    Options directionOptions;
    // The option's value is the index into `columns`, which is how draw() turns the choice back
    // into a direction.
    for (int k = 0; k < 5; ++k) directionOptions << Option(k, Strings(columnTexts[k]));
    picture.radios({}, direction_, directionOptions, Qt::Horizontal).named("direction");
    picture
        .group(Strings(613))  // Kind of radiation
        .radios({}, kind_, {{0, Strings(614)}, {1, Strings(615)}, {2, Strings(616)}}, Qt::Horizontal)
        .named("kind");
    // No file format exists for the curves alone: import and export stand without an action.
    QPushButton* import = bindings().button(Strings(645), [] {});
    QPushButton* exportCurves = bindings().button(Strings(644), [] {});
    import->setObjectName("Import");
    exportCurves->setObjectName("Export");
    picture.line({bindings().button(Strings(646), [this] { zeroAll(); }),  // Zero
                  import, exportCurves,
                  bindings().button(Strings(643), [this] { restoreDefaults(); })});  // Restore
    picture.button(Strings(612), [this] {  // Store the changes in a file
        const QString path = QFileDialog::getSaveFileName(this);
        // A cancelled file dialog gives an empty path, and the editor stays open with its draft.
        if (!path.isEmpty()) saveTo(path);
    });
    // OK stores the curves without a file of their own and without a calculation.
    connect(this, &QDialog::accepted, this, [this] {
        // saveTo also ends in accept() and so arrives here; the flag keeps store() from running
        // after the climate has been adopted.
        if (!adopted_) store();
    });
}

void RadiationCurveEditor::saveTo(const QString& path) {
    // The next file dialog that starts among the projects starts where this file went.
    workspace_.settings().folders(FileKind::Project).SetDir(path);
    // The order counts: the climate is adopted and the flag set before accept() sends its signal.
    adopt(path);
    adopted_ = true;
    accept();
}

void RadiationCurveEditor::restoreDefaults() {
    // The built-in curves go over the curves as they are stored, not over what was typed: the boxes show the
    // stored horizontal curves again. They stay however the window is closed.
    SolarCurves curves = workspace_.climate().Kv_SolarCurve;
    // Replaces the entries of the current reflection kind; `curves` began as a full copy, so the
    // other kinds keep theirs.
    for (const DefaultCurve& d : defaultCurves)
        curves(reflection_, d.kind, d.direction) = {
            d.lowBreak, d.lowLevel, d.highBreak, d.highLevel, {d.a0, d.a1, d.a2, d.a3, d.a4}};
    workspace_.setSolarCurves(curves);
    // Reads back from the workspace, so it must follow setSolarCurves or the grids would show the
    // earlier curves.
    draft() = keptCurves();
}

void RadiationCurveEditor::store() {
    // Starts from the complete stored set, because the draft knows one reflection kind and the
    // curves of the others must survive.
    SolarCurves curves = workspace_.climate().Kv_SolarCurve;
    for (Radiation kind : radiationKinds)
        for (Direction d : directions) curves(reflection_, kind, d) = draft()(kind, d);
    workspace_.setSolarCurves(curves);
}

CurveSet RadiationCurveEditor::keptCurves() const {
    CurveSet curves;
    for (Radiation kind : radiationKinds)
        for (Direction d : directions)
            curves(kind, d) = workspace_.climate().Kv_SolarCurve(reflection_, kind, d);
    return curves;
}

// The stored curves remain as they are until OK or saving to a file.
void RadiationCurveEditor::zeroAll() {
    for (Radiation kind : radiationKinds)
        for (Direction d : directions) draft()(kind, d) = {};
}

// Choice 0 is diffuse, 1 direct, and the remaining one their sum. The polynomial is evaluated at
// any t; keeping within the breaks is up to draw().
double RadiationCurveEditor::shownValue(Direction d, double t) const {
    const SolarCurve& diffuse = draft()(Radiation::Diffuse, d);
    const SolarCurve& direct = draft()(Radiation::Direct, d);
    if (kind_ == 0) return polynomial(diffuse, t);
    if (kind_ == 1) return polynomial(direct, t);
    return polynomial(diffuse, t) + polynomial(direct, t);
}

void RadiationCurveEditor::draw(const Canvas& whole) const {
    // x is the outdoor temperature + 50 °C, y the radiation in the unit of the climate file. The blue stops
    // at +50 °C; the strip beyond it stays as it was.
    const Canvas canvas = whole.scaled({0, 105, 10500, 0}).clipped();
    const Direction d = columns[direction_];
    // The sum is drawn between the breaks of the diffuse curve: with the built-in south curves
    // from -11 to 24 °C, although the direct one starts at -13.
    const SolarCurve& breaks = draft()(kind_ == 1 ? Radiation::Direct : Radiation::Diffuse, d);
    // Takes the level as a pointer to a member, so one rule serves both ends. For the sum the two
    // levels are added: the built-in south curves give 745 + 2308 = 3053 at the low end.
    const auto level = [&](float SolarCurve::*field) {
        const double diffuse = draft()(Radiation::Diffuse, d).*field;
        const double direct = draft()(Radiation::Direct, d).*field;
        return kind_ == 0 ? diffuse : kind_ == 1 ? direct : diffuse + direct;
    };
    canvas.box(QRectF(QPointF(0, 10500), QPointF(100, 0)), {QColor(0, 0, 255)});
    // The classes of the calculated run are laid in white over the blue; without a run the field
    // stays blue.
    if (const Run* run = workspace_.run()) {
        const ClassRange range = run->statistics.wideClasses();
        canvas.box(QRectF(QPointF(classTemperature(range.low) + 50, 10500),
                          QPointF(classTemperature(range.high) + 50, 0)),
                   {Qt::white});
    }
    canvas.line({0, 0}, {100, 0});
    canvas.line({breaks.lowBreak + 50.0, 0}, {breaks.lowBreak + 50.0, 10000});
    // Below the low break the radiation is constant, drawn as a flat line from the left edge. The
    // high level continues in the same way to the right of the high break.
    canvas.line({0, level(&SolarCurve::lowLevel)}, {breaks.lowBreak + 50.0, level(&SolarCurve::lowLevel)});
    // Dashes a quarter of a degree long every half degree: breaks at -11 and 24 give 71 of them. A
    // low break above the high one gives none.
    for (double t = breaks.lowBreak; t <= breaks.highBreak; t += 0.5) {
        const double p = shownValue(d, t);
        canvas.line({t + 50, p}, {t + 50.25, p});
    }
    canvas.line({breaks.highBreak + 50.0, 0}, {breaks.highBreak + 50.0, 10000});
    canvas.line({breaks.highBreak + 50.0, level(&SolarCurve::highLevel)},
                {100, level(&SolarCurve::highLevel)});
}

// Builds a changed copy of the climate and saves it as an own climate, which becomes the site's
// climate in a copy of the project. The workspace gets the result through commit() at the end.
void RadiationCurveEditor::adopt(const QString& bodyFile) {
    ClimateClass climate = workspace_.climate();
    for (Radiation kind : radiationKinds)
        for (Direction d : directions) climate.Kv_SolarCurve(reflection_, kind, d) = draft()(kind, d);
    // Without a path no table file is written, but the climate is still adopted.
    if (!bodyFile.isEmpty()) SaveClimateTables(bodyFile, climate, reflection_);
    // A climate that already has a record passes on its base and month table, so repeated edits
    // keep pointing at the same base. Otherwise the project's present site climate becomes the
    // base and the month table starts empty.
    const auto own = ownClimateRecord(climate);
    const OwnClimateRecord record{.Kl_OwnClimateMode = 2,
                                  .shift = climate.temperatureShift(),
                                  .base = own ? own->base : workspace_.project().site.climate,
                                  .Kv_MonthTable = own ? own->Kv_MonthTable : MonthInputs{}};
    climate.Name = Strings(27754).arg(workspace_.climate().Name);  // %1, own solar curves
    foldRadiationCorrection(climate);
    Project project = workspace_.project();
    project.site.climate = saveOwnClimate(climate, record, climateFolders(workspace_.settings().folders));
    workspace_.commit(project, Strings(27755));  // Editsun
}
