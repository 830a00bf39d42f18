/*
 * Turns a run's per-class tables into lists of text fields, which then become separated text, a
 * turned worksheet or the series of a diagram. A chosen quantity is a catalogue position: first
 * the fixed entries, then a stretch per supply unit, then the hot water. The catalogue, the
 * headings, the grouping and the value lookup each decode that numbering, so they must change
 * together. curveRecords starts a block per chosen scope, writes its title and two heading
 * records, and then builds a row per class or day from one field group per day part. The text and
 * sheet writers take those records, and the preview parses them back into numbers.
 */
#include "exchange/curve_export.h"

#include <QDate>
#include <cmath>

#include "climate/climate.h"
#include "climate/detailed_temperatures.h"
#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"

namespace {

// Must equal the number of entries that curveCatalogue lists before the first unit, since unit
// positions are counted from here.
constexpr int fixedEntries = 21;  ///< positions 0 to 20
// Three consumers of produced heat, then the same three of bought heat.
constexpr int unitEntries = 6;
constexpr int lastSourced = 50;  ///< the positions beyond hold no values

/// The hot water's heat, its losses to the heated and the unheated zone, its warming of the heated zone and
/// its primary demand.
QStringList hotWaterTexts() {
    // The order is a contract: curveSource answers offsets 0 to 4 from the first hot-water
    // position in this order, and groupOf relies on there being five.
    return {Strings(30737), Strings(30738), Strings(30739), Strings(30665), Strings(30666)};
}

// Gives the same position that curveCatalogue reports through its list size, without building the
// texts. With two units it is 21 + 6 * 2 = 33, so the hot water takes 33 to 37.
int hotWaterStart(const Project& project) {
    return fixedEntries + unitEntries * static_cast<int>(project.HeatingSystem.units.size());
}

// Classes are half degrees: class c stands for the temperature c / 2, and the limits hold -50 to
// 50 degrees. A day's value need not be whole: -3.3 degrees arrives as -6.6 and becomes class -7.
// The clamp keeps extreme temperatures at the outermost classes.
int classOf(double c) { return std::clamp(static_cast<int>(std::nearbyint(c)), -100, 100); }

// Decides how a quantity is written: a Level is averaged over the day parts and stays the same
// when energies are chosen, a Flow is a power that can become an energy, and the two hour groups
// are added over day and night instead of averaged.
enum class Group { None, ClassTemp, Level, Flow, RunningHours, ClassHours, NoSource };

Group groupOf(int position, int hotWaterFirst) {
    if (position <= 0) return Group::None;
    if (position == 1) return Group::ClassTemp;
    if (position == 13) return Group::RunningHours;
    if (position == 14) return Group::ClassHours;
    if (position > lastSourced) return Group::NoSource;
    // Positions after the last hot-water entry have nothing behind them. With two units the hot
    // water ends at 37, so 38 is the first such position.
    if (position >= fixedEntries && position >= hotWaterFirst + 5) return Group::NoSource;
    switch (position) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 12:
        case 15: return Group::Level;
        default: return Group::Flow;
    }
}

// Builds the headings and rows of one block at a time. It holds references, so the run, the
// project and the choice must outlive it. startBlock has to come before the headings and rows of
// each scope, because it sets the month and clears the running sums.
struct Curves {
    const Run& run;
    const Project& project;
    const CurveChoice& choice;
    int hotWaterFirst;
    int scope = 0;
    int month = 0;  ///< 0 the year and the days
    // The factor from a part's class hours to its hours in a year, and the unscaled class hours
    // summed over the rows so far. Both belong to the current block.
    PerDayPart<double> hourScale, cumulated;

    void startBlock(int s) {
        scope = s;
        // Scopes from 2 up are the months, so scope 2 is month 1, January.
        month = s >= 2 ? s - 1 : 0;
        const ClassStatistics& st = run.statistics;
        const ClassRange range = st.classes();
        for (DayPart part : {DayPart::Day, DayPart::Night}) {
            double sum = 0;
            for (int c = range.low; c <= range.high; ++c) sum += st.Kv_ClassHours(part, c);
            // The class hours are scaled so that the day part adds up to 10 hours and the night
            // part to 14 hours on each of 365 days, 8760 together. Day hours that sum to 7300 get
            // the factor 0.5. An empty table gets 0, which avoids a division by zero and makes its
            // hours 0.
            hourScale(part) = sum == 0 ? 0 : (part == DayPart::Day ? 3650 : 5110) / sum;
            cumulated(part) = 0;
        }
    }

    float source(int position, DayType type, DayPart p, int c) const {
        return curveSource(run, project, hotWaterFirst, position, type, p, c);
    }

    // c may lie between two classes when the row is a day: position 1 gives it back unrounded,
    // while the tables are read at the nearest class.
    float value(int column, DayPart p, double c) const {
        const int position = choice.columns[column];
        const int k = classOf(c);
        if (position == 1) return static_cast<float>(c / 2);
        if (position == 2) return run.statistics.Kv_ClassTemp(p, k);
        if (position == 14) {
            // The scaled hours are shared out by days of the week: 70 hours in a class give 50 for
            // the working days and 20 for the weekends.
            const double hours = run.statistics.Kv_ClassHours(p, k) * hourScale(p);
            switch (choice.weeks[column]) {
                case Workdays: return static_cast<float>(hours * 5 / 7);
                case Weekends: return static_cast<float>(hours * 2 / 7);
                case BothApart: return -9999;
                default: return static_cast<float>(hours);
            }
        }
        if (position <= 0) return -9999;
        const int week = choice.weeks[column];
        return combineWeek(source(position, DayType::Workday, p, k), source(position, DayType::Weekend, p, k),
                           week);
    }

    double monthShare(int c) const {
        return month == 0 ? 1 : run.statistics.Kv_ClassMonthHours(month, classOf(c));
    }

    /// The fields of one day-part group.
    void group(QStringList& fields, DayPart p, double c) {
        // The group's fields must match what headings() writes for it: the reference first, then
        // exactly one field for each column with a position above 0. A position without a source
        // therefore still writes a placeholder, or the fields after it would slide under the wrong
        // heading.
        const int k = classOf(c);
        const ClassStatistics& st = run.statistics;
        const auto hours = [&](DayPart part) { return st.Kv_ClassHours(part, k) * hourScale(part); };
        // The class tables are read for day and night, and the whole day is put together here:
        // hours are added, while powers and temperatures are averaged.
        const double H = p == DayPart::WholeDay ? hours(DayPart::Day) + hours(DayPart::Night) : hours(p);
        const double M = month == 0 ? 0 : st.Kv_ClassMonthHours(month, k);
        // The factor from power to energy. Over the year, 20 W/m² during 100 hours gives 2 kWh/m².
        // In a month the hours are cut by the month's share and left in Wh, so a share of 0.1
        // gives 200 Wh/m². curveHeading picks its unit by the same test on the month.
        const double E = month == 0 ? H / 1000 : H * M;
        fields << (choice.reference == 0 ? formatNumber(c / 2, u"00.0")
                   : choice.reference == 1
                       ? formatNumber(st.Kv_ClassTemp(p == DayPart::WholeDay ? DayPart::Day : p, k), u"00.00")
                       : QString("?.?"));
        const bool inMonth = month != 0;
        for (int j = 0; j < curveColumnCount; ++j) {
            const int position = choice.columns[j];
            const Group g = groupOf(position, hotWaterFirst);
            if (g == Group::None) continue;
            const auto v = [&](DayPart q) { return double(value(j, q, c)); };
            // Weighted by the 10 day hours and 14 night hours that startBlock also assumes: 30 by
            // day and 18 by night give (300 + 252) / 24 = 23.
            const auto mixed = [&] { return (10 * v(DayPart::Day) + 14 * v(DayPart::Night)) / 24; };
            switch (g) {
                case Group::ClassTemp: fields << formatNumber(c / 2, u"00.00"); break;
                case Group::Level:
                    fields << formatNumber(p == DayPart::WholeDay ? mixed() : v(p), u"00.00");
                    break;
                case Group::RunningHours: {
                    // Adds this class to the part's running sum, so the rows must come in rising
                    // class order. The sum is kept unscaled and scaled when written: class hours
                    // of 10, 20 and 30 with the factor 0.5 show 5, 15 and 30.
                    const auto advance = [&](DayPart q) {
                        cumulated(q) += st.Kv_ClassHours(q, k) * (inMonth ? M : 1);
                    };
                    if (p == DayPart::WholeDay) {
                        advance(DayPart::Day), advance(DayPart::Night);
                        fields << formatNumber(hourScale(DayPart::Day) * cumulated(DayPart::Day) +
                                                   hourScale(DayPart::Night) * cumulated(DayPart::Night),
                                               u"00.00");
                    } else {
                        advance(p);
                        fields << formatNumber(hourScale(p) * cumulated(p), u"00.00");
                    }
                    break;
                }
                case Group::ClassHours: {
                    const double hours = p == DayPart::WholeDay ? v(DayPart::Day) + v(DayPart::Night) : v(p);
                    fields << formatNumber(inMonth ? hours * M : hours, u"00.00");
                    break;
                }
                case Group::Flow: {
                    // A class that does not occur in the month shows zero power, although the
                    // year's tables may hold a value for it. An energy needs no such test, as its
                    // factor is already zero then.
                    const double power = p == DayPart::WholeDay ? mixed() : v(p);
                    if (choice.energy)
                        fields << formatNumber(power * E, u"0.000");
                    else if (inMonth && M == 0)
                        fields << "00.00";
                    else
                        fields << formatNumber(power, u"00.00");
                    break;
                }
                case Group::NoSource:
                case Group::None: fields << "?.?"; break;
            }
        }
    }

    QString referenceHeading() const {
        if (choice.reference == 0) return Strings(1024);
        if (choice.reference == 1) return Strings(1025);
        return Strings(1026) + " " + QString::number(choice.reference) + ")";
    }

    // Writes two records, the day part above each column and the column's own heading below it.
    // Both must follow the order whole day, day, night that the rows use, and in the days scope
    // both begin with two fields for the day number and the date.
    void headings(QList<CurveRecord>& records) {
        const bool days = scope == 1;
        QStringList first, second;
        if (days)
            first << ""
                  << "",
                second << "Dagnr"
                       << "Datum";
        const int chosen = choice.chosenColumns();
        if (choice.present(DayPart::WholeDay)) {
            first << Strings(1022);  // DAY
            for (int i = 0; i < chosen; ++i) first << "DYGN";
        }
        if (choice.present(DayPart::Day)) {
            first << Strings(1022);
            for (int i = 0; i < chosen; ++i) first << Strings(1022);
        }
        if (choice.present(DayPart::Night)) {
            first << Strings(1023);  // NIGHT
            for (int i = 0; i < chosen; ++i) first << Strings(1023);
        }
        for (DayPart p : dayPartsAndWhole) {
            if (!choice.present(p)) continue;
            second << referenceHeading();
            for (int j = 0; j < curveColumnCount; ++j)
                if (choice.columns[j] > 0)
                    second << curveHeading(project, choice.columns[j], choice.energy, month);
        }
        records << CurveRecord{first, true, days} << CurveRecord{second, true, days};
    }
};

}  // namespace

// Expects c to be a class already rounded and limited, as the heating and cooling records are
// fetched before the position is looked at. Positions up to 2, 13 and 14 have no case here and end
// at -1000, because Curves works them out itself.
float curveSource(const Run& run, const Project& project, int hotWaterFirst, int position, DayType type,
                  DayPart p, int c) {
    const DayTypeTables& t = run.day(type);
    const ClassHeating& heat = t.balance.Lv_ClassPowerRecord(p, c);
    const ClassCooling& cool = t.balance.Lv_ClassCoolTable(p, c);
    switch (position) {
        case 3: return t.system.Lv_ClassIndoorTemp(p, c);
        case 4: return t.system.highestIndoorTemp(c);
        case 5: return t.system.lowestIndoorTemp(c);
        case 6: return t.system.Lv_SortedIndoorTemp(p, c);
        case 7: return t.system.Lv_ClassAirFlow(p, c);
        case 8: return t.system.Lv_BalansTemp(p, c);
        case 9: return heat.building + heat.secondary;
        case 10: return heat.battery;
        // The gains are looked up at the class of the mean temperature of this class's hours, not
        // at c itself. If the hours of class 7 average 3.2 degrees, 6.4 rounds to class 6.
        case 11: return t.Lv_ClassGains.solar(p, classOf(2.0 * run.statistics.Kv_ClassTemp(p, c)));
        case 12: return t.system.InAirTemp_Room(p, c);
        case 15: return 0;  // the system table is never filled
        case 16: return heat.recovery;
        case 17: return heat.building;
        case 18: return heat.secondary;
        case 19: return cool.battery;
        case 20: return cool.water;
        default: break;
    }
    const float area = project.building.Bv_Totalyta;
    if (position >= fixedEntries && position < hotWaterFirst) {
        // Splits the position into a unit counted from 0 and one of its six entries. Position 31
        // is 10 past the fixed entries: unit 1, the second, and kind 4, which is bought heat for
        // the second consumer.
        const std::size_t unit = static_cast<std::size_t>((position - fixedEntries) / unitEntries);
        const int kind = (position - fixedEntries) % unitEntries;
        // The positions are laid out from the project's units, but the values come from the run's,
        // which may be fewer. Such a unit gives 0, as does a floor area of 0, which would
        // otherwise be divided by.
        if (unit >= run.supply.units.size() || area == 0) return 0;
        const UnitClassResult& r = run.supply.units[unit].classes(type)(c);
        const HeatConsumer consumer = static_cast<HeatConsumer>(kind % 3 + 1);
        const float kw = kind < 3 ? r.produced(p, consumer) : r.bought(p, consumer);
        // From kW for the building to W/m²: 5 kW over 200 m² is 25.
        return kw / area * 1000;
    }
    // The run keeps the hot water's demand and the share of it that warms the building. Its heat and its
    // primary demand are both that demand, as no distribution loss is kept apart from it; its loss to the
    // heated zone and its warming of that zone are both the share that warms the building.
    const HotWaterTables& w = run.hotWater;
    switch (position - hotWaterFirst) {
        case 0: return w.Lv_HotWaterPower(p, c);
        case 1: return w.Lv_HotWaterToHouse(p, c);
        case 2: return 0;  // the run keeps no loss to unheated space per class
        case 3: return w.Lv_HotWaterToHouse(p, c);
        case 4: return w.Lv_HotWaterPower(p, c);
    }
    return -1000;
}

// The mean weighs five weekdays against two weekend days: 20 and 13 give (100 + 26) / 7 = 18. Week
// 4 has no name in WeekChoice and adds the two values. An unknown choice shows in the result, so 7
// gives -1007.
float combineWeek(float weekday, float weekend, int week) {
    switch (week) {
        case WeekMean: return (5 * weekday + 2 * weekend) / 7;
        case BothApart: return -9999;
        case Workdays:
        case NoSplit: return weekday;
        case Weekends: return weekend;
        case 4: return weekday + weekend;
        default: return -1000.0f - week;
    }
}

int CurveChoice::chosenColumns() const {
    return static_cast<int>(std::count_if(columns.begin(), columns.end(), [](int p) { return p > 0; }));
}

// The fourth flag stands for day and night as two separate groups, so it turns on both parts but
// not the whole day.
bool CurveChoice::present(DayPart part) const {
    switch (part) {
        case DayPart::WholeDay: return dayParts[0];
        case DayPart::Day: return dayParts[1] || dayParts[3];
        case DayPart::Night: return dayParts[2] || dayParts[3];
    }
    return false;
}

// An entry's index in this list is its position, so adding or moving an entry shifts the meaning
// of stored choices and of every place that decodes positions. Within a unit the produced heat
// comes before the bought, each over the consumers in the same order, as curveSource expects.
QStringList curveCatalogue(const Project& project, int* hotWaterFirst) {
    QStringList list = QStringList{Strings(1005), Strings(1003), Strings(1004)} + numberedTexts(1006, 1021);
    list << Strings(7495) << Strings(7496);
    int n = 1;
    for (const PrimärEnergiUnits& unit : project.HeatingSystem.units) {
        for (int made : {7493, 7494})
            for (int consumer : {5431, 5470, 5468})
                list << unit.Name + " " + QString::number(n) + " " + Strings(made) + " " + Strings(consumer);
        ++n;
    }
    if (hotWaterFirst) *hotWaterFirst = static_cast<int>(list.size());
    return list + hotWaterTexts();
}

QString curveHeading(const Project& project, int position, bool energy, int month) {
    // The tests below depend on their order: the hot water must be recognised before the unit
    // branch, whose upper limit would also take in its positions.
    const int hotWaterFirst = hotWaterStart(project);
    QString heading;
    if (position <= 0)
        return {};
    else if (position <= 18)
        heading = Strings(1026 + position);
    else if (position <= 20)
        heading = Strings(7476 + position) + " [W/m²]";  // 7495, 7496
    else if (position == hotWaterFirst + 3)
        heading = "Tappvarmvattnets värming av uppvärmd zon";  // as programs that read the file look it up
    else if (position >= hotWaterFirst && position < hotWaterFirst + 5)
        heading = hotWaterTexts()[position - hotWaterFirst];
    else if (position <= lastSourced) {
        // The same split as in curveSource, but with the unit counted from 1 for display: position
        // 31 becomes U2, bought, second consumer.
        const int unit = (position - fixedEntries) / unitEntries + 1,
                  kind = (position - fixedEntries) % unitEntries;
        heading = "U" + QString::number(unit) + " " + Strings(kind < 3 ? 7500 : 7501) + " " +
                  Strings(7497 + kind % 3) + " [W/m²]";
    } else {
        heading = Strings(1045) + " " + QString::number(position);
    }
    // Only headings that carry the power unit change; temperatures and hours keep theirs.
    if (energy) heading.replace("[W/m²]", month == 0 ? "[kWh/m²]" : "[Wh/m²]");
    return heading;
}

QString curveScopeCaption(int scope) {
    static const QStringList captions{"Årsdata",   "Dagar",   "Januari",  "Februari", "Mars",
                                      "April",     "Maj",     "Juni",     "Juli",     "Augusti",
                                      "September", "Oktober", "November", "December"};
    // An index outside the list gives an empty caption.
    return captions.value(scope);
}

QList<CurveRecord> curveRecords(const Run& run, const Project& project, const ClimateClass& climate,
                                const CurveChoice& choice, bool* noDays) {
    Curves curves{run, project, choice, hotWaterStart(project)};
    QList<CurveRecord> records;
    if (noDays) *noDays = false;
    const ClassRange range = run.statistics.classes();
    for (int scope = 0; scope < curveScopeCount; ++scope) {
        if (!choice.scopes[scope]) continue;
        const bool days = scope == 1;
        // Must come before the rows of the scope, or the running hours would carry on from the
        // block before.
        curves.startBlock(scope);
        records << CurveRecord{{curveScopeCaption(scope)}, true, days};
        curves.headings(records);
        if (days && !climate.DetaljedTemp) {  // the block keeps its title and headings, without days
            if (noDays) *noDays = true;
            continue;
        }
        if (!days) {
            for (int c = range.low; c <= range.high; ++c) {
                QStringList fields;
                for (DayPart p : dayPartsAndWhole)
                    if (choice.present(p)) curves.group(fields, p, c);
                records << CurveRecord{fields};
            }
            continue;
        }
        // Any year without a leap day would do, as only month and day are written: day 0 is 01-01
        // and day 59 is 03-01.
        const QDate start(2011, 1, 1);
        for (int day = 0; day <= 365; ++day) {
            QStringList fields{QString::number(day), start.addDays(day).toString("MM-dd")};
            for (DayPart p : dayPartsAndWhole)
                if (choice.present(p))
                    curves.group(fields, p,
                                 2.0 * climate.OutdoorTempDay(p, day, run.statistics.Kl_HeavinessSeries));
            records << CurveRecord{fields, false, true};
        }
    }
    return records;
}

QString curveText(const QList<CurveRecord>& records, const QString& separator, const QString& lineEnd) {
    QString text;
    for (const CurveRecord& record : records) {
        // The separator also follows the last field, so each line ends with one before its line
        // end.
        for (const QString& field : record.fields) text += field + separator;
        text += lineEnd;
    }
    return text;
}

Sheet curveSheet(const QList<CurveRecord>& records) {
    Sheet sheet;
    sheet.name = "Sheet1";  // a new workbook's first sheet
    int column = 0;
    for (const CurveRecord& record : records) {
        ++column;
        for (int f = 0; f < record.fields.size(); ++f) {
            const QString& field = record.fields[f];
            // Dates such as 03-01 are no numbers and would be stored as 0 below, so they are kept
            // as text.
            if (record.text || (record.daysScope && f == 1)) {
                sheet.setText(f + 1, column, field);
                continue;
            }
            bool ok = false;
            const double number = QString(field).replace(',', '.').toDouble(&ok);
            sheet.setNumber(f + 1, column, ok ? number : 0.0);
        }
    }
    return sheet;
}

// Runs the ordinary export on a changed copy of the choice and reads the numbers back, so the
// diagram shows the rounded values of the export. The scope is used as an index unchecked and must
// lie within 0 to 13.
CurvePreview curvePreview(const Run& run, const Project& project, const ClimateClass& climate,
                          const CurveChoice& choice, int scope) {
    CurveChoice both = choice;
    both.dayParts = {false, false, false, true};
    // Clears each scope, so that the records hold a single block and its data begins at a known
    // place.
    both.scopes = {};
    both.scopes[scope] = true;
    CurvePreview preview;
    preview.axis = Strings(scope == 1 ? 30734 : 30733);  // Chosen day no., chosen temperature
    // The whole year, the whole year in days, or the month
    preview.title = scope == 0 ? Strings(30735) : scope == 1 ? Strings(30736) : localMonthName(scope - 1);
    const QList<CurveRecord> records = curveRecords(run, project, climate, both);
    if (records.size() < 3) return preview;
    const QString reference = curveCatalogue(project).value(choice.reference == 0 ? 1 : 2);
    // One round for the day group and one for the night group, each with the reference first. With
    // two chosen columns there are six series: 0 and 3 are the references, 1, 2, 4 and 5 the
    // quantities.
    for (int round = 0; round < 2; ++round) {
        preview.headings << reference;
        for (int j = 0; j < curveColumnCount; ++j)
            if (choice.columns[j] > 0)
                preview.headings << curveHeading(project, choice.columns[j], choice.energy,
                                                 scope >= 2 ? scope - 1 : 0);
    }
    const int skip = scope == 1 ? 2 : 0;  // the day number and the date
    preview.series.resize(preview.headings.size());
    // The first three records are the title and the two heading records. Series s reads field s +
    // skip, so in the days scope series 0 is field 2. Without detailed temperatures no records
    // follow, and the series stay empty under their headings.
    for (int r = 3; r < records.size(); ++r)
        for (int s = 0; s < preview.headings.size(); ++s)
            preview.series[s] << QString(records[r].fields.value(s + skip)).replace(',', '.').toDouble();
    return preview;
}
