#pragma once

// A report definition: which template is filled, from which simulations, with which variables, equations,
// diagrams and free texts.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

/// One variable that the template contains.
struct TemplateVariable {
    QString MallName;      ///< as written in the template
    int NrVariable = 0;    ///< in the catalogue of report variables
    QString Description;   ///< the catalogue's name when it was chosen
    QString CodeVariable;  ///< the six-digit status code of its presentation
    QString Extra;         ///< carried from the file unchanged
    bool operator==(const TemplateVariable&) const = default;
};

/// A named expression over the template variables.
struct Equation {
    QString Name;
    QString Def = QStringLiteral("X");
    QString SortText;  ///< the unit text shown beside the result; not in the file
    bool operator==(const Equation&) const = default;
};

struct StapleRef {
    int StapleFileNr = 0;  ///< 0 or 1 the current project, n > 1 result set n - 1
    QString StapleBaseText;
    int StapleBaseType = 0;  ///< how the label is formed, 0..9
    bool operator==(const StapleRef&) const = default;
};

struct LevelsRef {
    int LevelColor = 0;    ///< red in the low byte
    QString LevelRef;      ///< the template variable whose value the level shows
    int LevelRefType = 0;  ///< 0 no text, 1 its own text, 2 the variable's description
    QString LevelOwnText;
    bool operator==(const LevelsRef&) const = default;
};

inline constexpr int mostBars = 5;
inline constexpr int mostLevels = 5;

struct ReportDiagram {
    QString MallNameGraph;      ///< its name in the template
    QString NameGraph;          ///< the chart definition it is drawn from
    QString RefObjectVariable;  ///< carried
    int NrOfLevelsv = 2;
    int NrOfStapesv = 2;
    std::array<int, 5> Yax{100, 0, 2, 1, 1};  ///< the y axis: its maximum first
    std::array<StapleRef, mostBars> bars;
    std::array<std::array<LevelsRef, mostLevels>, mostBars> levels;  ///< [bar][level]
    bool operator==(const ReportDiagram&) const = default;
};

struct FreeText {
    QString text;
    QString name;
    bool operator==(const FreeText&) const = default;
};

inline constexpr int mostEntries = 999;

struct ReportDefinition {
    QString MyReportFile;  ///< the definition's name, without folder and ending
    QString TempletFileName;
    QString ReportName = QStringLiteral("QH5Outfile.doc");
    QString SaveArea;
    int SaveReport = 0;
    QString StdUrl;
    int Multireport = 0;
    int RefFileOption = 1;  ///< 1: the current project is the reference object
    QString ReferenceFile;
    QStringList RefFiles;
    std::vector<TemplateVariable> variables;
    std::vector<Equation> equations;
    std::vector<ReportDiagram> diagrams;
    std::vector<FreeText> freeTexts;
    bool operator==(const ReportDefinition&) const = default;
};

/// What a name is among the names of a definition.
enum class NameUse { Free = 0, Taken = 1, HasSplitSign = 2, LevelReference = 3 };

/// Whether `name` may be given; `ownEntry` is 1000 + i for variable i, 2000 + i for diagram i, 3000 + i for
/// equation i (all from 1), 0 for none.
NameUse CheckMallName(const ReportDefinition& definition, const QString& name, int ownEntry, QChar splitSign);

/// The message for a name with the split sign in it.
QString splitSignMessage(QChar splitSign);

/// Where the first text of the definition that holds `sign` is, or nothing.
QString placeOfSign(const ReportDefinition& definition, QChar sign);

/// The line that tells the user where the report will go.
QString Describe(const ReportDefinition& definition);

class DataContainer;

/// The presentation choices that an automatic name tells of.
struct NameOptions {
    int timePart = 0, areaBasis = 0, quantityKind = 0;
};

/// The automatic name of a template variable for catalogue number `n`: kind 0 long, 1 short, 2 complete;
/// `direction` when the variable is given per facade.
QString automaticName(DataContainer& catalogue, int kind, int n, const QString& status, bool direction,
                      const NameOptions& options);

/// A diagram as a new one is made: the defaults, then those of the diagram panel.
ReportDiagram newDiagram();

/// Gives `diagram` the defaults of a new diagram, leaving the fields they do not name.
void InitNewGraph(ReportDiagram& diagram);
