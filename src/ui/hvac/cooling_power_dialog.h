#pragma once

#include <QProgressBar>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/views/cooling_power_search.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The highest indoor temperature that a given cooling power holds, found by calculating the year again and
/// again in the background. OK brings the temperature found into the project; Cancel leaves it as it was.
class CoolingPowerDialog : public Dialog {
public:
    CoolingPowerDialog(Workspace& workspace, QWidget* parent);
    ~CoolingPowerDialog() override;

    /// The project with the temperature found, after a search.
    const std::optional<CoolingSearch>& found() const { return found_; }
    bool searching() const { return worker_.joinable() && !finished_; }

private:
    void search();
    void showStep(const CoolingSearch& step);
    void finish(CoolingSearch result);
    void endWorker();

    Workspace& workspace_;
    double available_ = 0;  ///< kW
    int dayType_ = static_cast<int>(DayType::Workday);
    float temperature_ = 0;  ///< °C, the one tried last
    float needed_ = 0;       ///< kW, at that temperature
    std::optional<CoolingSearch> found_;
    bool searched_ = false;  ///< a search has begun
    QProgressBar* progress_;
    std::thread worker_;
    std::atomic<bool> abandon_ = false;
    bool finished_ = false;
};

/// The search from the menu; its OK commits the temperature found.
void findHighestIndoorTemperature(QWidget* parent, Workspace& workspace);
