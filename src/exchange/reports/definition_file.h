#pragma once

// The ".QH5Report" file of a report definition: its split sign on the first line, then key lines.

#include <QStringList>

#include "exchange/reports/report_definition.h"

/// The lines of the file, in the order they are written.
QStringList definitionLines(const ReportDefinition& definition, QChar splitSign);
/// Writes them; throws a FileError when the file cannot be written.
void SaveFile(const ReportDefinition& definition, QChar splitSign, const QString& path);

/// Reads the lines into `definition`, replacing every field that they carry; the rest stays. Gives the file's
/// split sign.
QChar readDefinitionLines(const QStringList& lines, ReportDefinition& definition);
/// Reads the file; throws a FileError when it cannot be read.
QChar OpenFile(const QString& path, ReportDefinition& definition);
