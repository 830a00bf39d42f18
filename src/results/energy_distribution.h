#pragma once

// Where the year's heat goes: the losses of a result set broken down over the building parts, as shares of
// the total loss or as energies per m². The window, its charts, its text copy and both sheets read this one
// table.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "results/result_set.h"

/// What the breakdown shows.
struct DistributionChoice {
    HeatFlow TypeData = HeatFlow::Out;  ///< the way the heat passes; Sum for both together
    bool ventilation = true;            ///< the ventilation loss counts in the total and has a bar of its own
    /// The drained hot water counts in the total, the bars and the pie; its own row shows it either way.
    bool drain = true;
    bool detailed = false;     ///< per facade and roof part
    bool dayAndNight = false;  ///< day and night beside the whole day
    bool energies = false;     ///< Wh/m² instead of percent
    bool operator==(const DistributionChoice&) const = default;
};

/// The rows of the breakdown. 0 to 6 and 29 make the summary, 7 to 28 and 30 the detailed table. Within each
/// facade group the rows run south, west, east, north; every row shows the facade that its name says.
namespace lossRow {
enum : int {
    Walls = 0,
    WindowsAndDoors = 1,
    Floor = 2,
    Roof = 3,
    Transmission = 4,
    Leakage = 5,
    Ventilation = 6,
    DetailVentilation = 7,
    DetailLeakage = 8,
    DetailTransmission = 9,
    RoofTotal = 10,
    DetailFloor = 11,
    WindowsTotal = 12,
    WallsTotal = 13,
    WallSouth = 14,
    WallWest = 15,
    WallEast = 16,
    WallNorth = 17,
    WindowSouth = 18,
    WindowWest = 19,
    WindowEast = 20,
    WindowNorth = 21,
    OpaqueRoof = 22,
    DoorsTotal = 23,
    DoorSouth = 24,
    DoorWest = 25,
    DoorEast = 26,
    DoorNorth = 27,
    RoofWindows = 28,
    Drain = 29,
    DetailDrain = 30,
};
}  // namespace lossRow
inline constexpr int lossRowCount = 31;

/// The pieces of a bar, from its foot upwards.
enum class LossPart { Drain, Ventilation, Leakage, Roof, Floor, Doors, Windows, WindowsAndDoors, Walls };

/// The rows of a facade group (walls, windows or doors) in the order south, east, west, north.
std::array<int, 4> facadeRows(Element group);

/// The name of a row in the chosen language.
QString lossRowName(int row);
/// The chart piece of a row, if it has one in its own table.
std::optional<LossPart> partOfRow(int row);
/// The row that shows a piece, in the summary or the detailed table.
int rowOfPart(LossPart part, bool detailed);
/// The pieces of the bars, from the foot; ventilation and drained hot water only where they count.
QList<LossPart> barParts(const DistributionChoice& choice);
/// The heads of the bars: day, night and whole day, or "Total".
QStringList barNames(const DistributionChoice& choice);
/// The group heads of the detailed table: walls, windows, doors and roof.
QString groupHead(int group);

/// The energy of a row in a day part, Wh/m² of floor area.
double rowEnergy(const ResultatClass& set, HeatFlow kind, int row, DayPart part);
/// The whole day's loss that shares refer to: transmission, leakage and, where they count, drained hot water
/// and ventilation, Wh/m².
double totalLoss(const ResultatClass& set, const DistributionChoice& choice);

/// How a share is written. The window writes one decimal from 0.1 % up; the sheets round 10 % and more to
/// whole numbers.
enum class ShareStyle { Window, Sheet };

/// Every row's value in each day part: a share of the whole day's loss in percent, or Wh/m². A day's and a
/// night's share add up to the whole day's. Without a loss to refer to there are no shares.
class LossTable {
public:
    LossTable(const ResultatClass& set, const DistributionChoice& choice);

    const DistributionChoice& choice() const { return choice_; }
    /// Empty when there is no total to refer to.
    std::optional<double> value(int row, DayPart part) const { return values_[row][static_cast<int>(part)]; }
    /// The value in a bar: what the row shows, or 0.
    double barValue(int row, DayPart part) const { return value(row, part).value_or(0); }
    /// As the table shows it: "12.3%", "0", "1234 *"; "*" where a row without a bar piece has no share.
    QString text(int row, DayPart part, ShareStyle style = ShareStyle::Window) const;

    /// The slices of the pie in percent of their own total: transmission, ventilation, leakage and drained
    /// hot water, each 0 where it does not count. Empty without losses.
    std::array<double, 4> pie() const { return pie_; }
    /// Where the pie begins, degrees: half the leakage's figure in the table's unit, as though it were a
    /// share, back from the bottom. In percent the leakage slice is centred at the bottom each time; in Wh/m²
    /// the pie turns with the leakage's Wh/m².
    double pieStart() const { return -180 - 3.6 * (leakageCell_ / 2); }

private:
    DistributionChoice choice_;
    std::array<std::array<std::optional<double>, 3>, lossRowCount> values_{};
    std::array<double, 4> pie_{};
    double leakageCell_ = 0;
};

/// The text of one figure: with `energies` whole Wh/m² followed by " *", otherwise a percentage; an exact 0
/// or no figure at all is "0".
QString ResV(std::optional<double> value, bool energies, ShareStyle style = ShareStyle::Window);

/// The table as tab-separated lines for the clipboard, the layout following the choice. The drained hot
/// water is left out, and each line ends with the column "[%]".
QString distributionText(const LossTable& table);

/// The day parts of the columns in the order they stand: day, night, whole day, or the whole day alone.
QList<DayPart> shownParts(const DistributionChoice& choice);
