#include "exchange/reports/report_reception.h"

#include <thread>

#include "climate/climate_loading.h"
#include "core/messages.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "platform/error.h"
#include "project/file/project_file.h"
#include "results/figures/run_store.h"
#include "results/run.h"

using namespace Qt::StringLiterals;

ReceivedSimulation loadSimulation(const QString& path, const PrimEnergyData& catalogue,
                                  const ClimateFolders& folders, ProgramSettings settings) {
    try {
        auto project = std::make_shared<Project>(ReadProjectFile(path, catalogue));
        const ClimateClass climate = LoadClimate(project->site.climate, folders);
        // As the main window calculates a project: the inputs that the run derives and the run filed among
        // the stored runs are the file's. The settings are a copy, so the user's stay as they were.
        auto run = std::make_shared<const Run>(
            calculate(*project, climate, {.Pl_ShowStoredHeat = settings.results.Pl_ShowStoredHeat}));
        adoptDerivedInputs(*project, *run);
        fileRun(project->storedRuns, *run, settings);
        return {std::move(project), std::move(run)};
    } catch (const std::exception& error) {
        throw Error(path + u": "_s + QString::fromUtf8(error.what()));
    }
}

QStringList filesToReceive(const ReportDefinition& definition) {
    QStringList files;
    if (!definition.ReferenceFile.isEmpty()) files << definition.ReferenceFile;
    files << definition.RefFiles.mid(0, mostFurtherFiles);
    return files;
}

std::vector<ReceivedSimulation> loadSimulations(const QStringList& paths,
                                                const std::function<ReceivedSimulation(const QString&)>& load,
                                                QStringList& failures) {
    std::vector<ReceivedSimulation> simulations(paths.size());
    std::vector<QString> errors(paths.size());
    std::vector<std::thread> threads;
    for (int i = 0; i < paths.size(); ++i)
        threads.emplace_back([&, i] {
            try {
                simulations[i] = load(paths[i]);
            } catch (const std::exception& error) {
                errors[i] = QString::fromUtf8(error.what());
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (const QString& error : errors)
        if (!error.isEmpty()) failures << error;
    return simulations;
}

namespace {

/// Stores one result set from a simulation, or from the open project when there is none; a file that could
/// not be read gives a set that is marked as holding no simulation, so that no other building's figures stand
/// under its name.
void store(ReportValues& values, int set, const VariableSources& present,
           const ReceivedSimulation* simulation) {
    if (simulation && !simulation->project) {
        values.SetDataMemory(set, u"unset"_s);
        return;
    }
    VariableSources& sources = values.catalogue().sources();
    const VariableSources kept = sources;
    if (simulation) {
        sources.project = simulation->project.get();
        sources.run = simulation->run.get();
    } else {
        sources.project = present.project;
        sources.run = present.run;
    }
    values.SetDataMemory(set);
    sources = kept;
}

}  // namespace

Reception receiveData(const ReportDefinition& definition, ReportValues& values,
                      const VariableSources& present, const std::vector<ReceivedSimulation>& received,
                      Messages* messages) {
    Reception reception;
    values.ValuesReceived = true;
    std::size_t next = 0;
    if (!definition.ReferenceFile.isEmpty()) {
        // Set 1 bears the reference's name too, until a further file gives it its own.
        values.ValueText(0, 0) = values.ValueText(0, 1) = definition.ReferenceFile;
        store(values, 0, present, next < received.size() ? &received[next] : nullptr);
        ++next;
        reception.loadLines << u"Reference Simulation : "_s + definition.ReferenceFile + u" Info:"_s +
                                   values.ValueText(1, 0);
    } else {
        store(values, 0, present, nullptr);
        values.ValueText(0, 0) = u"Present"_s;
        values.ValueText(0, -1) = u"Present eko"_s;
        reception.loadLines << u"Reference Simulation : Present Info : "_s + values.ValueText(1, 0);
    }
    reception.NrOfFiles = std::min<int>(int(definition.RefFiles.size()), mostFurtherFiles);
    if (definition.RefFiles.size() >= mostFurtherFiles && messages)
        messages->informPlainly(Strings(22455));  // can't handle more than 32 files
    for (int i = 1; i <= reception.NrOfFiles; ++i) {
        values.ValueText(0, i) = definition.RefFiles[i - 1];
        store(values, i, present, next < received.size() ? &received[next] : nullptr);
        ++next;
        reception.loadLines << u"Simulation : %1 Info : "_s.arg(i) + values.ValueText(1, i);
    }
    return reception;
}

QStringList generationLog(const ReportDefinition& definition, const ReportValues& values, int nrOfFiles) {
    QStringList lines{u"VariableFileNr=%1"_s.arg(nrOfFiles)};
    auto numberPart = [](int n) { return (n < 0 ? u"-"_s : u" "_s) + QString::number(std::abs(n)) + u' '; };
    const int count = int(definition.variables.size());
    for (int j = 0; j <= nrOfFiles; ++j) {
        lines << u"VariableNr=%1"_s.arg(count);
        for (int v = 1; v <= count; ++v)
            lines << QString::number(j) + QString::number(v) + definition.variables[v - 1].MallName +
                         values.ValueText(v, j) + numberPart(definition.variables[v - 1].NrVariable);
        lines << u"EquationNr=%1"_s.arg(definition.equations.size());
        for (std::size_t e = 0; e < definition.equations.size(); ++e)
            // Equations have no catalogue number; the log gives them 0.
            lines << QString::number(j) + QString::number(e + 1) + definition.equations[e].Name +
                         values.EquationValueText(int(e) + 1, j) + numberPart(0);
    }
    return lines;
}
