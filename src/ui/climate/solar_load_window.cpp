/*
 * Edits the table of how much of the sun's heat warms the building by day, and the factors for
 * storing it between days. The boxes are bound to draft() through functions that look up surface_
 * and storage_ at each access, so the same boxes show another part of the table once a direction
 * or a kind of storage is chosen. The buttons that fill in values write to draft() as well. The
 * sums at the foot come from the last calculation and the chosen direction, not from the table.
 */
#include "ui/climate/solar_load_window.h"

#include <QApplication>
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

// Percent, a row for each storage class and a column for each surface, as olderDayShare() looks
// them up.
constexpr int olderShares[4][5] = {
    {83, 57, 81, 72, 80}, {75, 68, 60, 65, 73}, {68, 64, 55, 60, 67}, {66, 60, 56, 59, 65}};

Direction directionOf(SolarSurface surface) {
    switch (surface) {
        case SolarSurface::South: return Direction::South;
        case SolarSurface::East: return Direction::East;
        case SolarSurface::West: return Direction::West;
        case SolarSurface::North: return Direction::North;
        // Unused ends up here together with Horizontal.
        default: return Direction::Horizontal;
    }
}

/// Solar window area of each surface, m².
Array<float, SolarSurfaces> windowShares(const Building& building) {
    Array<float, SolarSurfaces> shares;
    for (Facade f : facades) {
        const Window& w = building.windows.Bv_Window(f);
        // The glass share is in percent: 20 m² of window with 70 % glass and a solar factor of 0.5
        // count as 0.5 * 20 * 70 / 100 = 7 m².
        shares(solarSurfaceOf(f)) = w.solarFactor * w.area * w.glassShare / 100;
    }
    const Window& roof = building.Bv_Roof.windows;
    shares(SolarSurface::Horizontal) = roof.glassShare * roof.area * roof.solarFactor / 100;
    // The Unused entry carries the total of the five surfaces, which the constructor divides by.
    // The adding counts on a new Array starting at zero.
    for (SolarSurface s : {SolarSurface::South, SolarSurface::East, SolarSurface::West, SolarSurface::North,
                           SolarSurface::Horizontal})
        shares(SolarSurface::Unused) += shares(s);
    return shares;
}

}  // namespace

// Surfaces count from 1 and columns from 0: storage class 0 with surface 1 gives 83. Unused reads
// the last column, since it has none of its own. Other surfaces must lie within 1 to 5 and the
// storage class within 0 to 3.
int SolarLoadWindow::olderDayShare(StorageClass storage, SolarSurface surface) {
    const int column = surface == SolarSurface::Unused ? 4 : static_cast<int>(surface) - 1;
    return olderShares[static_cast<int>(storage)][column];
}

SolarLoadWindow::SolarLoadWindow(const Workspace& workspace, QWidget* parent)
    // The window keeps its own Swedish words in every language.
    : DraftDialog(QString("Sollastfördelning"), workspace.project().solarLoad, parent),
      workspace_(workspace) {
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    const Building& building = workspace.project().building;
    // Starts from the building's storage alone. recommended() also looks at the curtains, so the
    // kind chosen at opening can differ from the one in red.
    storage_ = static_cast<int>(StorageClassOfBuilding(building.Lv_MaxStoreEffekt));
    form().note(
        QString("Solinstrålningens  konvektiva värmning inom byggnaden. Uttryckt i procent som värmer dagtid "
                "(8:00 till 18:00) "));  // What the table holds
    QList<Form> side = form().columns({0, 1});

    // Taken once, at opening: the percentages beside the directions stand still while the window
    // is open.
    const Array<float, SolarSurfaces> shares = windowShares(building);
    Form choice = side[0].group(QString("FasadRiktning"));  // Facade direction
    const Options surfaces{{SolarSurface::South, QString("Söder")},
                           {SolarSurface::East, QString("Öster")},
                           {SolarSurface::West, QString("Väster")},
                           {SolarSurface::North, QString("Norr")},
                           {SolarSurface::Horizontal, QString("Horisontell")}};
    choice.radios({}, surface_, surfaces).named("direction");
    // With 7 m² to the south out of 20 m² in all, the south shows 35 %. The small addend keeps a
    // building without solar windows from dividing by zero; each direction then shows 0 %.
    for (const Option& option : surfaces)  // Share of the sun = %
        choice.figure(option.caption,
                      QString("Andel av sol = %1")
                          .arg(formatNumber(100 * shares(static_cast<SolarSurface>(option.code)) /
                                                (shares(SolarSurface::Unused) + 0.00001),
                                            u"0") +
                               "%"));
    Form storage = side[0].group(QString("Lagringsförmåga"));  // Storage
    storage
        .radios({}, storage_,
                {{StorageClass::None, QString("Ingen lagring")},
                 {StorageClass::Light, QString("Lätt byggnad")},
                 {StorageClass::Normal, QString("Normal byggnad")},
                 {StorageClass::Heavy, QString("Tung byggnad")}})
        .named("storage");
    // The kind recommended for the building and the direction stands out in light red; it is not chosen.
    for (int kind = 0; kind < 4; ++kind) {
        // The radio buttons are found by the name given above followed by their code, storage0 to
        // storage3, so this has to come after they are made, and a new name there needs the same
        // change here.
        auto* option = findChild<QWidget*>("storage" + QString::number(kind));
        bindings().watch(option, [this, option, kind] {
            // Asked anew each time, because the recommendation can change with the chosen
            // direction.
            const QColor ground = static_cast<int>(recommended()) == kind
                                      ? QColor(0xFF, 0xC0, 0xC0)
                                      : QApplication::palette().color(QPalette::Button);
            option->setStyleSheet("background: " + ground.name());
        });
    }
    storage.note([this] {  // Older reckoning
        return QString("Original, solens del på dagtid = %1 %")
            .arg(olderDayShare(static_cast<StorageClass>(storage_), static_cast<SolarSurface>(surface_)));
    });
    storage.note(
        QString("Faktor för lagring av sol mellan dygn, 0=ingen lagring mellan dygn, 1=lagring så att "
                "medelsol erhålls varje dygn"));
    storage
        .number({},
                [this]() -> float& {
                    // Returns a reference into the draft, so typing changes the factor of the
                    // storage class and direction chosen at that moment and leaves the others
                    // alone.
                    return draft().Kv_SolarStorageFactor(static_cast<StorageClass>(storage_),
                                                         static_cast<SolarSurface>(surface_));
                },
                {.decimals = 3, .min = 0, .max = 1})
        .named("storageFactor");
    storage.button(QString("Riktningar lika"),
                   [this] { sameInAllDirections(); });  // The same in all directions
    side[0].line(
        {bindings().button(QString("Återställ standard värden"), [this] { resetToBuiltIn(); }),
         bindings().button(QString("Lägg in värden motsvarande äldre algoritm"), [this] { loadOld(); })});
    // The table has no file of its own: the two file buttons stand without an action.
    QPushButton* load = bindings().button(QString("Hämta från fil"), [] {});
    QPushButton* store = bindings().button(QString("Lagra på fil"), [] {});
    load->setObjectName("Load");
    store->setObjectName("Store");
    side[0].line({load, store});
    side[0].alignGroups();

    Form grid = side[1].group();
    grid.headings({QString("Sommar"), {}, QString("Vinter"), {}});
    grid.headings({QString("Direkt strålning"), QString("Diffust strålning"), QString("Direkt strålning"),
                   QString("Diffust strålning")},
                  QString("Lattitude"));
    const float latitude = workspace.climate().Latitude;
    // Picks the row that gets the arrow: latitude 59.3 gives 6.15, rounded to row 6, which is
    // captioned "-> 60". The arrow is a pointer for the reader; the other rows can be edited just
    // the same.
    const int siteRow = static_cast<int>(std::lround(latitude * 3360 / 90 / 360));
    for (int row : LatitudeColumns{}) {
        QList<Bound<double>> cells;
        // Season outside and kind of radiation inside, to match the headings: two columns of
        // summer, then two of winter. The row is captured by value because the loop is over when
        // the cells are read.
        for (Season season : seasons)
            for (Radiation kind : radiationKinds)
                cells << Bound<double>([this, kind, season, row]() -> std::int16_t& {
                    return draft().Pv_SolLastFlyttningFacLat(kind, static_cast<SolarSurface>(surface_),
                                                             season, static_cast<StorageClass>(storage_),
                                                             row);
                });
        // The limits are those of std::int16_t, the type of the table's entries, so that a typed
        // number fits; they do not hold it to 0 to 100 %.
        grid.numbers((row == siteRow ? "-> " : "") + formatNumber(10 * row, u"00"), cells,
                     {.decimals = 0, .min = -32768, .max = 32767})
            .named(QString("latitude%1").arg(row));
    }
    // Each of the four figures goes through the whole of seasonSums() and takes one number from
    // it. Without a result it shows a dash.
    const auto sum = [this](int which) -> LiveText {
        return [this, which] {
            const auto sums = seasonSums();
            return sums ? formatNumber((*sums)[which], u"0.0") : QString("–");
        };
    };
    grid.figures(QString("Sol"), {sum(0), sum(1), sum(2), sum(3)}, "kWh").named("sun");  // Sun
}

// Curtains above 0.5 mean no storage, whatever the building can store. The roof windows have a
// curtain value of their own, while the four facades share one. With 0.5 or less the building's
// own class stands.
StorageClass SolarLoadWindow::recommended() const {
    const Building& building = workspace_.project().building;
    const float curtains = surface_ == static_cast<int>(SolarSurface::Horizontal)
                               ? building.Bv_Roof.windowCurtains
                               : building.windows.Lv_InternalShade;
    return curtains > 0.5f ? StorageClass::None : StorageClassOfBuilding(building.Lv_MaxStoreEffekt);
}

// Sums the sun in the warmest and the coldest fifth of the year's hours, in kWh: summer at 0 and
// 1, winter at 2 and 3. Gives nothing when there is no calculation or its classes hold no hours.
std::optional<std::array<double, 4>> SolarLoadWindow::seasonSums() const {
    const Run* run = workspace_.run();
    if (!run) return std::nullopt;
    const ClassStatistics& s = run->statistics;
    const SolarRadiation sun{workspace_.project(), workspace_.climate(), s};
    const Direction direction = directionOf(static_cast<SolarSurface>(surface_));
    double year = 0;
    for (int c : tempClasses) year += s.Kv_ClassHours(DayPart::Day, c) + s.Kv_ClassHours(DayPart::Night, c);
    // Also guards the division by `year` further down.
    if (year <= 0) return std::nullopt;
    std::array<double, 4> sums{};
    for (int end : {0, 1}) {
        double running = 0;
        // Summer walks down from class 100, winter up from class -100. Both must belong to
        // tempClasses, or the loop ends before its first step.
        for (int c = end == 0 ? 100 : -100; tempClasses.contains(c); c += end == 0 ? -1 : 1) {
            for (Radiation kind : radiationKinds)
                for (DayPart part : dayParts)
                    sums[2 * end + static_cast<int>(kind) - 1] +=
                        sun.SolarAtTemp(direction, kind, s.Kv_ClassTemp(part, c)) * s.Kv_ClassHours(part, c);
            running += s.Kv_ClassHours(DayPart::Day, c) + s.Kv_ClassHours(DayPart::Night, c);
            // Tested after the class is added, so the one that passes a fifth counts in full. Of
            // 8760 hours a fifth is 1752: with 1700 reached, a class of 100 hours is still taken
            // whole and ends the walk at 1800. A single class with all the hours counts in both
            // seasons.
            if (running / year > 0.2) break;
        }
    }
    for (double& value : sums) value /= 1000;
    return sums;
}

// The older reckoning had one share for each storage class and surface, so both kinds of
// radiation, the seasons and the latitudes get the same number. It fills in all directions and
// storage classes, not just the chosen ones, and leaves the storage factors as they are.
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

// Copies the chosen direction's storage factor to the other surfaces, Unused included, for the
// chosen storage class. The other classes and the table of percentages stay untouched.
void SolarLoadWindow::sameInAllDirections() {
    const auto storage = static_cast<StorageClass>(storage_);
    const float value = draft().Kv_SolarStorageFactor(storage, static_cast<SolarSurface>(surface_));
    for (SolarSurface surface : SolarSurfaces{}) draft().Kv_SolarStorageFactor(storage, surface) = value;
}
