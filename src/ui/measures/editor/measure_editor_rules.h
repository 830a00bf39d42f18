#pragma once

#include "project/measures/measure.h"

// What the measure editor shows and stores, as functions of its draft. Nothing here draws.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "project/measures/measure_package.h"

struct Project;

/// The figures of a measure that other parts of the program work out: its cost bases, areas, summary and
/// solar details. A member that is left empty is not offered.
struct MeasureEditorServices {
    struct DetailRow {
        QString caption;
        QString unit;
    };
    /// Unit text of an investment basis, for a measure of type `typ`.
    std::function<QString(int typ, int basis)> costBasisLabel;
    /// Unit text of a running-cost basis.
    std::function<QString(int typ, int basis)> runningCostBasisLabel;
    /// Kronor per entered unit of an investment basis.
    std::function<double(const TotalAnalysÅtgärdClass&, const Project&, int basis)> costFactor;
    /// The investment in kronor, and the reference area of its basis, m².
    std::function<double(const TotalAnalysÅtgärdClass&, const Project&)> investment;
    std::function<double(const TotalAnalysÅtgärdClass&, const Project&, int basis)> costArea;
    /// The running-cost change in kronor a year, and the reference area of its basis, m².
    std::function<double(const TotalAnalysÅtgärdClass&, const Project&)> runningCost;
    std::function<double(const TotalAnalysÅtgärdClass&, const Project&, int basis)> runningCostArea;
    /// The area that the measure treats, m².
    std::function<float(const TotalAnalysÅtgärdClass&, const Project&)> treatedArea;
    /// A readable description of the measure.
    std::function<QString(const TotalAnalysClass&, int place, const Project&)> summary;
    /// The further inputs of the measure's type, from detail 1.
    std::function<std::vector<DetailRow>(const TotalAnalysÅtgärdClass&)> detailRows;
    /// Gives the measure the standard further inputs of its type.
    std::function<void(TotalAnalysÅtgärdClass&)> standardDetails;
};

/// That number as the user's decimal sign writes it.
QString Num(const QString& text);
/// The whole number of a stored choice; one that does not fit counts as 0.
int choiceOf(const QString& text);
/// The file name without its folder and extension.
QString FileBaseName(const QString& path);
/// A project file's name without its folder and without ".QH5" or ".qh5".
QString ShortName(const QString& path);

/// One row of a type's panel: a caption, up to two value boxes and a unit, or a list in place of the unit.
struct FieldRow {
    QString caption;
    int first = 0;   ///< the data value of the first box, from 1; 0 for none
    int second = 0;  ///< the data value of the second column's box; 0 for none
    QString unit;
    QStringList choices;  ///< a list in place of the unit, or on its own where there is no box
    int choice = 0;       ///< the data value that stores the list's position
};

/// A switch of a panel, stored as 0 or 1 in a data value.
struct FieldCheck {
    QString caption;
    int data = 0;
};

/// What the panel of a type shows for the draft's subtype.
struct PanelLayout {
    QString heading;
    bool subtypes = true;  ///< the subtype list is offered
    QString description;
    QString fileCaption;         ///< a file row, of data value 1; empty for none
    QString columns[2];          ///< headings of the two value columns; empty for none
    std::vector<FieldRow> rows;  ///< in order: no row has a number that could lie outside the panel
    std::vector<FieldCheck> checks;
    QString note;
    QString readButton;  ///< the button that reads the building's present values; empty for none
    bool facades = false;
    bool roof = false;
    bool ground = false;
    bool doorAreas = false;  ///< each facade's door area under its share
    /// Why the panel cannot be laid out; the rest is empty then.
    QString error;
};

PanelLayout panelOf(const TotalAnalysÅtgärdClass& measure);

/// A data value as typed into box `box` (from 1): box 1 holds file names and is kept as typed, the others
/// keep the number they begin with.
QString typedValue(int box, const QString& text);

/// Lays the draft out for type `typ`, as the type list does. False for a type that cannot be chosen, which
/// leaves the measure unchanged.
bool chooseType(TotalAnalysÅtgärdClass& measure, int typ);
/// Gives the measure its subtype, and where `autoName` its name from the type and subtype.
void chooseSubtype(TotalAnalysÅtgärdClass& measure, int subtype, bool autoName);

/// Which controls of the scope a type offers.
struct ScopeOffer {
    bool dayTypes = false;
    bool rooms = false;
    bool zones = false;
    bool horizon = false;
    bool detailed = false;
    bool share = true;  ///< the share of the building
};
ScopeOffer scopeOf(const TotalAnalysÅtgärdClass& measure, int roomTypes, bool coRun);

/// What the measure does to the building as it is now, line by line; empty where the type says nothing.
struct Preview {
    QStringList lines;
    QStringList facades;  ///< under each facade's share, for doors
};
Preview previewOf(const TotalAnalysÅtgärdClass& measure, const Project& project, float treatedArea);

/// The entries of the fixed-place list of a package of `count` measures.
QStringList fixedPlaces(int count);
/// The entries of the list of measures that must be carried out first.
QStringList precedingMeasures(const TotalAnalysClass& package);
/// The colour that marks a chosen group of element 0..3, 0xBBGGRR.
std::int32_t groupColour(int element);

/// The most lifetime classes that a package holds.
inline constexpr int maxLifetimeClasses = 25;

/// Adds a lifetime class to the package and gives its number, or nothing where a class of those years is
/// there already or no more fit.
std::optional<int> addLifetime(TotalAnalysClass& package, float years, std::int32_t colour);

/// What the program offers the editor of the figures that other parts work out.
MeasureEditorServices programMeasureServices();

/// The building's present values that the read button puts into the panel, by data value; empty for a type
/// that has none.
std::vector<std::pair<int, QString>> presentValues(const TotalAnalysÅtgärdClass& measure,
                                                   const Project& project);

/// Brings the lifetime classes of `edited` into `package` where the editor changed them from `opened`: a
/// class made while the editor was open stays when it is cancelled.
void takeEditedLifetimes(TotalAnalysClass& package, const TotalAnalysClass& opened,
                         const TotalAnalysClass& edited);

/// Makes sure that the package has a measure at `place`, as a new one, and at least one lifetime class.
void prepareForEditing(TotalAnalysClass& package, int place);

/// Brings what the editor's OK gives into `package` as it stands then: the measure at `place`, and the groups
/// and lifetime classes where the editor changed them from `opened`, the package it was given. What was
/// changed in the package meanwhile is kept.
void takeEditedMeasure(TotalAnalysClass& package, const TotalAnalysClass& opened,
                       const TotalAnalysClass& edited, int place);
