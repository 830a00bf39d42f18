#pragma once

// The bars and levels of a report diagram turned into values, labels, level texts and colours.

#include <QString>
#include <vector>

#include "exchange/reports/report_values.h"

/// The first template variable (from 1) whose name is the level's reference; -1 when none.
int GetMyLevelRef(const ReportDefinition& definition, const ReportDiagram& diagram, int level, int bar);
/// The level's reference text with its prefix, and without.
QString LevelRefText(const ReportDefinition& definition, const ReportDiagram& diagram, int level, int bar,
                     int variable);
QString LevelRefTextS(const ReportDefinition& definition, const ReportDiagram& diagram, int level, int bar,
                      int variable);
/// The label of a bar.
QString StapelBaseText(const ReportDefinition& definition, const ReportDiagram& diagram, int bar,
                       ReportValues& values);

/// One diagram's data by bar (from 1) and level (from 1).
struct BarData {
    std::vector<std::vector<double>> values;  ///< [bar][level]; level 0 is 0
    std::vector<std::vector<QString>> texts;
    std::vector<std::vector<int>> colours;
    std::vector<QString> labels;  ///< [bar]
};

/// Whether some bar shows a further simulation file, so that the received values are asked for.
bool showsFurtherFiles(const ReportDiagram& diagram);
/// Fills the data of every bar; `useReceived` takes the stored values of the bars that show further files.
BarData MultiGetdata(const ReportDefinition& definition, const ReportDiagram& diagram, ReportValues& values,
                     bool useReceived);

/// The number that a value text begins with, read with the point as decimal sign.
double barValueOf(const QString& text);
