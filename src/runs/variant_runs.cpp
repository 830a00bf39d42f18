#include "runs/variant_runs.h"

#include <thread>

#include "engine/calculate.h"

void forEachSideBySide(int count, int threads, const std::function<void(int)>& task) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) task(i);
    };
    const int cores =
        threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> helpers;
    for (int h = 1; h < std::min(cores, count); ++h) helpers.emplace_back(work);
    work();
}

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
