#pragma once

#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "results/balance_tables.h"
#include "results/class_statistics.h"
#include "results/prepared_tables.h"
#include "results/result_set.h"
#include "results/rules/bbr24_record.h"
#include "results/rules/rule_check.h"
#include "results/run_means.h"
#include "results/solar_cells.h"
#include "results/supply_results.h"
#include "results/system_tables.h"

struct Project;

/// All that is calculated for one day type, as if every day of the year were of that type.
struct DayTypeTables {
    /// Every member starts as its own initialisers say. Written out, so that the tables made in the run's
    /// vector are not zeroed a second time first.
    DayTypeTables() {}

    ClassSetPoints setPoints;
    ClassIntake intake;
    ClassGains Lv_ClassGains;
    SystemTables system;
    BalanceTables balance;

    ResultatClass RunResult;
    MonthSets MonthResults;
    RunMeans means;
};

/// A warning that its routine shows in a message box: the icon, and the title where it has one of its own.
struct BoxedWarning {
    enum class Icon : std::int8_t { None, Information, Question, Warning };
    QString text;
    Icon icon = Icon::None;
    QString title;
    bool operator==(const BoxedWarning&) const = default;
};

/// A calculated year.
struct Run {
    /// The project as it was calculated, with the inputs that the run derived.
    std::shared_ptr<const Project> inputs;
    QStringList warnings;             ///< for the user, without repeats
    std::vector<BoxedWarning> boxed;  ///< those of the warnings that have a box of their own

    ClassStatistics statistics;
    OperatingTimes operation;
    BaseTemperatures base;
    SolarTables solar;
    HotWaterTables hotWater;
    float Lv_ShiftShare = 0;  ///< share of a gain that the building's mass moves to the other day part

    bool Pl_DayTypeSplit = false;  ///< weekends were calculated on their own
    /// The share of the week that each day type stands for; 1 and 0 without the split.
    PerDayType<float> dayTypeShare{1, 0};
    /// One entry, or two with the split. Use day().
    std::vector<DayTypeTables> dayTypeTables = std::vector<DayTypeTables>(1);

    // The day types together
    ResultatClass RunResult;
    MonthSets MonthResults;
    RunMeans means;
    Array<float, FlowAverages> Lv_BBRFlows;  ///< the mean flows that the building rules ask for, l/s·m²
    ClassBalanceTable Lv_ClassBalanceTerms;  ///< scaled so that the classes add up to RunResult
    /// By how much the gains exceeded the losses before the losses were adjusted to them, Wh/m².
    float closingCorrection = 0;
    float CoolFactorUsed = 1;  ///< cooling made per electricity used, over both day types
    /// The cooling factor of the project's run before this one; none for its first. Set by the shell.
    std::optional<float> formerCoolFactor;
    SupplyResults supply;               ///< what the heating system made of the demand
    bool negativeRadiatorNeed = false;  ///< some class asked its radiators for less than no heat
    /// The solar cells hour by hour; null without cells in use or without an hourly climate.
    std::shared_ptr<const SolarCellYear> solarCells;

    std::optional<RuleCheck> ruleCheck;  ///< the building rules' verdict; every full run has one
    BBR24 olderRuleFigures;              ///< what Term::BBR is taken from

    std::span<const DayType> calculatedDayTypes() const {
        static constexpr std::array both{DayType::Workday, DayType::Weekend};
        return {both.data(), dayTypeTables.size()};
    }

    /// The tables of a day type. Without the split the working day's hold for weekends too.
    DayTypeTables& day(DayType type) { return dayTypeTables[Pl_DayTypeSplit && type == DayType::Weekend]; }
    const DayTypeTables& day(DayType type) const {
        return dayTypeTables[Pl_DayTypeSplit && type == DayType::Weekend];
    }

    void warn(const QString& text) {
        if (!warnings.contains(text)) warnings.append(text);
    }
    /// A warning that is shown in a box of its own once the run is done, with its icon and title.
    void warnInBox(const QString& text, BoxedWarning::Icon icon, const QString& title = {}) {
        warn(text);
        const BoxedWarning box{text, icon, title};
        if (std::ranges::find(boxed, box) == boxed.end()) boxed.push_back(box);
    }
    /// The warnings that are not shown in boxes of their own.
    QStringList unboxedWarnings() const {
        QStringList left = warnings;
        for (const BoxedWarning& box : boxed) left.removeAll(box.text);
        return left;
    }

    /// Lets go of the tables that only the windows of a single year read: those of each day type, the
    /// months, the classes' balance and sun, and the solar cells' hours. The year's results, the heating
    /// system's and the building rules' verdict stay, which is what a series or an analysis keeps of a year.
    void letGoOfDetail() {
        dayTypeTables.clear();
        dayTypeTables.shrink_to_fit();
        [[maybe_unused]] const MonthSets months = std::move(MonthResults);
        [[maybe_unused]] const ClassBalanceTable balance = std::move(Lv_ClassBalanceTerms);
        [[maybe_unused]] const auto sun = std::move(solar.Lv_ClassSolar);
        solarCells.reset();
    }
};
