#include "ui/runs/series_runner.h"
#include "platform/threads.h"

#include <QApplication>

SeriesRunner::SeriesRunner(QWidget* owner, const QString& stopCaption)
    : owner_(owner), progress_(new QProgressBar(owner)), stop_(new QPushButton(stopCaption, owner)) {
    progress_->setRange(0, 1);
    progress_->setValue(0);
    // Stop stands ready whether or not a series runs: each series clears the request as it starts, so a press
    // between series has no effect.
    QObject::connect(stop_, &QPushButton::clicked, owner, [this] { requestStop(); });
}

SeriesRunner::~SeriesRunner() {
    // The series stops, and its worker ends, before the window that it reports to goes.
    shared_->alive = false;
    *stopFlag_ = true;
    if (worker_.joinable()) worker_.join();
}

void SeriesRunner::start(std::vector<Variant> variants, ClimateClass climate,
                         std::function<void(int, const VariantResult&)> each,
                         std::function<void(const std::vector<VariantResult>&)> done, int threads) {
    if (running_) return;
    running_ = true;
    if (worker_.joinable()) worker_.join();  // the one before, which has told its end
    *stopFlag_ = false;
    progress_->setRange(0, std::max<int>(1, static_cast<int>(variants.size())));
    progress_->setValue(0);
    const QPointer<QWidget> owner = owner_;
    const auto shared = shared_;
    const auto stop = stopFlag_;
    // Handed to the application, which outlives every window, and run only while the owner is there.
    const auto back = [owner, shared](std::function<void()> call) {
        QMetaObject::invokeMethod(
            qApp,
            [owner, shared, call = std::move(call)] {
                if (shared->alive && owner) call();
            },
            Qt::QueuedConnection);
    };
    worker_ = std::thread([this, back, stop, threads, variants = std::move(variants),
                           climate = std::move(climate), each, done] {
        runBelowNormalPriority();
        SeriesControl control;
        control.threads = threads;
        control.stop = stop.get();
        control.finished = [&](int index, const VariantResult& result) {
            back([this, each, index, result] {
                progress_->setValue(progress_->value() + 1);
                if (each) each(index, result);
            });
        };
        std::vector<VariantResult> results = runVariants(variants, climate, control);
        back([this, done, results = std::move(results)] {
            running_ = false;
            if (done) done(results);
        });
    });
}
