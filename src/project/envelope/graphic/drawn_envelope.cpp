#include "project/envelope/graphic/drawn_envelope.h"

#include <algorithm>
#include <cmath>

#include "core/texts.h"
#include "project/envelope/graphic/envelope_transfer.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "project/envelope/graphic/plan/line_splitting.h"
#include "project/envelope/graphic/plan/outline.h"
#include "project/envelope/graphic/plan/storey_levels.h"
#include "project/envelope/graphic/surface_figures.h"

namespace {

/// The heat storage figure of an interior by its heaviness class; another class leaves the figure.
void setIndoorHeaviness(GraphResultClass& record, int heavyness) {
    switch (heavyness) {
        case 0: record.IndoorHeavy = 2'000'000; break;
        case 1: record.IndoorHeavy = 500'000; break;
        case 2: record.IndoorHeavy = 100'000; break;
        default: break;
    }
}

/// The surface description of a line's wall, or none where the body's sides refer to each other in a ring;
/// `ring` then tells of it with the body's number.
const FasadeData* wallSurface(const QH5ArchFile& model, const Plan& plan, int line, const QString& ring) {
    const int body = plan.bodyOfLine(line);
    const CubeClass& cube = plan.cube(body);
    const std::optional<int> surface =
        facadeSurface(cube, plan.Fasade(plan.Streck(line).Owner).FasadDataPointer);
    if (!surface) {
        tell(plan, ring.arg(body));
        return nullptr;
    }
    return &surfaceOf(model, *surface);
}

/// Walls of a band's outline, and their means per wall area.
void CalcSurrounding(const QH5ArchFile& model, const Plan& plan, const std::vector<Polynomclass>& polygons,
                     float height, GraphResultClass& level) {
    float W = 0, H = 0, U = 0, K1 = 0, K2 = 0;
    for (const Polynomclass& polygon : polygons) {
        float w = 0, h = 0, u = 0, k1 = 0, k2 = 0;
        bool whole = true;
        for (const int line : polygon.Streck) {
            // The outline's own words for the ring, as the plan's other messages have them.
            const FasadeData* surface =
                wallSurface(model, plan, line, "There is a circel ref in Buildingpart %1");
            if (!surface) {
                whole = false;
                break;
            }
            const float area = plan.Streck(line).Length * height;
            w += area;
            h += AverageHeavyness(model, *surface, area) * area;
            u += AverageUValue(model, *surface, area) * area;
            k1 += AverageLeakage(model, *surface, area, false) * area;
            k2 += AverageLeakage(model, *surface, area, true) * area;
        }
        if (!whole) continue;
        W += w, H += h, U += u, K1 += k1, K2 += k2;
    }
    level.WallArea = W;
    if (W > 0.05F) {
        level.WallLeakage1 = K1 / W;
        level.WallLeakage2 = K2 / W;
        level.WallHeavy = H / W;
        level.WallUval = U / W;
        level.WallUvalF = 0;
        level.WallUvalW = 0;
    }
}

/// Windows of the walls seen from one direction of the plan, into that side of the band's record.
void CalcFasadeFace(const QH5ArchFile& model, Plan& plan, const StoreyBands& bands, int direction, int band,
                    GraphResultClass& level) {
    const std::vector<float> exposed = CalcProjcting(plan, bands, direction, band);
    XX_WallSimple_Class& side = level.Fasade(NormToQH5(direction));
    float G = 0, A = 0, U = 0, S = 0, shade = 0, curtains = 0, glass = 0;
    Array<float, ShadeParameters> protection{};
    for (int line = 1; line <= plan.StreckNr; ++line) {
        // A ring of side references stops the direction at its first line, exposed or not.
        const FasadeData* surface = wallSurface(model, plan, line, Strings(4097));
        if (!surface) {
            side.SolarArea = 0;
            return;
        }
        const float a = bands.height(band) * exposed[static_cast<std::size_t>(line - 1)];
        if (!(a > 0)) continue;
        const std::optional<Glazing> glazing = glazingOf(model, *surface, a, true);
        if (!glazing) continue;
        G += glazing->glassArea;
        const float w = glazing->GW_Area / Vinkelfak(plan.Streck(line), direction).value();
        A += w;
        U += w * glazing->G_WUval;
        S += w * glazing->G_SolarFactor;
        shade += w * glazing->G_Shades;
        curtains += w * glazing->G_IndCur;
        glass += w * glazing->G_GlasPart;
        for (auto k : ShadeParameters{}) protection(k) += w * glazing->G_ShadesProp(k);
    }
    if (A > 0) {
        for (float* mean : {&U, &S, &shade, &curtains, &glass}) *mean /= A;
        for (float& value : protection) value /= A;
    }
    side.SolarArea = G;
    side.WindowArea = A;
    side.WindowUval = U;
    side.WindowShade = shade;
    side.WindowIndCur = curtains;
    side.WindowShadeProp = protection;
    side.WindowProp = glass;
    side.WindowSolarfactor = S;
}

}  // namespace

void SetForQH5_Hor(const QH5ArchFile& model, GraphResultClass& record, const CubeClass& body, float baseArea,
                   float bandHeight) {
    const FasadeData& base = surfaceOf(model, body.FasadDataRef(5));
    record.BaseArea = base.FormFactor * baseArea;
    record.BaseUval = AverageUValue(model, base, record.BaseArea);
    record.BaseTemp = base.Temp;
    record.FloorArea = baseArea;
    // A body without height has no storeys to share out.
    record.NrFloor = body.Height != 0 ? static_cast<float>(body.NrFloor) * bandHeight / body.Height : 0;
    record.UserArea = record.NrFloor * baseArea;
    record.Volume = baseArea * bandHeight;
    setIndoorHeaviness(record, body.heavyness);
}

void SetForQH5_Ver(GraphResultClass& record, int /*body*/, float wallArea, float wallUval, float wallHeavy) {
    record.WallArea = wallArea;
    record.WallUval = wallUval;
    record.WallHeavy = wallHeavy;
}

float GetArea(const QH5ArchFile& model, float minX, float minY, float maxX, float maxY) {
    constexpr float step = 0.1F;
    if (maxX < minX + step) return 0;
    Plan plan;
    Set_all_point_and_lines(plan, model.Cube);
    const int bodies = static_cast<int>(plan.cubes.size());
    std::vector<float> highest(static_cast<std::size_t>(bodies)), lowest(static_cast<std::size_t>(bodies));
    // Each raster point is reckoned from the corner, not stepped on from the point before, so that the points
    // on a body's edges fall on them and count.
    const auto along = [](float from, float to) {
        return static_cast<int>(std::floor((to - from) / step + 1e-3F));
    };
    int points = 0;
    for (int i = 0; i <= along(minX, maxX); ++i) {
        const float x = minX + static_cast<float>(i) * step;
        bool covered = false;
        for (int j = 1; j <= bodies && !covered; ++j) covered = LightXInSide(plan.body(j), x) > 0;
        if (!covered) continue;
        for (int j = 1; j <= bodies; ++j) {
            highest[static_cast<std::size_t>(j - 1)] = MaxY_forMyX(plan.cube(j), plan.body(j), x);
            lowest[static_cast<std::size_t>(j - 1)] = MinY_forMyX(plan.cube(j), plan.body(j), x);
        }
        for (int k = 0; k <= along(minY, maxY); ++k) {
            const float y = minY + static_cast<float>(k) * step;
            for (int j = 0; j < bodies; ++j)
                if (lowest[static_cast<std::size_t>(j)] <= y && y <= highest[static_cast<std::size_t>(j)]) {
                    ++points;
                    break;
                }
        }
    }
    return static_cast<float>(points) * step * step;
}

std::optional<DrawnEnvelope> calculateDrawnEnvelope(const QH5ArchFile& model, Messages* messages,
                                                    const MeasuringProgress& progress) {
    if (model.Cube.empty()) return std::nullopt;
    const auto reached = [&progress](double share) {
        if (progress) progress(share);
    };
    // The storey levels say when a body has no height, or stands upside down; nothing else reads them. They
    // are made with the plan, which is worked out from the bodies only when it is needed, here: so they speak
    // at each calculation rather than when the drawing is read or made.
    LevelClass levels;
    SetAll(levels, model.Cube, messages);
    Plan plan;
    plan.messages = messages;
    Set_all_point_and_lines(plan, model.Cube);
    SplitAllLines(plan);
    const StoreyBands bands = CalcHeights(plan.cubes);

    DrawnEnvelope drawn;
    // The extent starts from the first line, so that a body however far out on the lot is measured by its
    // own lines; a fixed start of ±10 000 m would stretch the extent of one beyond it.
    float minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    for (int i = 1; i <= plan.StreckNr; ++i) {
        const LineClass& line = plan.Streck(i);
        const bool first = i == 1;
        minX = first ? line.Xmin : std::min(minX, line.Xmin);
        minY = first ? line.Ymin : std::min(minY, line.Ymin);
        maxX = first ? line.Xmax : std::max(maxX, line.Xmax);
        maxY = first ? line.Ymax : std::max(maxY, line.Ymax);
    }
    drawn.PlanExtentX = maxX - minX;
    drawn.PlanExtentY = maxY - minY;

    GraphResultClass& results = drawn.Results;
    results.Clear();
    for (int band = 1; band <= bands.count(); ++band) {
        reached(0.7 * band / bands.count());
        GraphResultClass level;
        level.Clear();
        const float height = bands.height(band);
        const BandFigures figures = bandFigures(plan, bands, band);
        std::vector<int> present;
        for (int n = 1; n <= plan.cubeNr(); ++n)
            if (bands.inBand(n, band)) present.push_back(n);
        if (present.size() == 1) {
            SetForQH5_Hor(model, level, plan.cube(present[0]),
                          static_cast<float>(figures.slice[static_cast<std::size_t>(present[0] - 1)]),
                          height);
        } else if (present.size() > 1) {
            for (const int n : present) {
                GraphResultClass part;
                part.Clear();
                SetForQH5_Hor(model, part, plan.cube(n),
                              static_cast<float>(figures.slice[static_cast<std::size_t>(n - 1)]), height);
                level.AddResult(part);
            }
            level.CalcAverageMe_Hor();
        }
        CalcSurrounding(model, plan, figures.polygons, height, level);
        for (int direction = 1; direction <= 4; ++direction)
            CalcFasadeFace(model, plan, bands, direction, band, level);
        results.AddResult(level);
        drawn.LevelResult.push_back(level);
    }

    reached(0.8);
    results.ZeroBase();
    const std::vector<double> bases = CalcAreaBase(plan, bands);
    for (int n = 1; n <= plan.cubeNr(); ++n)
        AddBaseData(model, surfaceOf(model, plan.cube(n).FasadDataRef(5)), results,
                    static_cast<float>(bases[static_cast<std::size_t>(n - 1)]));
    reached(0.9);
    results.ZeroRoof();
    const std::vector<double> roofs = CalcAreaRoof(plan);
    for (int n = 1; n <= plan.cubeNr(); ++n)
        AddRoofData(model, surfaceOf(model, plan.cube(n).FasadDataRef(0)), results,
                    static_cast<float>(roofs[static_cast<std::size_t>(n - 1)]));
    reached(1);
    results.CalcAverageMe();

    if (drawn.LevelResult.empty()) return drawn;
    const GraphResultClass& lowest = drawn.LevelResult.front();
    if (drawn.LevelResult.size() == 1) {
        results.NrFloor = lowest.NrFloor;
        results.FloorArea = lowest.FloorArea;
        results.CalcArea = results.CalcArea * lowest.FloorArea;
        results.Volume = lowest.Volume;
    } else {
        results.UserArea = 0;
        results.Volume = 0;
        for (auto level = drawn.LevelResult.rbegin(); level != drawn.LevelResult.rend(); ++level) {
            results.UserArea += level->UserArea;
            results.Volume += level->Volume;
        }
        results.FloorArea = lowest.FloorArea;
        results.NrFloor = results.FloorArea != 0 ? results.UserArea / results.FloorArea : 0;
    }
    results.IndoorHeavy = 500'000;
    return drawn;
}

std::optional<GraphResultClass> drawnEnvelopeRecord(const QH5ArchFile& model, Messages* messages,
                                                    const MeasuringProgress& progress) {
    std::optional<DrawnEnvelope> drawn = calculateDrawnEnvelope(model, messages, progress);
    if (!drawn) return std::nullopt;
    GraphResultClass record = drawn->Results;
    SplitFasade(record, facadeShares(drawn->PlanExtentX, drawn->PlanExtentY), drawn->Results);
    return record;
}
