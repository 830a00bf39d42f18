#pragma once

#include <cstdint>

#include "core/array.h"
#include "core/indices.h"

/// The parts of the year that the summer season divides the months into, in their stored order.
enum class YearPart : std::int16_t { SpringAutumn = 0, Summer = 1, Winter = 2 };
using YearParts = Range<YearPart::SpringAutumn, YearPart::Winter>;
inline constexpr YearParts yearParts;

/// Which form of the division was entered last.
enum class SeasonInput : std::int16_t { Days = 1, Percent = 2 };

/// How each month of a 365-day year divides between summer, winter and spring/autumn, as days of the month
/// and as percent of it. Spring/autumn is always what summer and winter leave. A new value has summer in June
/// to August and winter in December to February.
class SommarDeffClass {
public:
    SommarDeffClass();

    SeasonInput ActiveSort = SeasonInput::Days;

    float Day(YearPart part, int month) const { return days_(part, month); }
    float Part(YearPart part, int month) const { return percent_(part, month); }
    /// Cuts the days to the month; summer and winter make room for each other, spring/autumn is derived. Days
    /// entered for spring/autumn store nothing.
    void setDay(YearPart part, int month, float days);
    /// The same in percent of the month.
    void setPart(YearPart part, int month, float percent);

    bool NoSprinAutum() const { return noSpringAutumn_; }
    /// Without spring/autumn, its days of every month become 0; summer and winter keep theirs until
    /// `Set_NoSprinAutum` or an entry fills the month.
    void setNoSprinAutum(bool none);
    /// Makes summer the rest of each month after winter (`winterLeads`), or winter the rest after summer.
    void Set_NoSprinAutum(bool winterLeads);

    /// The days of the year part over the year.
    float totalDays(YearPart part) const;

    bool operator==(const SommarDeffClass&) const = default;

private:
    void store(YearPart part, int month, float value, float full, Array<float, YearParts, Months>& table);

    Array<float, YearParts, Months> days_;
    Array<float, YearParts, Months> percent_;
    bool noSpringAutumn_ = false;
};
