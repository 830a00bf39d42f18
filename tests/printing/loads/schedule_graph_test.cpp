#include "printing/loads/schedule_graph.h"

#include <gmock/gmock.h>

#include "project/hvac/schedule_editing.h"

namespace {

QStringList textsOf(float day, float night) {
    Shema schedule = dayAndNightLevels(day, night);
    schedule.MaxEVärdeAuto = true;
    QStringList texts;
    for (const auto& [level, text] : levelTicks(schedule)) texts << text;
    return texts;
}

}  // namespace

// An automatic axis ends at 1, 2 or 5 times a power of ten above the highest level; a top of 2 has eight
// divisions, the others ten, and every second one is labelled.
TEST(ScheduleGraph, TheLevelAxisShowsAllItsNumbersWithTheSameDecimals) {
    const struct {
        float day, night;
        QStringList texts;
    } cases[] = {
        {1, 2, {"0,0", "0,5", "1,0", "1,5", "2,0"}},
        {4, 1, {"0", "1", "2", "3", "4", "5"}},
        {0.8F, 0.5F, {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}},
        {0.15F, 0, {"0,00", "0,05", "0,10", "0,15", "0,20"}},
    };
    for (const auto& [day, night, texts] : cases)
        EXPECT_EQ(textsOf(day, night), texts) << day << " " << night;
}
