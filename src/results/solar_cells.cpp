#include "results/solar_cells.h"

#include <QDate>
#include <algorithm>
#include <mutex>

SolarHourTable::SolarHourTable(int unitCount, bool withHours) {
    slot_.fill(-1);
    int next = 0;
    const auto give = [&](int consumer) { slot_(consumer) = next++; };
    for (int consumer = SolarConsumer::Export; consumer <= SolarConsumer::RadiatorsOf; ++consumer)
        give(consumer);
    for (int k = 1; k <= unitCount; ++k)
        for (int base : {SolarConsumer::RadiatorsOf, SolarConsumer::VentilationOf, SolarConsumer::HotWaterOf})
            give(base + k);
    for (int consumer = SolarConsumer::PropertyBasic; consumer <= SolarConsumer::AllCollected; ++consumer)
        give(consumer);
    width_ = static_cast<std::size_t>(next);
    if (withHours) values_ = Values(Months::size * DaysOfMonth::size * HoursOfDay::size * width_);
}

namespace {

/// Storage given back by tables that are gone, up to some tables' worth, for any thread to take again.
class KeptStorage {
public:
    std::vector<float> take(std::size_t size) {
        std::unique_lock lock(mutex_);
        const auto found =
            std::ranges::find_if(kept_, [&](const auto& values) { return values.size() == size; });
        if (found == kept_.end()) {
            lock.unlock();
            return std::vector<float>(size);
        }
        std::vector<float> values = std::move(*found);
        kept_.erase(found);
        bytes_ -= size * sizeof(float);
        lock.unlock();
        std::ranges::fill(values, 0.f);
        return values;
    }

    void giveBack(std::vector<float>&& values) {
        const std::size_t size = values.size() * sizeof(float);
        if (size == 0) return;
        const std::scoped_lock lock(mutex_);
        if (bytes_ + size > mostBytes) return;
        bytes_ += size;
        kept_.push_back(std::move(values));
    }

private:
    static constexpr std::size_t mostBytes = 32 << 20;
    std::mutex mutex_;
    std::vector<std::vector<float>> kept_;
    std::size_t bytes_ = 0;
};

KeptStorage& keptStorage() {
    static KeptStorage store;
    return store;
}

}  // namespace

SolarHourTable::Values::Values(std::size_t size) : values_(keptStorage().take(size)) {}

SolarHourTable::Values::Values(const Values& other) : values_(keptStorage().take(other.values_.size())) {
    std::ranges::copy(other.values_, values_.begin());
}

SolarHourTable::Values& SolarHourTable::Values::operator=(const Values& other) {
    if (this != &other) *this = Values(other);
    return *this;
}

SolarHourTable::Values& SolarHourTable::Values::operator=(Values&& other) noexcept {
    if (this != &other) {
        keptStorage().giveBack(std::move(values_));
        values_ = std::move(other.values_);
        other.values_.clear();
    }
    return *this;
}

SolarHourTable::Values::~Values() { keptStorage().giveBack(std::move(values_)); }

double SolarCellYear::yearly(int consumer) const {
    double sum = 0;
    for (const SolarCellUnitYear& unit : units) sum += unit.delivered.YearSum(consumer);
    return sum / 1000;
}

namespace SolarCalendar {

int NrOfDays(int month, int year) {
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    if (month == 2) return year % 4 == 0 ? 29 : 28;
    return 31;
}

int DayOfYear(int year, int month, int day) { return QDate(year, month, day).dayOfYear(); }

int Weekday(int year, int month, int day) { return QDate(year, month, day).dayOfWeek() % 7 + 1; }

float GetSummervalue(int month, int day) {
    const float x = static_cast<float>(month) + static_cast<float>(day) / 31;
    if (x > 11) return 0;
    if (x > 8) return (11 - x) / 3;
    if (x > 6) return 1;
    if (x > 3) return (x - 3) / 3;
    return 0;
}

}  // namespace SolarCalendar
