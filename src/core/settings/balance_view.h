#pragma once

/// How the balance views by outdoor temperature and by day were last set. It lasts as long as the program
/// runs, and no file keeps it.
struct BalanceView {
    float DayPart = 0;     ///< 0 the whole day, 1 day, 2 night
    float FromTemp = -20;  ///< the coldest outdoor temperature of the chart, °C
    float ToTemp = 20;     ///< the warmest, °C
    float FictTemp = 2;    ///< the outdoor temperature of the table, °C
    float Sort = 0;        ///< 0 W/m², 1 Wh/m², 2 kW, 3 kWh
    bool operator==(const BalanceView&) const = default;
};
