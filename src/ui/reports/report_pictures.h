#pragma once

// The pictures of a report and the filling of its document.

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "printing/charts/chart.h"
#include "reports/report_diagrams.h"

class Messages;

/// A diagram of the definition as a chart: its bars side by side, their levels stacked.
Chart diagramChart(const ReportDefinition& definition, const ReportDiagram& diagram, const BarData& data,
                   DataContainer& catalogue);

/// The chart drawn off-screen, `points` large, as PNG bytes.
QByteArray chartPng(const Chart& chart, QSizeF points);

/// A built-in diagram drawn into a rectangle of `points`, as the document would hold it.
QByteArray builtInDiagramPng(const QString& type, QSizeF points, int fontSize, const QString& fontName);

/// The preview of a diagram's bars, drawn on a picture `size` high.
QImage barPreview(const BarData& data, const ReportDiagram& diagram, int size);

/// Fills a copy of the template with the stored values of result sets 0..`nrOfFiles` and the diagrams, and
/// writes it to `outputPath`. Throws a FileError when the template cannot be read or the report written.
void fillReport(const ReportDefinition& definition, ReportValues& values, int nrOfFiles,
                const QString& templatePath, const QString& outputPath, Messages* messages);

/// Fills every placeholder of the template that names a built-in diagram type with that diagram.
void checkDiagrams(const QString& templatePath, const QString& outputPath, const QStringList& templateNames,
                   const QStringList& graphNames, Messages* messages);

struct Project;
struct ProgramSettings;

/// The results window's chart of the stored runs, put at the start of the picture report's template at half
/// its height, and the report written to `outputPath`.
void makePictureReport(const Project& project, const ProgramSettings& settings, const QString& templatePath,
                       const QString& outputPath);
