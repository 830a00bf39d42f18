#pragma once

// The pictures of a report and the filling of its document.

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "exchange/reports/report_diagrams.h"
#include "printing/charts/chart.h"

class Messages;

/// A diagram of the definition as a chart: its bars side by side, their levels stacked.
Chart diagramChart(const ReportDefinition& definition, const ReportDiagram& diagram, const BarData& data,
                   DataContainer& catalogue);

class FileReader;
class Graph;
class Legends;

/// Loads the chart definition `file` of `folder` into the reader, the description and the legend templates,
/// and hands the description the report's variables, their stored values and the files. False when the file
/// cannot be read, which `messages` is told.
bool SetDataToGraph(const QString& folder, const QString& file, FileReader& reader, Graph& graph,
                    Legends& legends, const ReportDefinition& definition, ReportValues& values,
                    Messages& messages);

/// The chart of a diagram: from its chart definition in `folder` when it names one that can be read,
/// otherwise from its own bars and levels.
Chart reportDiagramChart(const ReportDefinition& definition, const ReportDiagram& diagram,
                         ReportValues& values, const QString& folder, Messages& messages);

/// The chart drawn off-screen, `points` large, as PNG bytes.
QByteArray chartPng(const Chart& chart, QSizeF points);

/// A built-in diagram drawn into a rectangle of `points`, as the document would hold it.
QByteArray builtInDiagramPng(const QString& type, QSizeF points, int fontSize, const QString& fontName);

/// Fills a copy of the template with the stored values of result sets 0..`nrOfFiles` and the diagrams, and
/// writes it to `outputPath`; `lastChart`, when given, gets the chart of the last diagram. Throws a FileError
/// when the template cannot be read or the report written.
void fillReport(const ReportDefinition& definition, ReportValues& values, int nrOfFiles,
                const QString& templatePath, const QString& outputPath, const QString& chartFolder,
                Messages* messages, Chart* lastChart = nullptr);

/// Fills every placeholder of the template that names a built-in diagram type with that diagram.
void checkDiagrams(const QString& templatePath, const QString& outputPath, const QStringList& templateNames,
                   const QStringList& graphNames, Messages* messages);

struct Project;
struct ProgramSettings;

/// The results window's chart of the stored runs, put at the start of the picture report's template at half
/// its height, and the report written to `outputPath`.
void makePictureReport(const Project& project, const ProgramSettings& settings, const QString& templatePath,
                       const QString& outputPath);
