#pragma once

// The cells behind the monthly table: a number and a text for each row and column, and the heads of the
// columns, for the day part, quantity and table type on show.

#include <QString>
#include <functional>
#include <optional>

#include "core/array.h"
#include "core/indices.h"
#include "core/units.h"

struct Run;

class DetailedData_Class {
public:
    std::int16_t DayPart = 0;    ///< 0 the whole day, 1 the day, 2 the night
    std::int16_t sort = 0;       ///< the window's unit, kept for it
    std::int16_t Types = 0;      ///< 0 energy, 1 power; also the heating-system step of the units' rows
    std::int16_t TableType = 0;  ///< 0 months, 1 the year by day type; any other keeps the numbers

    using Rows = Range<0, 50>;
    using Columns = Range<0, 12>;
    using TotalRows = Range<0, 5>;

    float Value(int row, int column) const { return numbers_(row, column); }
    /// The text of a cell read as a number; 0 for one that was never written.
    float text(int row, int column) const;
    const QString& Text(int row, int column) const { return texts_(row, column); }
    float ET(int row, int column) const { return totals_(row, column); }
    void setET(int row, int column, float value) { totals_(row, column) = value; }
    void EtZero() { totals_ = {}; }

    /// How the texts are made: a unit of energy, the area for the units of the whole building, the decimals,
    /// and a factor for each row, such as a price.
    struct Presentation {
        EnergyUnit unit = EnergyUnit::kWh_m2;
        float area = 0;
        int decimals = 0;
        std::function<float(int row)> factor = [](int) { return 1.0f; };
    };

    /// Fills the numbers of every column from the sets of the day type shown, and the texts of the term rows.
    void SetValue(const Run& run, DayType dayType, std::int16_t part, const Presentation& shown);
    void SetTotalColumn(const Run& run, DayType dayType, int column, std::int16_t part);
    void SetColumn(const Run& run, DayType dayType, int column, std::int16_t part) {
        SetTotalColumn(run, dayType, column, part);
    }
    /// The thirteen texts of a row from its numbers. The chillers' electricity is left out: their rows read
    /// 0, and the electricity total is without them.
    void SetRowValue(int row, const Presentation& shown);

    struct Label {
        QString caption;
        bool visible = true;
        int fontSize = 8;  ///< points
    };
    /// A head ("Header") or a cell's text ("Value") as a label of the table shows it; nothing for any other
    /// type.
    std::optional<Label> SetLabel(const QString& labelType, int row, int column) const;
    /// What a caller is told who asks SetLabel for another type.
    static QString refusal(const QString& labelType);

private:
    Array<float, Rows, Columns> numbers_;
    Array<QString, Rows, Columns> texts_;
    Array<float, TotalRows, Columns> totals_;
};
