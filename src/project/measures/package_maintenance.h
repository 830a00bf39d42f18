#pragma once

// Keeping a package's list of measures in order outside an analysis.

#include <QDateTime>
#include <QString>
#include <functional>

#include "project/measures/measure_package.h"

/// Removes measure `place`, counted from 1; the later ones move down and take their new numbers. A place
/// outside the package changes nothing.
void Deldata(TotalAnalysClass& package, int place);

/// Puts a copy of measure `place` right after it; the later ones move up and take their new numbers.
void Clone(TotalAnalysClass& package, int place);

/// Makes `package` a copy of `source`, every measure included. How the next analysis is ranked and shown,
/// and the working values of the last one, stay as `package` had them.
void CopyOf(TotalAnalysClass& package, const TotalAnalysClass& source);

/// A moment as measure records keep it (`Datum`): days since 30 December 1899, the time of day as the
/// fraction.
double MeasureDate(const QDateTime& moment);

/// Asks with `prompt`, showing `answer` at first; an empty text for Cancel.
using AskForText = std::function<QString(const QString& title, const QString& prompt, const QString& answer)>;

/// Asks for the file that describes `what` for measure `measure` until one exists. Gives it, or an empty text
/// when the user answers with nothing.
QString CheckMyFile(const QString& what, int measure, QString file, const AskForText& ask);

/// The name of a measure as the analysis shows it: that of its combination group where the package says so.
QString NamnCmx(const TotalAnalysClass& package, const TotalAnalysÅtgärdClass& measure);

/// The members of the measure's exclusion group, as "`start`,1,3 och 4". Empty for group 0 or less.
QString GruppText(const TotalAnalysClass& package, const TotalAnalysÅtgärdClass& measure, int group,
                  const QString& start);
