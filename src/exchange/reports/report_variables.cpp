/*
 * Holds the numbered catalogue of report variables and turns an entry into the text a report
 * shows. The constructor fills the entries from the compiled-in table and adds the stored runs. A
 * value is asked for with a status string or a code name; both become DisplayParameters, and
 * FormatedValue picks the source by number range and adds the unit if wanted. The selection in
 * ActType1Nr, ActType2Nr and ActType3Nr is shared state: the functions that give a name also
 * select, and the counts depend on it, so a group must be named before its subgroups are counted.
 */
#include "exchange/reports/report_variables.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "platform/text_files.h"
#include "project/defaults/new_project.h"
#include "project/project.h"

using namespace Qt::StringLiterals;

/// The catalogue of data/reports/report_variables.tsv, compiled in.
extern const char* const reportVariableCatalogue;

namespace {

// The members stand in the order of the table's columns, since fixedEntries fills them by
// position.
struct FixedEntry {
    int number, unit, type, group, subgroup;
    QString name, help;
};

/// The entries that are not stored runs, as the catalogue holds them.
const std::vector<FixedEntry>& fixedEntries() {
    // The table is parsed on the first call only; later calls return the same vector.
    static const std::vector<FixedEntry> table = [] {
        std::vector<FixedEntry> entries;
        for (const QString& line :
             QString::fromUtf8(reportVariableCatalogue).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#')) continue;
            const QStringList fields = line.split(u'\t');
            // Each line needs seven fields separated by tabs. Q_ASSERT checks this in debug builds
            // only, so a change to the table should be tried there.
            Q_ASSERT(fields.size() == 7);
            entries.push_back({fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                               fields[4].toInt(), fields[5], fields[6]});
        }
        return entries;
    }();
    return table;
}

/// The names of the eleven quantities that each stored run gives, with their unit codes and types.
struct StoredRunQuantity {
    QString name;
    int unit, type;
};
// The position in this list decides the entry number, 200 + 12 * position + run. Heat at position
// 1 is 215 for run 3, and the names at position 0 take 201 to 212, the range that FormatedValue
// reads from the stored runs. Moving a row renumbers the entries that reports refer to.
const std::array<StoredRunQuantity, 11> storedRunQuantities{{
    {u"Name"_s, 0, 1},
    {u"Heat"_s, 11, 3},
    {u"Destr.Cool"_s, 11, 3},
    {u"Ciller"_s, 11, 3},
    {u"Fan electrical"_s, 11, 3},
    {u"Light electrical"_s, 11, 3},
    {u"Aux electrical"_s, 11, 3},
    {u"External electrical"_s, 11, 3},
    {u"Other electrical (aux + External)"_s, 11, 3},
    {u"Total electrical"_s, 11, 3},
    {u"Cool"_s, 11, 3},
}};

/// A digit of a status string; 0 when it is missing or no digit.
int digitAt(const QString& status, int index) {
    // Missing digits count as 0, so the status "31" reads as 3, 1, 0, 0, 0, 0.
    if (index >= status.size() || !status[index].isDigit()) return 0;
    return status[index].digitValue();
}

/// Whether a value text stands for true: a number other than 0, or the word.
bool readsAsTrue(const QString& text) {
    const QString word = text.trimmed().toLower();
    // "sant" is the Swedish word for true.
    if (word == u"true"_s || word == u"sant"_s) return true;
    return TextToValue(text) != 0;
}

}  // namespace

DisplayParameters parametersOf(const QString& status) {
    // An empty status takes the defaults of DisplayParameters instead of digits read as 0.
    if (status.isEmpty()) return {};
    return {digitAt(status, 0), digitAt(status, 1), digitAt(status, 2),
            digitAt(status, 3), digitAt(status, 4), digitAt(status, 5)};
}

std::optional<double> MaxOf(std::optional<double> a, std::optional<double> b) {
    // A missing value is compared as 0 but returned as missing: 3 and nothing give 3, while
    // nothing and -5 give nothing. When both compare equal, b is returned.
    return a.value_or(0) > b.value_or(0) ? a : b;
}

DataContainer::DataContainer(VariableSources sources) : sources_(std::move(sources)) {
    groupCount_ = 5;
    groupNames_(1) = u"Indata"_s;
    groupNames_(2) = u"Results"_s;
    groupNames_(3) = u"Economy"_s;
    groupNames_(4) = u"Functions"_s;
    // Only groups 1 and 5 get subgroups here. allVariableLines treats a group with a count of 0 as
    // having one subgroup without a name.
    subgroupCounts_(1) = 5;
    groupNames_(5) = u"Multi Staplesdata"_s;
    subgroupCounts_(5) = 12;
    const std::array<QString, 5> indataSubgroups{u"Information"_s, u"Design"_s, u"Climate control"_s,
                                                 u"Internal heat"_s, u"Extra data"_s};
    for (int s = 1; s <= 5; ++s) subgroupNames_(1, s) = indataSubgroups[s - 1];
    for (int s = 1; s <= 12; ++s) subgroupNames_(5, s) = u"Staple nr %1"_s.arg(s);

    for (const FixedEntry& e : fixedEntries())
        AddVariable(e.number, e.unit, e.type, e.group, e.subgroup, e.name, e.help);
    for (int run = 1; run <= 12; ++run)
        for (int q = 0; q <= 10; ++q) {
            const StoredRunQuantity& quantity = storedRunQuantities[q];
            // Twelve runs of eleven quantities fill the numbers 201 to 332 without gaps; the run
            // is also the subgroup within group 5.
            AddVariable(200 + 12 * q + run, quantity.unit, quantity.type, 5, run, quantity.name, {});
        }
}

// A number that is added again overwrites the earlier entry. The third and fourth classifications
// are left as they were.
void DataContainer::AddVariable(int number, int unit, int type, int group, int subgroup, const QString& name,
                                const QString& help) {
    ReportVariable& e = entries_(number);
    e.unit = unit;
    e.type = type;
    e.help = help;
    e.name = name;
    e.DefType[0] = group;
    e.DefType[1] = subgroup;
}

// The count belongs to the group selected last, so DefType1Name or SetAct has to come first.
int DataContainer::DefType2Nr() const { return subgroupCounts_(ActType1Nr); }
int DataContainer::DefType3Nr() const { return thirdCounts_(ActType1Nr, ActType2Nr); }

// Asking for the name also selects the group, which decides what DefType2Nr and DefType2Name refer
// to.
QString DataContainer::DefType1Name(int group) {
    const QString name = groupNames_(group);
    ActType1Nr = group;
    return name;
}

// Looks in the selected group and then selects the subgroup, on which DefType3Nr and DefType3Name
// depend.
QString DataContainer::DefType2Name(int subgroup) {
    const QString name = subgroupNames_(ActType1Nr, subgroup);
    ActType2Nr = subgroup;
    return name;
}

QString DataContainer::DefType3Name(int item) {
    const QString name = thirdNames_(ActType1Nr, ActType2Nr, item);
    ActType3Nr = item;
    return name;
}

// Moves the whole selection to the place where the entry is classified.
void DataContainer::SetAct(int number) {
    ActType1Nr = entry(number).DefType[0];
    ActType2Nr = entry(number).DefType[1];
    ActType3Nr = entry(number).DefType[2];
}

int DataContainer::DefType(int number, int order) const {
    // The order counts from 1 to 4, while the array behind it starts at 0.
    if (order < 1 || order > 4) throw std::out_of_range("classification order");
    return entry(number).DefType[order - 1];
}

void DataContainer::setDefType(int number, int order, int value) {
    if (order < 1 || order > 4) throw std::out_of_range("classification order");
    entries_(number).DefType[order - 1] = value;
}

void DataContainer::setName(int number, const QString& name) { entries_(number).name = name; }

// The relation codes are kept as text; a fraction is cut off, not rounded.
int DataContainer::RelType1(int number) const {
    return static_cast<int>(TextToValue(entry(number).relType1));
}
int DataContainer::RelType2(int number) const {
    return static_cast<int>(TextToValue(entry(number).relType2));
}
int DataContainer::RelSort1(int number) const {
    return static_cast<int>(TextToValue(entry(number).relSort1));
}
int DataContainer::RelSort2(int number) const {
    return static_cast<int>(TextToValue(entry(number).relSort2));
}
// No entry has sort codes, so there is never a sort text to give.
QString DataContainer::MySort(int) const { return {}; }

QString DataContainer::FormatedValue(int number, const DisplayParameters& p) const {
    QString value;
    // The ranges decide the source: 1 to 11 are identification texts, 201 to 212 the names of
    // stored runs, and numbers above 1500 free texts, with 1501 as the first. The rest, including
    // the other figures of stored runs, goes to Values. If the project or the free-text function
    // is not set, the value stays empty.
    if (number >= 1 && number <= 11) {
        if (sources_.project)
            value = printedIdText(sources_.project->identification, static_cast<IdText>(number - 1),
                                  sources_.date);
    } else if (number >= 201 && number <= 212) {
        if (sources_.project) value = sources_.project->storedRuns.slot(number - 200).name;
    } else if (number > 1500) {
        if (sources_.freeText) value = sources_.freeText(number - 1500);
    } else {
        value = Values(number, p);
    }
    // Without the unit flag the plain value is returned, also for the codes below that would turn
    // it into a word. The equation evaluator relies on this to get numbers.
    if (p.withUnit != 1) return value;
    switch (unitOf(number)) {
        case 101: return readsAsTrue(value) ? u"True"_s : u"False"_s;
        case 102: return readsAsTrue(value) ? u"Exist"_s : u"Dont exist"_s;
        case 103: return readsAsTrue(value) ? u"Used"_s : u"dont used"_s;
        // The borders are 0.01375 and 0.035, and a value equal to either one is medium. Both sides
        // are compared as strings, so the value and the borders have to be written in the same
        // number format.
        case 105: {
            // The smoothing factor as text against those of the borders between the classes.
            if (value < numberText(0.0275 / 2)) return Strings(371);  // Heavy
            if (value > numberText(0.07 / 2)) return Strings(369);    // Light
            return Strings(370);                                      // Medium
        }
        // The blank is added even when FSort has no text for the unit; barValueOf cuts the value
        // at this blank.
        default: return value + u' ' + FSort(number, p);
    }
}

QString DataContainer::FormatedValueStatus(int number, const QString& status) const {
    return FormatedValue(number, parametersOf(status));
}

QString DataContainer::FormatedSortStatus(int number, const QString& status) const {
    // An empty status gives the value as FormatedValue shows it; any other status has its unit
    // flag set to 1, whatever its last digit says.
    if (status.isEmpty()) return FormatedValue(number, parametersOf(status));
    DisplayParameters p = parametersOf(status);
    p.withUnit = 1;
    return FormatedSort(number, p);
}

QString DataContainer::FSort(int number, const DisplayParameters& p) const {
    // Area basis 0 means per square metre, and any other value means the total.
    const bool perM2 = p.areaBasis == 0;
    switch (unitOf(number)) {
        case 2: return u"%"_s;
        case 3: return u"m"_s;
        case 4: return u"m²"_s;
        case 5: return u"m³"_s;
        case 6: return u"°C"_s;
        case 7: return u"W/°C,m²"_s;
        case 8: return perM2 ? u"kr/m²"_s : u"kr"_s;
        case 9: return perM2 ? u"l/s,m²"_s : u"l/s"_s;
        case 10: return perM2 ? u"m³/h,m²"_s : u"m³/h"_s;
        case 11: {
            // The magnitude is an index into the four prefixes, so one outside 0 to 3 must leave
            // here, without a unit.
            if (p.magnitude < 0 || p.magnitude > 3) return {};
            static const std::array<QString, 4> prefixes{u""_s, u"k"_s, u"M"_s, u"G"_s};
            const QString& prefix = prefixes[p.magnitude];
            // Quantity kind 0 is power and any other kind is energy per year. Magnitude 1 with
            // area basis 0 gives "kW/m²" for power and "kWh/m²," with the year word for energy.
            if (p.quantityKind == 0) return prefix + (perM2 ? u"W/m²"_s : u"W"_s);
            return prefix + (perM2 ? u"Wh/m²,"_s : u"Wh/"_s) + Strings(735);  // the year word
        }
        case 13: return u"Year"_s;
        case 14: return u"kr/kWh"_s;
        case 15: return u"oms/hr"_s;
        case 16: return u"kr"_s;
        default: return {};
    }
}

QString DataContainer::Statusdescription(int number, const QString& status) const {
    auto word = [&](int index, const QStringList& words) {
        // A missing digit, or one beyond the word list, adds nothing to the description.
        if (index >= status.size() || !status[index].isDigit()) return QString();
        const int digit = status[index].digitValue();
        return digit < words.size() ? words[digit] : QString();
    };
    const QStringList area{u" /m2"_s, u" building"_s};
    // The entry's type decides which digits have a meaning. For type 3 the status "311" gives "
    // Sum building Energy"; type 2 uses only the second digit and type 4 only the first.
    switch (entry(number).type) {
        case 2: return word(1, area);
        case 3:
            return word(0, {u" Daytime"_s, u" Nighttime"_s, u" Max"_s, u" Sum"_s}) + word(1, area) +
                   word(2, {u" Power"_s, u" Energy"_s, u" Flow"_s, u" Price"_s});
        case 4: return word(0, {u" South"_s, u" East"_s, u" West"_s, u" North"_s, u" Sum"_s, u" Average"_s});
        default: return {};
    }
}

std::optional<float> DataContainer::RefOf(int number) const {
    // Entries outside 100 to 165 have no reference, and SetDataMemory then repeats the text of set
    // 0.
    if (number < 100 || number > 165) return std::nullopt;
    if (number >= 118) {
        // From 118 on, the entry's own value is the reference. Magnitude 0 and nine decimals are
        // asked for so that the number is neither scaled nor rounded to the report's choice.
        const QString value = Values(number, {.magnitude = 0, .decimals = 9});
        if (value.isEmpty()) return std::nullopt;
        return static_cast<float>(TextToValue(value));
    }
    // The building's own figures: the reference's value of the same quantity.
    static const std::array<int, 18> sameInReference{123, 125, 124, 126, 127, 128, 129, 130, 131,
                                                     132, 133, 134, 135, 136, 137, 138, 139, 140};
    // The table is indexed by number - 100 and covers 100 to 117. It is not a fixed offset: 100
    // maps to 123, but 101 maps to 125 and 102 to 124.
    const QString value = Values(sameInReference[number - 100], {.magnitude = 0, .decimals = 9});
    if (value.isEmpty()) return std::nullopt;
    return static_cast<float>(TextToValue(value));
}

QString DataContainer::TimepartString(int index, int type) {
    if (type == 3 && index >= 0 && index <= 3)
        return QStringList{u"Day"_s, u"Night"_s, u"Max"_s, u"Total"_s}[index];
    if (type == 4 && index >= 0 && index <= 5)
        return QStringList{u"South Facade"_s, u"East Facade"_s, u"West Facade"_s,
                           u"North Facade"_s, u"Sum Facade"_s,  u"Average Facade"_s}[index];
    // Types 3 and 4 get here only with an index outside their lists; the text shows both numbers.
    if (type == 3 || type == 4) return u"Error in DC.TimepartString Tp=%1TypeOfVar=%2"_s.arg(index).arg(type);
    return u"usign"_s;
}

QString DataContainer::VariableName(int number, const DisplayParameters& p) {
    // The name has a fixed width of 15 characters: the five of the marker, four for the number and
    // one for each of six choices. Entry 123 with the choices 3, 1, 1, 1, 2, 1 ends in
    // "0123311121". A choice above 9 would move the digits that VariableValue reads by position.
    return u"QH5¤¤"_s + QString::number(number).rightJustified(4, u'0') + QString::number(p.timePart) +
           QString::number(p.areaBasis) + QString::number(p.quantityKind) + QString::number(p.magnitude) +
           QString::number(p.decimals) + QString::number(p.withUnit);
}

// Reverses VariableName: the number is at positions 5 to 8 and the choices at 9 to 14. The two
// functions and the slice taken in substitute must be changed together.
QString DataContainer::VariableValue(const QString& codeName) const {
    auto part = [&](int from, int length) {
        return static_cast<int>(TextToValue(codeName.mid(from, length)));
    };
    return FormatedValue(part(5, 4),
                         {part(9, 1), part(10, 1), part(11, 1), part(12, 1), part(13, 1), part(14, 1)});
}

QStringList DataContainer::allVariableLines() {
    QStringList lines;
    // The two lambdas below capture these by reference, so each case sets them before it calls
    // line or value. They keep their last values from one entry to the next; declaring them inside
    // the loop would change the code names written for types 0 and 1.
    int t = 0, a = 0, k = 0;
    for (int g = 1; g <= DefType1Nr(); ++g) {
        // This call selects the group, so it has to come before DefType2Nr. The selection is
        // changed for later callers too.
        const QString groupName = DefType1Name(g);
        lines << groupName;
        // Group 4 is listed by its name alone.
        if (g == 4) continue;
        const int subgroups = DefType2Nr();
        // A group without subgroups runs once with s = 0 and takes the entries classified under
        // subgroup 1.
        for (int s = subgroups > 0 ? 1 : 0; s <= subgroups; ++s) {
            const QString subgroupText = s == 0 ? QString() : u'\t' + subgroupNames_(g, s);
            const int wanted = s == 0 ? 1 : s;
            for (int n = 1; n <= 1999; ++n) {
                if (entry(n).DefType[0] != g || entry(n).DefType[1] != wanted) continue;
                const QString head = groupName + subgroupText + u'\t' + entry(n).name + u'\t';
                auto line = [&](const QString& valuePart) {
                    return VariableName(n, {t, a, k, 0, 2, 1}) + u'\t' + head + valuePart;
                };
                auto value = [&] { return FormatedValue(n, {t, a, k, 0, 2, 1}); };
                switch (entry(n).type) {
                    case 0: lines << line(u"text = "_s + value()); break;
                    case 1: lines << line(u"värde = "_s + value()); break;
                    case 2: {
                        // Both values go on one line, whose code name is that of the value per
                        // square metre. The second value must be read after a has become 1.
                        a = 0;
                        QString text = line(u"värde(/m2) = "_s + value());
                        a = 1;
                        lines << text + u"\tvärde(tot) = "_s + value();
                        break;
                    }
                    case 3: {
                        const std::array<std::tuple<int, int, const char*>, 4> runs{
                            {{1, 0, " energy value(/m2) = "},
                             {1, 1, " energy value(tot) = "},
                             {0, 0, " power value(/m2) = "},
                             {0, 1, " power value(tot) = "}}};
                        // Gives 16 lines for each entry: energy and then power, each per square
                        // metre and in total, for day, night, maximum and total.
                        for (const auto& [kind, area, words] : runs) {
                            k = kind;
                            a = area;
                            for (t = 0; t <= 3; ++t)
                                lines << line(TimepartString(t, 3) + QString::fromUtf8(words) + value());
                        }
                        break;
                    }
                    case 4:
                        // Facade values are written for area basis 1 only, one line for each of
                        // the six facade choices.
                        a = 1;
                        for (t = 0; t <= 5; ++t)
                            lines << line(TimepartString(t, 4) + u" value = "_s + value());
                        break;
                    // Entries of this type are left out of the list.
                    case 10000: break;
                    default: lines << u"XXX\t"_s + head + u"variabletype="_s + QString::number(entry(n).type);
                }
            }
        }
    }
    return lines;
}

// Changes the selected group as allVariableLines does, so a caller that needs its selection must
// set it again.
void DataContainer::PrinttofileAllVariables(const QString& path) { writeLines(path, allVariableLines()); }
