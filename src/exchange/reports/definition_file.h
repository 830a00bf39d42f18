#pragma once

// The ".QH5Report" file of a report definition: its split sign on the first line, then key lines.

#include <QStringList>
#include <array>

#include "exchange/reports/report_definition.h"

/// The lines of the file, in the order they are written.
QStringList definitionLines(const ReportDefinition& definition, QChar splitSign);
/// Writes them; throws a FileError when the file cannot be written.
void SaveFile(const ReportDefinition& definition, QChar splitSign, const QString& path);

/// Reads the lines into `definition`, replacing every field that they carry; the rest stays. Gives the file's
/// split sign.
QChar readDefinitionLines(const QStringList& lines, ReportDefinition& definition);
/// The table of the lines key1(index) to key5(index), five whole numbers each: [value][line]. Nothing that
/// the definition writes has such lines; a table that a file may hold is read so.
std::array<std::array<int, 5>, 5> readArrayLines(const QStringList& lines, const QString& key, int index);
/// Reads the file; throws a FileError when it cannot be read.
QChar OpenFile(const QString& path, ReportDefinition& definition);
