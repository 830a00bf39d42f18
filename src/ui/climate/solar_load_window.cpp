#include "ui/climate/solar_load_window.h"

#include <cmath>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "engine/prepare/solar_radiation.h"
#include "project/envelope/storage_class.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/workspace.h"

namespace {

constexpr int olderShares[4][5] = {
    {83, 57, 81, 72, 80}, {75, 68, 60, 65, 73}, {68, 64, 55, 60, 67}, {66, 60, 56, 59, 65}};

Direction directionOf(SolarSurface surface) {
    switch (surface) {
        case SolarSurface::South: return Direction::South;
        case SolarSurface::East: return Direction::East;
        case SolarSurface::West: return Direction::West;
        case SolarSurface::North: return Direction::North;
        default: return Direction::Horizontal;
    }
}

/// Solar window area of each surface, m².
Array<float, SolarSurfaces> windowShares(const Building& building) {
    Array<float, SolarSurfaces> shares;
    for (Facade f : facades) {
        const Window& w = building.windows.Bv_Window(f);
        shares(solarSurfaceOf(f)) = w.solarFactor * w.area * w.glassShare / 100;
    }
    const Window& roof = building.Bv_Roof.windows;
    shares(SolarSurface::Horizontal) = roof.glassShare * roof.area * roof.solarFactor / 100;
    for (SolarSurface s : {SolarSurface::South, SolarSurface::East, SolarSurface::West, SolarSurface::North,
                           SolarSurface::Horizontal})
        shares(SolarSurface::Unused) += shares(s);
    return shares;
}

}  // namespace

int SolarLoadWindow::olderDayShare(StorageClass storage, SolarSurface surface) {
    const int column = surface == SolarSurface::Unused ? 4 : static_cast<int>(surface) - 1;
    return olderShares[static_cast<int>(storage)][column];
}

SolarLoadWindow::SolarLoadWindow(const Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(27650), workspace.project().solarLoad, parent), workspace_(workspace) {
    const Building& building = workspace.project().building;
    storage_ = static_cast<int>(StorageClassOfBuilding(building.Lv_MaxStoreEffekt));
    form().note(Strings(27651));  // What the table holds
    QList<Form> side = form().columns({0, 1});

    const Array<float, SolarSurfaces> shares = windowShares(building);
    Form choice = side[0].group(Strings(27652));  // Facade direction
    const Options surfaces{{SolarSurface::South, Strings(620)},
                           {SolarSurface::East, Strings(618)},
                           {SolarSurface::West, Strings(619)},
                           {SolarSurface::North, Strings(617)},
                           {SolarSurface::Horizontal, Strings(27653)}};
    choice.radios({}, surface_, surfaces).named("direction");
    for (const Option& option : surfaces)  // Share of the sun = %
        choice.figure(option.caption,
                      Strings(27654).arg(formatNumber(100 * shares(static_cast<SolarSurface>(option.code)) /
                                                          (shares(SolarSurface::Unused) + 0.00001),
                                                      u"0") +
                                         " %"));   // with a blank, as the other shares
    Form storage = side[0].group(Strings(27655));  // Storage
    storage
        .radios({}, storage_,
                {{StorageClass::None, Strings(27656)},
                 {StorageClass::Light, Strings(27657)},
                 {StorageClass::Normal, Strings(27658)},
                 {StorageClass::Heavy, Strings(27659)}})
        .named("storage");
    storage.note([this] {  // Recommended for this building
        const int texts[] = {27656, 27657, 27658, 27659};
        return Strings(27660).arg(Strings(texts[static_cast<int>(recommended())]));
    });
    storage.note([this] {  // Older reckoning
        return Strings(27661).arg(
            olderDayShare(static_cast<StorageClass>(storage_), static_cast<SolarSurface>(surface_)));
    });
    storage
        .number(Strings(27662),
                [this]() -> float& {
                    return draft().Kv_SolarStorageFactor(static_cast<StorageClass>(storage_),
                                                         static_cast<SolarSurface>(surface_));
                },
                {.decimals = 3, .min = 0, .max = 1})
        .named("storageFactor")
        .help(Strings(27663));
    storage.button(Strings(27664), [this] { sameInAllDirections(); });  // The same in all directions
    side[0].line({bindings().button(Strings(27665), [this] { resetToBuiltIn(); }),
                  bindings().button(Strings(27666), [this] { loadOld(); })});
    side[0].alignGroups();

    Form grid = side[1].group(Strings(27667));  // Day share, %
    grid.headings({Strings(27668), Strings(27669), Strings(27670), Strings(27671)}, Strings(27743));
    const float latitude = workspace.climate().Latitude;
    const int siteRow = static_cast<int>(std::lround(latitude * 3360 / 90 / 360));
    for (int row : LatitudeColumns{}) {
        QList<Bound<double>> cells;
        for (Season season : seasons)
            for (Radiation kind : radiationKinds)
                cells << Bound<double>([this, kind, season, row]() -> std::int16_t& {
                    return draft().Pv_SolLastFlyttningFacLat(kind, static_cast<SolarSurface>(surface_),
                                                             season, static_cast<StorageClass>(storage_),
                                                             row);
                });
        grid.numbers((row == siteRow ? "→ " : "") + formatNumber(10 * row, u"00") + "°", cells,
                     {.decimals = 0, .min = -32768, .max = 32767})
            .named(QString("latitude%1").arg(row));
    }
    const auto sum = [this](int which) -> LiveText {
        return [this, which] {
            const auto sums = seasonSums();
            return sums ? formatNumber((*sums)[which], u"0.0") : QString("–");
        };
    };
    grid.figures(Strings(27672), {sum(0), sum(1), sum(2), sum(3)}, "kWh").named("sun");  // Sun
}

StorageClass SolarLoadWindow::recommended() const {
    const Building& building = workspace_.project().building;
    const float curtains = surface_ == static_cast<int>(SolarSurface::Horizontal)
                               ? building.Bv_Roof.windowCurtains
                               : building.windows.Lv_InternalShade;
    return curtains > 0.5f ? StorageClass::None : StorageClassOfBuilding(building.Lv_MaxStoreEffekt);
}

std::optional<std::array<double, 4>> SolarLoadWindow::seasonSums() const {
    const Run* run = workspace_.run();
    if (!run) return std::nullopt;
    const ClassStatistics& s = run->statistics;
    const SolarRadiation sun{workspace_.project(), workspace_.climate(), s};
    const Direction direction = directionOf(static_cast<SolarSurface>(surface_));
    double year = 0;
    for (int c : tempClasses) year += s.Kv_ClassHours(DayPart::Day, c) + s.Kv_ClassHours(DayPart::Night, c);
    if (year <= 0) return std::nullopt;
    std::array<double, 4> sums{};
    for (int end : {0, 1}) {
        double running = 0;
        for (int c = end == 0 ? 100 : -100; tempClasses.contains(c); c += end == 0 ? -1 : 1) {
            for (Radiation kind : radiationKinds)
                for (DayPart part : dayParts)
                    sums[2 * end + static_cast<int>(kind) - 1] +=
                        sun.SolarAtTemp(direction, kind, s.Kv_ClassTemp(part, c)) * s.Kv_ClassHours(part, c);
            running += s.Kv_ClassHours(DayPart::Day, c) + s.Kv_ClassHours(DayPart::Night, c);
            if (running / year > 0.2) break;
        }
    }
    for (double& value : sums) value /= 1000;
    return sums;
}

void SolarLoadWindow::loadOld() {
    for (Radiation kind : radiationKinds)
        for (SolarSurface surface : SolarSurfaces{})
            for (Season season : seasons)
                for (StorageClass storage : StorageClasses{})
                    for (int row : LatitudeColumns{})
                        draft().Pv_SolLastFlyttningFacLat(kind, surface, season, storage, row) =
                            static_cast<std::int16_t>(olderDayShare(storage, surface));
}

void SolarLoadWindow::resetToBuiltIn() { InitSolarLoadTable(draft()); }

void SolarLoadWindow::sameInAllDirections() {
    const auto storage = static_cast<StorageClass>(storage_);
    const float value = draft().Kv_SolarStorageFactor(storage, static_cast<SolarSurface>(surface_));
    for (SolarSurface surface : SolarSurfaces{}) draft().Kv_SolarStorageFactor(storage, surface) = value;
}
