#pragma once

// A series of variants calculated on other threads while the window stays responsive: a progress bar, a
// stop button, and each result handed to the window as it comes.

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "climate/climate.h"
#include "runs/variant_runs.h"

class SeriesRunner {
public:
    /// The progress bar and the stop button are the owner's to place; they show the state by themselves.
    SeriesRunner(QWidget* owner, const QString& stopCaption);
    ~SeriesRunner();
    SeriesRunner(const SeriesRunner&) = delete;
    SeriesRunner& operator=(const SeriesRunner&) = delete;

    QProgressBar* progress() const { return progress_; }
    QPushButton* stopButton() const { return stop_; }
    bool running() const { return running_; }

    /// Starts the series unless one runs. `each` gets every result in the owner's thread as it arrives, in
    /// whatever order they finish; `done` gets them all in the order of the variants.
    void start(std::vector<Variant> variants, ClimateClass climate,
               std::function<void(int index, const VariantResult& result)> each,
               std::function<void(const std::vector<VariantResult>& results)> done, int threads = 0);
    void requestStop() { *stopFlag_ = true; }

private:
    struct Shared {
        std::atomic<bool> alive = true;
    };
    QWidget* owner_;
    QProgressBar* progress_;
    QPushButton* stop_;
    bool running_ = false;
    std::shared_ptr<std::atomic<bool>> stopFlag_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::thread worker_;
};
