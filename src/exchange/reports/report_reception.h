#pragma once

// Receiving the data of a report: the reference object and the further simulation files, each read into a
// project of its own and calculated, their presented values kept per simulation. The open project is never
// replaced.

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "climate/climate_folders.h"
#include "core/settings/program_settings.h"
#include "exchange/reports/report_values.h"

class Messages;
struct PrimEnergyData;

/// A simulation as the values are taken from it.
struct ReceivedSimulation {
    std::shared_ptr<const Project> project;
    std::shared_ptr<const Run> run;
};

/// Reads a project file and calculates it in its own climate, as the main window calculates a project with
/// `settings`. Throws an Error that names the file.
ReceivedSimulation loadSimulation(const QString& path, const PrimEnergyData& catalogue,
                                  const ClimateFolders& folders, ProgramSettings settings);

/// The files that a reception reads, in the order of their result sets: the reference file, if any, first.
QStringList filesToReceive(const ReportDefinition& definition);

/// The most further files that one reception reads.
inline constexpr int mostFurtherFiles = 31;

/// Calculates the files side by side; a file that fails gives an empty simulation and its message.
std::vector<ReceivedSimulation> loadSimulations(const QStringList& paths,
                                                const std::function<ReceivedSimulation(const QString&)>& load,
                                                QStringList& failures);

struct Reception {
    QStringList loadLines;  ///< what the list of received simulations shows
    int NrOfFiles = 0;      ///< further files received
};

/// Stores the value texts of every simulation. `present` gives the values of the open project; `received`
/// holds the loaded simulations in the order of filesToReceive.
Reception receiveData(const ReportDefinition& definition, ReportValues& values,
                      const VariableSources& present, const std::vector<ReceivedSimulation>& received,
                      Messages* messages);

/// The lines of the generation log.
QStringList generationLog(const ReportDefinition& definition, const ReportValues& values, int nrOfFiles);
