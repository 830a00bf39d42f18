/*
 * Breaks the heat loss of a result set down into numbered rows and writes them as figures. A row
 * number leads to its energy through rowEnergy, and LossTable divides these energies once, in its
 * constructor, by the total that the choice defines. Text, bars and pie then read the stored
 * values, so a changed choice needs a new table. The row, part and name functions share the row
 * numbers and the facade order of facadeRows, and have to be changed together.
 */
#include "results/energy_distribution.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

using namespace lossRow;

/// Below this a total is no divisor.
constexpr double smallestDivisor = 1e-20;

// The same cast as in LossTable::value, so that a figure is read from the column it was stored in.
int partIndex(DayPart part) { return static_cast<int>(part); }

const FysikalClass& transmission(const ResultatClass& set, HeatFlow kind, Element element) {
    return set.Transmission(kind, element);
}

/// The element whose transmission a row shows; none for the rows of leakage, ventilation and drain and for
/// the sum of windows and doors.
std::optional<Element> elementOfRow(int row) {
    switch (row) {
        case Walls:
        case WallsTotal: return Element::Walls;
        case Floor:
        case DetailFloor: return Element::Base;
        case Roof:
        case RoofTotal: return Element::Roof;
        case Transmission:
        case DetailTransmission: return Element::Total;
        case WindowsTotal: return Element::Windows;
        case DoorsTotal: return Element::Doors;
        case OpaqueRoof: return Element::OpaqueRoof;
        case RoofWindows: return Element::RoofWindows;
        default: break;
    }
    // The facade rows are numbered south, west, east, north, but facadeRows lists east before
    // west, so the row is searched for rather than computed. The numbering of Facade has to follow
    // the order of facadeRows, since it is the index here.
    for (Element group : {Element::Walls, Element::Windows, Element::Doors}) {
        const std::array<int, 4> rows = facadeRows(group);
        for (Facade facade : facades)
            if (rows[static_cast<int>(facade)] == row) return elementOf(group, facade);
    }
    return std::nullopt;
}

}  // namespace

// A group other than windows and doors gets the wall rows, so callers pass only the three facade
// groups.
std::array<int, 4> facadeRows(Element group) {
    switch (group) {
        case Element::Windows: return {WindowSouth, WindowEast, WindowWest, WindowNorth};
        case Element::Doors: return {DoorSouth, DoorEast, DoorWest, DoorNorth};
        default: return {WallSouth, WallEast, WallWest, WallNorth};
    }
}

QString lossRowName(int row) {
    switch (row) {
        case Walls: return Strings(7303);            // Transmission, walls
        case WindowsAndDoors: return Strings(7304);  // Transmission, windows and doors
        case Floor:
        case DetailFloor: return Strings(7305);  // Transmission, floor
        case Roof: return Strings(7306);         // Transmission, roof
        case Transmission:
        case DetailTransmission: return Strings(7307);  // Transmission, total
        case Leakage:
        case DetailLeakage: return Strings(7308);  // Air leakage
        case Ventilation:
        case DetailVentilation: return Strings(7309);  // Ventilation
        case RoofTotal: return Strings(7325);          // Roof, total
        case WindowsTotal: return Strings(7321);       // Windows, total
        case WallsTotal: return Strings(7320);         // Walls, total
        case DoorsTotal: return Strings(7322);         // Doors, total
        case OpaqueRoof: return Strings(7323);         // Roof construction
        case RoofWindows: return Strings(7324);        // Roof windows
        case Drain:
        case DetailDrain: return "Avloppsförluster";  // the same word in every language
        default: break;
    }
    // These stand in the order of facadeRows, because one index serves both; reordering one alone
    // would put a wrong name on a facade.
    static constexpr int facadeNames[] = {620, 618, 619, 617};  // south, east, west, north
    for (Element group : {Element::Walls, Element::Windows, Element::Doors}) {
        const std::array<int, 4> rows = facadeRows(group);
        for (int facade = 0; facade < 4; ++facade)
            if (rows[facade] == row) return withinSentence(Strings(facadeNames[facade]));
    }
    return {};
}

// Facades, the two pieces of the roof and the transmission sums have no piece of their own.
// LossTable::text also relies on this to choose between "*" and "0" where there is no share.
std::optional<LossPart> partOfRow(int row) {
    switch (row) {
        case Drain:
        case DetailDrain: return LossPart::Drain;
        case Ventilation:
        case DetailVentilation: return LossPart::Ventilation;
        case Leakage:
        case DetailLeakage: return LossPart::Leakage;
        case Roof:
        case RoofTotal: return LossPart::Roof;
        case Floor:
        case DetailFloor: return LossPart::Floor;
        case DoorsTotal: return LossPart::Doors;
        case WindowsTotal: return LossPart::Windows;
        case WindowsAndDoors: return LossPart::WindowsAndDoors;
        case Walls:
        case WallsTotal: return LossPart::Walls;
        default: return std::nullopt;
    }
}

// The reverse of partOfRow: the row given here leads back to the same part. Doors, windows and
// their sum each stand in one table only, so `detailed` makes no difference to them.
int rowOfPart(LossPart part, bool detailed) {
    switch (part) {
        case LossPart::Drain: return detailed ? DetailDrain : Drain;
        case LossPart::Ventilation: return detailed ? DetailVentilation : Ventilation;
        case LossPart::Leakage: return detailed ? DetailLeakage : Leakage;
        case LossPart::Roof: return detailed ? RoofTotal : Roof;
        case LossPart::Floor: return detailed ? DetailFloor : Floor;
        case LossPart::Doors: return DoorsTotal;
        case LossPart::Windows: return WindowsTotal;
        case LossPart::WindowsAndDoors: return WindowsAndDoors;
        case LossPart::Walls: return detailed ? WallsTotal : Walls;
    }
    // Reached only by a value outside the enumeration.
    return Walls;
}

QList<LossPart> barParts(const DistributionChoice& choice) {
    using enum LossPart;
    // The names here are LossPart's, since the using enum above hides the row numbers of the same
    // names. Windows and doors are either two pieces or one sum, never both, or they would count
    // twice in the bar.
    QList<LossPart> parts = choice.detailed
                                ? QList{Drain, Ventilation, Leakage, Roof, Floor, Doors, Windows, Walls}
                                : QList{Drain, Ventilation, Leakage, Roof, Floor, WindowsAndDoors, Walls};
    if (!choice.ventilation) parts.removeOne(Ventilation);
    if (!choice.drain) parts.removeOne(Drain);
    return parts;
}

// Has to match shownParts in number and order, since the names head the columns that it lists.
QStringList barNames(const DistributionChoice& choice) {
    if (!choice.dayAndNight) return {"Total"};          // the one bar
    return {Strings(481), Strings(480), Strings(479)};  // Day, Night, Total
}

// `group` must be 0 to 3; it is not checked.
QString groupHead(int group) {
    static constexpr int heads[] = {7303, 7318, 7319, 7306};  // walls, windows, doors, roof
    return Strings(heads[group]);
}

double rowEnergy(const ResultatClass& set, HeatFlow kind, int row, DayPart part) {
    switch (row) {
        case WindowsAndDoors:
            return double(transmission(set, kind, Element::Windows).Ene(part)) +
                   transmission(set, kind, Element::Doors).Ene(part);
        case Leakage:
        case DetailLeakage: return set.OfriVent(kind).Ene(part);
        case Ventilation:
        case DetailVentilation: return set.Vent(kind).Ene(part);
        case Drain:
        // The drained hot water has no direction, so `kind` plays no part and the figure is the
        // same for each.
        case DetailDrain: return set[Term::HeatWaterWaist].Ene(part);
        default: break;
    }
    // A row number without an element, such as one outside the table, gives 0.
    const std::optional<Element> element = elementOfRow(row);
    return element ? transmission(set, kind, *element).Ene(part) : 0.0;
}

// What the choice leaves out makes the other shares larger. With transmission 60, leakage 15 and
// ventilation 25, transmission is 60 % of 100; without ventilation it is 80 % of 75.
double totalLoss(const ResultatClass& set, const DistributionChoice& choice) {
    double total = rowEnergy(set, choice.TypeData, Transmission, DayPart::WholeDay) +
                   rowEnergy(set, choice.TypeData, Leakage, DayPart::WholeDay);
    if (choice.drain) total += rowEnergy(set, choice.TypeData, Drain, DayPart::WholeDay);
    if (choice.ventilation) total += rowEnergy(set, choice.TypeData, Ventilation, DayPart::WholeDay);
    return total;
}

LossTable::LossTable(const ResultatClass& set, const DistributionChoice& choice) : choice_(choice) {
    const double total = totalLoss(set, choice);
    // The whole day's total serves the day and the night too, so that their shares add up to the day's.
    const double divisor = choice.energies ? 1 : total / 100;
    if (std::abs(divisor) > smallestDivisor)
        for (int row = 0; row < lossRowCount; ++row)
            for (DayPart part : dayPartsAndWhole)
                values_[row][partIndex(part)] = rowEnergy(set, choice.TypeData, row, part) / divisor;

    // The pie holds each part's share of the loss in either mode, Wh/m² too: its slices are the same as the
    // energies would draw them.
    if (std::abs(total) > smallestDivisor) {
        const auto share = [&](int row) {
            return rowEnergy(set, choice.TypeData, row, DayPart::WholeDay) / total * 100;
        };
        // These are the terms of totalLoss, left out under the same conditions, so the slices add
        // up to 100.
        pie_ = {share(Transmission), choice.ventilation ? share(Ventilation) : 0.0, share(Leakage),
                choice.drain ? share(Drain) : 0.0};
    }
    // Taken from the table and not from the pie, so it follows the table's unit. At 20 % pieStart
    // gives -180 - 36 = -216 degrees.
    leakageCell_ = values_[Leakage][partIndex(DayPart::WholeDay)].value_or(0);
}

QString LossTable::text(int row, DayPart part, ShareStyle style) const {
    const std::optional<double> shown = value(row, part);
    // Happens only among percentages, since a table of energies has no empty cells.
    if (!shown && !partOfRow(row)) return "*";
    return ResV(shown, choice_.energies, style);
}

QString ResV(std::optional<double> value, bool energies, ShareStyle style) {
    const double v = value.value_or(0);
    // Tested before the zero below, so an energy of 0 keeps its " *".
    if (energies) return formatNumber(v, u"00") + " *";
    if (v == 0) return "0";
    // In a sheet 12.3 becomes "12%", in the window "12.3%". Smaller shares are written alike in
    // both: 5.25 with one decimal, 0.05 with two.
    if (v >= 10 && style == ShareStyle::Sheet) return formatNumber(v, u"00") + "%";
    return formatNumber(v, v > 0.1 ? u"0.0" : u"0.00") + "%";
}

QList<DayPart> shownParts(const DistributionChoice& choice) {
    if (!choice.dayAndNight) return {DayPart::WholeDay};
    return {DayPart::Day, DayPart::Night, DayPart::WholeDay};
}

QString distributionText(const LossTable& table) {
    const DistributionChoice& choice = table.choice();
    const QString end = "\r\n";
    QString text;
    // One row is its name, a cell for each shown day part and the unit column, parted by tabs.
    const auto line = [&](int row) {
        text += lossRowName(row);
        for (DayPart part : shownParts(choice)) text += '\t' + table.text(row, part);
        text += "\t[%]" + end;
    };
    // The leading tab leaves the column of row names without a head.
    if (choice.dayAndNight) text += '\t' + barNames(choice).join('\t') + end;
    if (!choice.detailed) {
        if (choice.dayAndNight) text += end;
        for (int row : {Walls, WindowsAndDoors, Floor, Roof}) line(row);
        for (int row : {Transmission, Leakage, Ventilation}) {
            text += end;
            line(row);
        }
        return text;
    }
    // A head has a line to itself, followed by the rows listed, in that order. Rows without a head
    // of their own go under the group before them: the floor under doors, the sums under roof.
    const auto group = [&](int head, std::initializer_list<int> rows) {
        text += groupHead(head) + end;
        for (int row : rows) line(row);
    };
    group(0, {WallSouth, WallWest, WallEast, WallNorth, WallsTotal});
    group(1, {WindowSouth, WindowWest, WindowEast, WindowNorth, WindowsTotal});
    group(2, {DoorSouth, DoorWest, DoorEast, DoorNorth, DoorsTotal, DetailFloor});
    group(3, {OpaqueRoof, RoofWindows, RoofTotal, DetailTransmission, DetailLeakage, DetailVentilation});
    return text;
}
