/*
 * Keeps daily load profiles as points, each with a clock time and a value, and derives from them
 * averages and extremes for the hours 8 to 18 (index 1) and for the rest of the day (index 2). The
 * profiles lie in a map keyed by energy type, year, week, zone and number, with a separate count
 * for each combination. Editing goes through a working list: SetTempHeats fills it, the TempHeat
 * methods change it and AtetchTempHeats copies it back. Until that last step the stored profiles
 * stay as they were.
 */
#include "project/loads/internal_loads_2017.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

InternalLoad_OneClass::InternalLoad_OneClass() {
    // 1 before eight, 2 until six, 1 after.
    Klockslag[1] = 8;
    Klockslag[2] = 18;
    Klockslag[3] = 24;
    MatrisValue[1] = 1;
    MatrisValue[2] = 2;
    MatrisValue[3] = 1;
    Power_Average[1] = 1;
    Power_Average[2] = 2;
    // Weighted by the 10 and 14 hours of the two day parts: (2 · 14 + 1 · 10) / 24, about 1.58.
    Power_Average[0] = (Power_Average[2] * 14 + Power_Average[1] * 10) / 24;
}

// Avg, max and min are not taken over, so x() has to run on the copy before they are read. Points
// beyond the copied ones keep what they held.
void InternalLoad_OneClass::CopyOf(const InternalLoad_OneClass& other) {
    Name = other.Name;
    Year = other.Year;
    Week = other.Week;
    Zon = other.Zon;
    Version = other.Version;
    ZonName = other.ZonName;
    NrName = other.NrName;
    NrNr = other.NrNr;
    NrANrOfTimes = other.NrANrOfTimes;
    EnergyType = other.EnergyType;
    NrSourcesComboSource = other.NrSourcesComboSource;
    Option_Simple = other.Option_Simple;
    AndelBrukarEl = other.AndelBrukarEl;
    ZonCombo = other.ZonCombo;
    Options = other.Options;
    Option_Type = other.Option_Type;
    Power_Average = other.Power_Average;
    Sammanlagring_Energy = other.Sammanlagring_Energy;
    Sammanlagring_Power = other.Sammanlagring_Power;
    NrOfTimes = other.NrOfTimes;
    // One point past the last is taken too: the diagram's outline reads it.
    for (int i = 1; i <= std::min(other.pointCount(), points - 1); ++i) {
        Klockslag[i] = other.Klockslag[i];
        MatrisValue[i] = other.MatrisValue[i];
    }
    PersonANrOfTimes = other.PersonANrOfTimes;
    Andelsomvärmzon = other.Andelsomvärmzon;
    PersonAntal = other.PersonAntal;
}

// Walks the points in time order and adds value times hours to the day part in which each stretch
// lies, so the points must already be sorted, as setEndTime leaves them. Without points, or with
// Option_Type 0, the entered averages serve as both averages and extremes.
void InternalLoad_OneClass::x() {
    max.fill(-9999);
    min.fill(9999);
    const auto fold = [&](int part, float value) {
        max[part] = std::max(max[part], value);
        min[part] = std::min(min[part], value);
    };
    if (pointCount() == 0 || Option_Type == 0) {
        Avg[1] = Power_Average[1];
        Avg[2] = Power_Average[2];
        max[0] = std::max(Power_Average[1], Power_Average[2]);
        min[0] = std::min(Power_Average[1], Power_Average[2]);
        max[1] = min[1] = Power_Average[1];
        max[2] = min[2] = Power_Average[2];
        return;
    }
    Avg[1] = Avg[2] = 0;
    float previous = 0;
    int i = 1;
    const int last = std::min(pointCount() + 1, points - 1);
    // In this pass the interval that ends at point i takes the value of point i - 1.
    const auto value = [&] { return MatrisValue[i - 1]; };
    while (i <= last && Klockslag[i] < 8) {
        fold(2, value());
        Avg[2] += (Klockslag[i] - previous) * value();
        previous = Klockslag[i++];
    }
    if (i > points - 1) return;
    // An interval that crosses 8:00 is split: one from 6 to 10 gives two hours to index 2 here and
    // its other two to index 1 in the next loop. The same happens at 18:00.
    fold(2, value());
    Avg[2] += (8 - previous) * value();
    previous = 8;
    while (i <= last && Klockslag[i] < 18) {
        // A point exactly at 8:00 ends a stretch without length here, and its value must not count
        // among the extremes of this day part.
        if (Klockslag[i] > 8) fold(1, value());
        Avg[1] += (Klockslag[i] - previous) * value();
        previous = Klockslag[i++];
    }
    if (i > points - 1) return;
    fold(1, value());
    Avg[1] += (18 - previous) * value();
    previous = 18;
    while (i <= last) {
        if (Klockslag[i] > 18) fold(2, value());
        Avg[2] += (Klockslag[i] - previous) * value();
        previous = Klockslag[i++];
    }
    // Until here the averages are sums of value times hours; 10 and 14 are the hours of the two
    // parts.
    Avg[1] /= 10;
    Avg[2] /= 14;
    max[0] = max[1] > max[2] ? max[1] : max[2];
    min[0] = min[1] < min[2] ? min[1] : min[2];
}

void InternalLoad_OneClass::CalcAverFan() { Avg[1] = Avg[2] = 0; }

// `row` counts from 0 and the points from 1. A time outside 0 to 24 is refused with nothing
// changed. As sorting may move the point, the row can show another interval afterwards: with ends
// 8, 18 and 24, setting row 0 to 20 gives 18, 20 and 24.
bool InternalLoad_OneClass::setEndTime(int row, float hours) {
    if (hours > 24 || hours < 0) return false;
    constexpr float second = 1.0F / 3600;
    Klockslag[row + 1] = hours;
    // The last pair compared is then (last, last + 1), which takes in the final point.
    const int last = pointCount() - 2;
    // Swap points that are out of order; move a point that meets the next one a second later, or, at 24:00, a
    // second earlier, together with every point below that it then meets, so that the order comes to rest.
    for (bool changed = true; changed;) {
        // Each correction starts the scan again from the first pair, since it may have upset a
        // pair already passed; the loop ends after a full scan without a change.
        changed = false;
        for (int d = 1; d <= last && !changed; ++d) {
            if (Klockslag[d] > Klockslag[d + 1]) {
                std::swap(Klockslag[d], Klockslag[d + 1]);
                // The value moves with its time, so that a swap does not hand it to another point.
                std::swap(MatrisValue[d], MatrisValue[d + 1]);
                changed = true;
            } else if (Klockslag[d] == Klockslag[d + 1]) {
                // Nothing may lie after 24:00, so here the earlier point gives way: 8, 24, 24
                // becomes 8, 23:59:59, 24. Elsewhere the later one moves, and 18, 18, 24 becomes
                // 18, 18:00:01, 24.
                if (Klockslag[d + 1] == 24) {
                    Klockslag[d] = 24 - second;
                    for (int below = d - 1; below >= 1 && Klockslag[below] >= Klockslag[below + 1]; --below)
                        Klockslag[below] = Klockslag[below + 1] - second;
                } else {
                    Klockslag[d + 1] = Klockslag[d] + second;
                }
                changed = true;
            }
        }
    }
    return true;
}

void InternalLoad_OneClass::addInterval() {
    if (NrOfTimes >= points - 1) return;
    // The count goes up first, so that pointCount() below already includes the new point. The
    // point after it is set to 24 as well, for the outline that reads one past the last.
    NrOfTimes += 1;
    Klockslag[pointCount() - 1] = 24;
    Klockslag[pointCount()] = 24;
}

bool InternalLoad_OneClass::removeInterval(int row) {
    const int last = pointCount() - 1;  // the point at 24:00
    // With last below 2 a single interval is left, and that one cannot be removed.
    if (row < 0 || row + 1 > last || last < 2) return false;
    const float end = Klockslag[last];
    // Point row + 1 ends the interval; taking it away hands its time to the next one.
    for (int i = row + 1; i < last; ++i) {
        Klockslag[i] = Klockslag[i + 1];
        MatrisValue[i] = MatrisValue[i + 1];
    }
    Klockslag[last] = MatrisValue[last] = 0;
    NrOfTimes -= 1;
    // Restores the end of the day when the last row was removed: ends 8, 18, 24 without row 2
    // become 8, 24. For other rows the shift has already brought this time here.
    Klockslag[last - 1] = end;
    return true;
}

namespace {

/// The whole part of a number below 100, cut after its first two characters as the time texts have it.
int leadingTwo(double value) { return QString::asprintf("%046.43f", value).left(2).toInt(); }

/// The leading number of a text, with a point as its decimal sign.
double leadingNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && (trimmed[end].isDigit() || trimmed[end] == '.' ||
                                    (end == 0 && (trimmed[end] == '-' || trimmed[end] == '+'))))
        ++end;
    // Shortens the text until it converts: "1.2.3" fails, as does "1.2.", and "1.2" is taken. A
    // text without a leading number ends as 0.
    for (; end > 0; --end) {
        bool ok = false;
        const double value = trimmed.left(end).toDouble(&ok);
        if (ok) return value;
    }
    return 0;
}

}  // namespace

// Cuts hours, minutes and seconds one after the other from what the step before left over; seconds
// appear only when they are not 0. So 8.5 gives 08:30 and 6.5625 gives 06:33:45.
QString PCloc(float hours) {
    const int h = leadingTwo(hours);
    const int m = leadingTwo((hours - h) * 60.0);
    const int s = leadingTwo(((hours - h) * 60.0 - m) * 60.0);
    QString text = QString::asprintf("%02d:%02d", h, m);
    if (s > 0) text += QString::asprintf(":%02d", s);
    return text;
}

float Cloc(const QString& text) {
    if (text.isEmpty()) return 0;
    const QStringList parts = text.split(':');
    if (parts.size() > 3) return 0;
    double hours = 0;
    // Each part weighs a sixtieth of the one before, so "8:30" gives 8 + 30 / 60 = 8.5. The range
    // is not checked here; setEndTime refuses hours outside 0 to 24.
    for (qsizetype i = 0; i < parts.size(); ++i) hours += leadingNumber(parts[i]) / std::pow(60.0, i);
    return static_cast<float>(hours);
}

// Rounds the highest value up to 1, 2 or 5 times a power of ten. A top of 37 has step 10 and d
// 3.7, which gives code 5 and scale 50; a top of 70 has d 7 and moves on to 1 times 100. Without a
// value above 0 the caller's code comes back unchanged.
ProfileScale profileScale(const InternalLoad_OneClass& entry, float code) {
    float top = 0;
    for (int i = 0; i <= std::min(entry.pointCount(), InternalLoad_OneClass::points - 1); ++i)
        top = std::max(top, entry.MatrisValue[i]);
    if (top <= 0) return {top, code};
    float step = std::pow(10.0F, std::floor(std::log10(top)));
    const float d = step > 0 ? top / step : top;
    if (d <= 1) {
        code = 1;
    } else if (d <= 2) {
        code = 2;
    } else if (d <= 5) {
        code = 5;
    } else {
        code = 1;
        step *= 10;
    }
    return {step > 0 ? step * code : code, code};
}

InternalLoad_All_Class::InternalLoad_All_Class() {
    for (int energy = 1; energy <= energyTypes; ++energy)
        for (int year = 0; year <= 2; ++year)
            for (int week = 0; week <= 2; ++week)
                for (int zone : {0, 1}) {
                    // Called for its side effect: Data makes the entry and raises NrOfZone to 1.
                    Data(energy, year, week, zone, 0);
                    counts_[{energy, year, week, zone}] = 1;
                }
}

// Makes the entry if it is missing, so even a look through this method can enlarge the map and
// raise NrOfZone. The count of the combination stays as it is; setDataNr changes that.
InternalLoad_OneClass& InternalLoad_All_Class::Data(int energy, int year, int week, int zone, int number) {
    InternalLoad_OneClass& entry = entries_[{energy, year, week, zone, number}];
    entry.EnergyType = static_cast<std::int16_t>(energy);
    NrOfZone = static_cast<std::int16_t>(std::max<int>(NrOfZone, zone));
    return entry;
}

const InternalLoad_OneClass& InternalLoad_All_Class::entry(int energy, int year, int week, int zone,
                                                           int number) const {
    // One shared default stands in for every missing entry, so reading adds nothing to the map.
    static const InternalLoad_OneClass fresh;
    const auto found = entries_.find({energy, year, week, zone, number});
    return found == entries_.end() ? fresh : found->second;
}

void InternalLoad_All_Class::setData(int energy, int year, int week, int zone, int number,
                                     const InternalLoad_OneClass& entry) {
    entries_[{energy, year, week, zone, number}] = entry;
    // Must follow the assignment, which would otherwise overwrite the energy type that Data stamps
    // on the entry.
    Data(energy, year, week, zone, number);
}

int InternalLoad_All_Class::DataNr(int energy, int year, int week, int zone) const {
    const auto found = counts_.find({energy, year, week, zone});
    return found == counts_.end() ? 0 : found->second;
}

void InternalLoad_All_Class::setDataNr(int energy, int year, int week, int zone, int count) {
    counts_[{energy, year, week, zone}] = count;
}

void InternalLoad_All_Class::CopyOf(const InternalLoad_All_Class& other) {
    const auto eachCombination = [](int highestZone, auto action) {
        for (int energy = 1; energy <= energyTypes; ++energy)
            for (int year = 0; year <= 2; ++year)
                for (int week = 0; week <= 2; ++week)
                    for (int zone = 0; zone <= highestZone; ++zone) action(energy, year, week, zone);
    };
    // The clearing runs over this set's own zones, so it has to come before NrOfZone takes the
    // other's value. Zones that the other set lacks are left with a count of 1 and default
    // contents.
    eachCombination(NrOfZone, [this](int energy, int year, int week, int zone) {
        for (int number = 0; number < DataNr(energy, year, week, zone); ++number)
            entries_.erase({energy, year, week, zone, number});
        setDataNr(energy, year, week, zone, 1);
    });
    NrOfZone = other.NrOfZone;
    eachCombination(NrOfZone, [&](int energy, int year, int week, int zone) {
        const int count = other.DataNr(energy, year, week, zone);
        setDataNr(energy, year, week, zone, count);
        for (int number = 0; number < count; ++number) {
            // An entry that the other set has not made yet is its default, stamped with its energy type.
            InternalLoad_OneClass source;
            source.EnergyType = static_cast<std::int16_t>(energy);
            if (const auto found = other.entries_.find({energy, year, week, zone, number});
                found != other.entries_.end())
                source = found->second;
            InternalLoad_OneClass copy;
            // Going through CopyOf leaves the derived averages and extremes as in a new entry.
            copy.CopyOf(source);
            entries_[{energy, year, week, zone, number}] = copy;
        }
    });
}

InternalLoad_OneClass& InternalLoad_All_Class::working(int index) {
    auto& entry = working_.at(index);
    if (!entry) entry.emplace();
    return *entry;
}

// Loads the counted entries and one spare after them, hence `<=`. Asking Data for the spare makes
// it in the map too, without raising the count.
void InternalLoad_All_Class::SetTempHeats(int energy, int year, int week, int zone) {
    TempHeatsNr = static_cast<std::int16_t>(DataNr(energy, year, week, zone));
    for (int i = 0; i <= std::min<int>(TempHeatsNr, zones - 1); ++i)
        working(i).CopyOf(Data(energy, year, week, zone, i));
}

InternalLoad_OneClass& InternalLoad_All_Class::TempHeat() { return working(TempHeatsActiveNr); }

void InternalLoad_All_Class::setTempHeat(const InternalLoad_OneClass& entry) {
    working_.at(TempHeatsActiveNr) = entry;
}

// Writes the spare back as well, but not the number of entries: after adding or removing, the
// stored count changes only through setDataNr.
void InternalLoad_All_Class::AtetchTempHeats(int energy, int year, int week, int zone) {
    for (int i = 0; i <= std::min<int>(TempHeatsNr, zones - 1); ++i)
        Data(energy, year, week, zone, i).CopyOf(working(i));
}

void InternalLoad_All_Class::AddTempHeats() {
    if (TempHeatsNr >= zones - 1) return;  // The list holds 256 entries, the spare one included.
    ++TempHeatsNr;
    // The former spare now counts as the last entry, and this call makes a new spare behind it.
    working(TempHeatsNr);
}

void InternalLoad_All_Class::SubTempHeats(int index) {
    const int count = TempHeatsNr;
    if (count <= 0 || index < 0 || index > count) return;
    TempHeatsNr = static_cast<std::int16_t>(count - 1);
    // The spare moves down with the rest: with count 3 and index 1, slot 2 goes to 1 and spare 3
    // to 2, where it is the spare for the new count of 2. Slot 3 is then emptied, so that its next
    // use starts from a default.
    for (int i = index; i < count; ++i) working(i).CopyOf(working(i + 1));
    working_.at(count).reset();
}
