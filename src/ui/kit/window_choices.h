#pragma once

#include <cstdint>
#include <optional>

#include "core/array.h"
#include "core/indices.h"
#include "core/settings/climate_data_choices.h"
#include "core/settings/power_duration_settings.h"
#include "core/settings/solar_cell_view.h"
#include "core/units.h"

/// What some windows chose when they were last open, for them to start from when they open again, as long
/// as the program runs. Nothing stores it.
struct WindowChoices {
    PowerDurationSettings powerDuration;  ///< the power duration window's
    SolarCellView solarCellView;          ///< the solar-cell detail window's
    /// The monthly grid, by (column 1..4, month), of the last own climate made from monthly values, °C; the
    /// climate editor starts from it.
    Array<float, Range<1, 4>, Months> Kv_MonthTable;
    /// Which of the climate editor's two mean-temperature boxes leads: 1 the new mean, 0 its change; the
    /// box last pressed with the mouse.
    std::int16_t MeanDriver = 0;
    /// The climate statistics window's; a new project puts them back.
    ClimateDataSettings Kv_ClimateDataSettings;
    /// The print selections' choice to keep all the pages of a print in one document; set at start.
    bool Pl_Allsides = true;
    /// The units that the print selections' second and third result tables were last given; until then the
    /// settings' units of those tables.
    struct TableUnits {
        EnergyUnit energy1, energy2;
        PowerUnit power1, power2;
        bool operator==(const TableUnits&) const = default;
    };
    std::optional<TableUnits> printedTableUnits;
    /// The highest allowed temperature and the cooling set-point, °C, that the 2018 climate-control layout
    /// puts into a day part's boxes when its cooling demand is ticked; that window sets some of them as it
    /// opens.
    PerDayType<PerDayPart<float>> offeredHighest{}, offeredSetPoint{};

    bool operator==(const WindowChoices&) const = default;
};
