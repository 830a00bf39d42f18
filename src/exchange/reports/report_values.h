#pragma once

// The value memory of a report: the presented texts of its variables and equations for each simulation, and
// the evaluator of its equations.

#include <QString>

#include "core/array.h"
#include "exchange/reports/report_definition.h"
#include "exchange/reports/report_variables.h"

class Messages;

/// Rows -7..-1 the identification texts of a set, 0 its label, 1.. the variables; sets -1 the economy
/// reference, 0 the reference object, 1..31 the further simulation files.
using ValueRows = Range<-10, 999>;
using ResultSets = Range<-5, 32>;

/// The six-character status code of presentation choices; decimals above 9 are kept as 0.
QString statusString(int timePart, int areaBasis, int quantityKind, int unitScale, int decimals,
                     bool withUnit);

class ReportValues {
public:
    ReportValues(const ReportDefinition& definition, DataContainer& catalogue, Messages* messages = nullptr)
        : definition_(definition), catalogue_(catalogue), messages_(messages) {}

    Array<QString, ValueRows, ResultSets> ValueText;
    Array<QString, ValueRows, ResultSets> EquationValueText;
    bool ValuesReceived = false;  ///< names take the stored texts, not the catalogue's present values

    /// Stores the texts of result set `set` from the catalogue as its sources stand; a non-empty `setText`
    /// marks a set that holds no simulation.
    void SetDataMemory(int set, const QString& setText = {});

    /// The value of an expression, as text.
    QString ValueOfDataString(const QString& expression);

    DataContainer& catalogue() { return catalogue_; }
    /// Where the evaluator's messages go; none: not told.
    void setMessages(Messages* messages) { messages_ = messages; }

private:
    QString evaluate(const QString& text);
    QString substitute(QString text);
    QString replaceReferences(const QString& text, const QString& name, int row, bool equation,
                              const QString& live) const;
    void tell(const QString& text) const;
    bool enter();

    const ReportDefinition& definition_;
    DataContainer& catalogue_;
    Messages* messages_;
    int NestingLevel = 0;
};
