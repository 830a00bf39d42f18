/*
 * Divides each month between summer, winter and spring/autumn, kept in one table of days and one
 * of percent. An entry goes through `store` into the table of its own unit, and that month is then
 * recalculated in the other table. ActiveSort tells which unit was entered last.
 */
#include "project/loads/summer_season.h"

#include <algorithm>

#include "core/calendar.h"

SommarDeffClass::SommarDeffClass() {
    for (int month : months) {
        const bool summer = month >= 6 && month <= 8;
        const bool winter = month <= 2 || month == 12;
        setPart(YearPart::Summer, month, summer ? 100 : 0);
        setPart(YearPart::Winter, month, winter ? 100 : 0);
    }
    // setPart has left this at Percent.
    ActiveSort = SeasonInput::Days;
}

void SommarDeffClass::store(YearPart part, int month, float value, float full,
                            Array<float, YearParts, Months>& table) {
    value = std::clamp(value, 0.0F, full);
    if (part == YearPart::Summer || part == YearPart::Winter) {
        const YearPart other = part == YearPart::Summer ? YearPart::Winter : YearPart::Summer;
        table(part, month) = value;
        // The newest entry wins. In June with 20 winter days, entering 15 for summer makes 35 >
        // 30, so winter drops to 15; entering 5 leaves winter alone and gives spring/autumn 5.
        if (value + table(other, month) > full || noSpringAutumn_) table(other, month) = full - value;
    }
    table(YearPart::SpringAutumn, month) =
        noSpringAutumn_
            ? 0
            : std::clamp(full - table(YearPart::Summer, month) - table(YearPart::Winter, month), 0.0F, full);
}

void SommarDeffClass::setDay(YearPart part, int month, float days) {
    const auto length = static_cast<float>(DaysInMonth(month));
    store(part, month, days, length, days_);
    ActiveSort = SeasonInput::Days;
    for (YearPart p : yearParts) percent_(p, month) = days_(p, month) / length * 100;
}

void SommarDeffClass::setPart(YearPart part, int month, float percent) {
    const auto length = static_cast<float>(DaysInMonth(month));
    store(part, month, percent, 100, percent_);
    ActiveSort = SeasonInput::Percent;
    for (YearPart p : yearParts) days_(p, month) = percent_(p, month) / 100 * length;
}

void SommarDeffClass::setNoSprinAutum(bool none) {
    if (none)
        for (int month : months)
            days_(YearPart::SpringAutumn, month) = percent_(YearPart::SpringAutumn, month) = 0;
    // Clearing the flag recalculates nothing; a month's spring/autumn is derived again at its next
    // entry.
    noSpringAutumn_ = none;
}

void SommarDeffClass::Set_NoSprinAutum(bool winterLeads) {
    const YearPart led = winterLeads ? YearPart::Summer : YearPart::Winter;
    const YearPart leading = winterLeads ? YearPart::Winter : YearPart::Summer;
    for (int month : months) {
        // Spring/autumn is not subtracted here, so the parts fill the month exactly only if it is
        // already 0, as after setNoSprinAutum(true).
        percent_(led, month) = 100 - percent_(leading, month);
        days_(led, month) = static_cast<float>(DaysInMonth(month)) - days_(leading, month);
    }
}

float SommarDeffClass::totalDays(YearPart part) const {
    float sum = 0;
    for (int month : months) sum += days_(part, month);
    return sum;
}
