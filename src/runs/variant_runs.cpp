#include "runs/variant_runs.h"

#include <atomic>

#include "core/side_by_side.h"
#include "engine/calculate.h"

std::vector<VariantResult> runVariants(const std::vector<Variant>& variants, const ClimateClass& climate,
                                       const SeriesControl& control) {
    const int total = static_cast<int>(variants.size());
    std::vector<VariantResult> results(variants.size());
    std::atomic<int> done = 0;
    const auto stopped = [&] { return control.stop && control.stop->load(); };
    forEachSideBySide(total, control.threads, [&](int i) {
        VariantResult& result = results[static_cast<std::size_t>(i)];
        const Variant& variant = variants[static_cast<std::size_t>(i)];
        if (stopped()) {
            result.stopped = true;
        } else {
            RunOptions options = variant.options;
            const auto ownCancel = options.cancelled;
            options.cancelled = [&, ownCancel] { return stopped() || (ownCancel && ownCancel()); };
            try {
                result.run = std::make_shared<const Run>(calculate(variant.project, climate, options));
            } catch (const RunCancelled&) {
                result.stopped = true;
            } catch (const std::exception& error) {
                result.failure = QString::fromUtf8(error.what());
            }
        }
        if (control.finished) control.finished(i, result);
        const int count = ++done;
        if (control.progress) control.progress(count, total);
    });
    return results;
}
