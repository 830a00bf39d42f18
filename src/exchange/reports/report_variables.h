#pragma once

// The catalogue of report variables: every quantity that a report, a sheet header or the own input form can
// show, by number, with its name, help, unit and the parameters that its value takes.

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/array.h"
#include "core/indices.h"

class Messages;
struct Project;
struct Run;
struct EconomiClass;

/// Where the values come from: the open project, its latest run and the report's free texts.
struct VariableSources {
    const Project* project = nullptr;
    const Run* run = nullptr;        ///< null: the results count as empty
    DayType day = DayType::Workday;  ///< of the inputs that differ by day type
    /// Free text number n of the report being made; empty without a report.
    std::function<QString(int)> freeText;
    Messages* messages = nullptr;       ///< for a number without a source; none: not told
    QDate date = QDate::currentDate();  ///< the day the report is made, which a date never filled in shows
};

/// The six display parameters, as the digits of a status string carry them.
struct DisplayParameters {
    int timePart = 1;      ///< type 3: 0 day, 1 night, 2 max, 3 sum; type 4: facade 0..3, 4 sum, 5 average
    int areaBasis = 1;     ///< 0 per m², otherwise the whole building
    int quantityKind = 1;  ///< 0 power, 1 energy, 2 flow, 3 price
    int magnitude = 0;     ///< 0 none, 1 kilo, 2 mega, 3 giga (and beyond: powers of a thousand)
    int decimals = 1;
    int withUnit = 1;  ///< 1: the unit or the status word follows
    bool operator==(const DisplayParameters&) const = default;
};

/// The parameters that a status string of digits gives; an empty one gives 1, 1, 1, 0, 1, 1.
DisplayParameters parametersOf(const QString& status);

struct ReportVariable {
    QString name;
    QString help;
    int unit = 0;  ///< the unit code
    int type = 0;  ///< 0 identification text, 1 single value, 2 per m² or whole, 3 result, 4 per facade
    std::array<int, 4> DefType{};  ///< group, subgroup, third level, and a slot that callers write
    QString relType1, relType2, relSort1, relSort2;  ///< no entry has any
};

using VariableNumbers = Range<0, 2000>;

/// The catalogue, as one object that also remembers the group and subgroup being walked.
class DataContainer {
public:
    explicit DataContainer(VariableSources sources = {});

    int ActType1Nr = 0;  ///< the current group
    int ActType2Nr = 0;  ///< the current subgroup
    int ActType3Nr = 0;  ///< the current third-level item

    VariableSources& sources() { return sources_; }
    const VariableSources& sources() const { return sources_; }

    // Walking the catalogue
    int TotalNr() const { return 2000; }
    int DefTypeOrdNr() const { return 3; }
    int DefType1Nr() const { return groupCount_; }
    int DefType2Nr() const;
    int DefType3Nr() const;
    QString DefType1Name(int group);
    QString DefType2Name(int subgroup);
    QString DefType3Name(int item);
    void SetAct(int number);
    int DefType(int number, int order) const;
    void setDefType(int number, int order, int value);
    QString Name(int number) const { return entry(number).name; }
    void setName(int number, const QString& name);
    QString Help(int number) const { return entry(number).help; }
    int SortTextIndexOut(int number) const { return entry(number).unit; }
    int ActValue(int number) const { return entry(number).type; }
    int RelType1(int number) const;
    int RelType2(int number) const;
    int RelSort1(int number) const;
    int RelSort2(int number) const;
    QString MySort(int number) const;

    // Display
    QString FormatedValue(int number, const DisplayParameters& p) const;
    QString FormatedValueStatus(int number, const QString& status) const;
    QString FormatedSortStatus(int number, const QString& status) const;
    QString FSort(int number, const DisplayParameters& p) const;
    QString Statusdescription(int number, const QString& status) const;
    QString FormatedValuex(int, const DisplayParameters&) const { return {}; }
    QString FormatedSort(int, const DisplayParameters&) const { return {}; }

    /// The value of a number as text, without its unit.
    QString Values(int number, const DisplayParameters& p) const;
    /// The reference building's value of an economy variable; nothing for any other number.
    std::optional<float> RefOf(int number) const;

    // Code names and the dump
    static QString TimepartString(int index, int type);
    static QString VariableName(int number, const DisplayParameters& p);
    QString VariableValue(const QString& codeName) const;
    /// Every catalogued variable with its code name, place and values, as lines of text.
    QStringList allVariableLines();
    /// Writes those lines to a file; throws a FileError when it cannot.
    void PrinttofileAllVariables(const QString& path);

private:
    void AddVariable(int number, int unit, int type, int group, int subgroup, const QString& name,
                     const QString& help);
    const ReportVariable& entry(int number) const { return entries_(number); }
    /// The unit code of a number; a free text numbered past the catalogue (up to 2499) has none.
    int unitOf(int number) const { return VariableNumbers::contains(number) ? entry(number).unit : 0; }

    VariableSources sources_;
    Array<ReportVariable, VariableNumbers> entries_;
    int groupCount_ = 0;
    Array<QString, Range<1, 6>> groupNames_;
    Array<int, Range<1, 12>> subgroupCounts_{};
    Array<QString, Range<1, 6>, Range<1, 12>> subgroupNames_;
    Array<int, Range<1, 12>, Range<1, 12>> thirdCounts_{};
    Array<QString, Range<1, 6>, Range<1, 12>, Range<1, 3>> thirdNames_;
};

/// The larger of two values; an empty one counts as 0.
std::optional<double> MaxOf(std::optional<double> a, std::optional<double> b);
