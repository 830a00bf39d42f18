#include "runs/variant_runs.h"

#include <atomic>
#include <mutex>

#include "core/side_by_side.h"
#include "engine/calculate.h"

namespace {

/// Lets a table go, leaving it without storage.
template <class T>
void letGo(T& table) {
    [[maybe_unused]] const T gone = std::move(table);
}

/// The inputs of a series' runs, one for each floor area and heating system; most series share one.
class SharedInputs {
public:
    std::shared_ptr<const Project> like(std::shared_ptr<const Project> inputs) {
        const std::scoped_lock lock(mutex_);
        for (const std::shared_ptr<const Project>& kept : kept_)
            if (kept->building.Bv_Totalyta == inputs->building.Bv_Totalyta &&
                kept->HeatingSystem == inputs->HeatingSystem)
                return kept;
        return kept_.emplace_back(std::move(inputs));
    }

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<const Project>> kept_;
};

/// Keeps of a run what the windows and exports of a series read (see VariantResult), so that a long series
/// fits in memory.
void keepWhatSeriesShow(Run& run, SharedInputs& inputs) {
    run.letGoOfDetail();
    for (UnitResults& unit : run.supply.units) letGo(unit.classes);
    if (run.inputs) run.inputs = inputs.like(std::move(run.inputs));
}

}  // namespace

std::vector<VariantResult> runVariants(const std::vector<Variant>& variants, const ClimateClass& climate,
                                       const SeriesControl& control) {
    const int total = static_cast<int>(variants.size());
    std::vector<VariantResult> results(variants.size());
    std::atomic<int> done = 0;
    SharedInputs inputs;
    const auto stopped = [&] { return control.stop && control.stop->load(); };
    forEachSideBySide(total, control.threads, [&](int i) {
        VariantResult& result = results[static_cast<std::size_t>(i)];
        const Variant& variant = variants[static_cast<std::size_t>(i)];
        std::shared_ptr<Run> full;
        if (stopped()) {
            result.stopped = true;
        } else {
            RunOptions options = variant.options;
            const auto ownCancel = options.cancelled;
            options.cancelled = [&, ownCancel] { return stopped() || (ownCancel && ownCancel()); };
            try {
                full = std::make_shared<Run>(calculate(variant.project, climate, options));
                result.run = full;
            } catch (const RunCancelled&) {
                result.stopped = true;
            } catch (const std::exception& error) {
                result.failure = QString::fromUtf8(error.what());
            }
        }
        if (control.finished) control.finished(i, result);
        if (full) {
            // Whoever was told of the whole run and holds on to it keeps it whole.
            if (full.use_count() > 2) full = std::make_shared<Run>(*full);
            keepWhatSeriesShow(*full, inputs);
            result.run = std::move(full);
        }
        const int count = ++done;
        if (control.progress) control.progress(count, total);
    });
    return results;
}
