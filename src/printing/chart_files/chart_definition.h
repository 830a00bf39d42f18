#pragma once

// Chart-definition files: a chart description's lines, then its legend templates. Lines of other keys are
// passed over when a file is read.

#include <QStringList>

class FileReader;
class Graph;
class Legends;
class Messages;

inline const QString chartDefinitionSuffix = "QH5ReportDiagram";

/// The lines of a chart-definition file.
QStringList chartDefinitionLines(const Graph& graph, const Legends& legends, const FileReader& reader);

/// Reads a file into the reader, then the description and the templates from it. A missing or unreadable file
/// is told to `messages`, and leaves all three as they were.
bool loadChartDefinition(const QString& path, FileReader& reader, Graph& graph, Legends& legends,
                         Messages& messages);
/// Writes the file through a safe save: a failure leaves the old file and throws a FileError.
void saveChartDefinition(const QString& path, const Graph& graph, const Legends& legends,
                         const FileReader& reader);
