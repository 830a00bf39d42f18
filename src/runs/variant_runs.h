#pragma once

// Series of variants of one building, calculated side by side on all cores. Each variant is a project value
// of its own with the options of its run; the open project is never touched.

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/run_options.h"
#include "project/project.h"
#include "results/run.h"

struct ClimateClass;

/// One calculation of a series: the project as the variant has it, and the options of its run.
struct Variant {
    Project project;
    RunOptions options;
    /// Where the variant was made from, to be shown in the results: a workbook column, a step value.
    QString label;
};

/// What came of one variant: its year, or why there is none.
struct VariantResult {
    /// The year as the series' windows and exports read it: its warnings, result set, supply figures (but
    /// those of each temperature class), cooling factor and rule check, and as its inputs a project with
    /// the variant's floor area and heating system. Its other tables are let go, and must not be read.
    /// `SeriesControl::finished` is told of the whole run.
    std::shared_ptr<const Run> run;
    QString failure;       ///< empty when the run succeeded
    bool stopped = false;  ///< the series was stopped before this variant was calculated
};

/// How a series runs. The results do not depend on the number of threads or their order.
struct SeriesControl {
    int threads = 0;  ///< 0: one per core
    /// Told once for each variant that is done, from the thread that calculated it, with the count done.
    std::function<void(int done, int total)> progress;
    /// Told of each variant's result as soon as it is there, from the thread that calculated it.
    std::function<void(int index, const VariantResult& result)> finished;
    /// Set to end the series: variants under way are broken off, those not yet begun are left out.
    const std::atomic<bool>* stop = nullptr;
};

/// Calculates every variant in `climate`. The results lie in the order of the variants.
std::vector<VariantResult> runVariants(const std::vector<Variant>& variants, const ClimateClass& climate,
                                       const SeriesControl& control = {});
