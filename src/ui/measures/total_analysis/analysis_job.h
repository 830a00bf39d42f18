#pragma once

// What the total-analysis window and the analysis's thread share while an analysis runs.

#include <atomic>
#include <memory>
#include <vector>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "measures/measures_analysis.h"
#include "measures/result_rows.h"
#include "project/library/libraries.h"
#include "ui/measures/total_analysis/analysis_window.h"
#include "ui/measures/total_analysis/forwarded_messages.h"

/// What the window shows of a running analysis.
struct TotalAnalysisWindow::Progress {
    float share = 0;
    QString status, summary;
    std::vector<ResultRow> chosen, tried;
    bool heatMissing = false, negativeRadiators = false;
};

/// What the analysis's thread works on: copies, so that nothing it reads changes under it.
struct TotalAnalysisWindow::Job {
    TotalAnalysClass package;
    AnalysisState state;
    Project building;
    ClimateClass climate;
    /// The co-run description to analyse in place of the building, with where its zones' climates lie.
    QString coRunFile;
    ClimateFolders climateFolders;
    PrimEnergyData catalogue;
    AnalysisTariffs tariffs;
    std::int16_t UseAllMeasure = 0;
    std::int16_t ExitIfError_Auto = 1;
    bool stepping = true;
    std::unique_ptr<ForwardedMessages> messages;
    bool completed = false;
    QString failure;
    /// The progress the window has yet to show, handed over without a lock: the analysis runs below the
    /// window's priority, and a window waiting for a lock that it holds waits as long as the machine is busy.
    std::atomic<Progress*> latest = nullptr;
    ~Job() { delete latest.exchange(nullptr); }
};
