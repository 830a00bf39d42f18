/*
 * Writes the chosen result blocks of a calculated run to a sheet, in the order, orientation and
 * units that an ExcelResults_Class layout asks for. Export lays out the project lines and
 * headings, then picks the blocks by their order and hands each to a Writer method, which picks
 * the items within it in the same manner. The layout is also working state: Export sets UnitText
 * and UnitDivisor before a block's rows, and Writer reads them when it scales a figure and writes
 * its unit. Break_Local, cleared at the start and read after each block, ends the export early.
 * CountRows and CountCols give the extent used for the preview and the next free column.
 */
#include "exchange/configured_export.h"

#include <cmath>
#include <optional>

#include "core/messages.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "engine/rules/mean_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/project.h"
#include "results/figures/figure_rows.h"
#include "results/run.h"

namespace {

/// The three values of a row: whole day, day and night. An empty day or night value stays an empty cell.
struct RowValues {
    float whole = 0;
    // An empty optional leaves the cell unwritten, while a value of 0 is written as a zero.
    std::optional<float> day, night;
};

// Writes cells and rows for one export. It keeps references to the layout, sheet and source, so
// these must outlive it, and the row methods move the caller's `row` on past what they wrote.
// Positions are given as for a portrait sheet; text() and number() turn them for landscape.
struct Writer {
    ExcelResults_Class& layout;
    Sheet& sheet;
    const ExportSource& source;
    Messages* messages;
    int gridRows = 0, gridColumns = 0;  ///< of the preview

    float area() const { return source.project.building.Bv_Totalyta; }

    // Swaps the caller's own row and column, so it must run once per cell and before inPreview(),
    // whose grid is measured on the turned sheet. In landscape, row 3 and column 1 become row 1
    // and column 3.
    void place(int& row, int& column) const {
        if (layout.Orientation == "Landscape") std::swap(row, column);
    }
    // Outside a preview (Test other than 1) any cell passes. In a preview, cells beyond the grid
    // are dropped without notice.
    bool inPreview(int row, int column) const {
        return layout.Test != 1 || (row >= 1 && column >= 1 && column <= gridColumns && row <= gridRows);
    }
    void text(int row, int column, const QString& value) {
        place(row, column);
        if (inPreview(row, column)) sheet.setText(row, column, value);
    }
    void number(int row, int column, double value, const QString& format) {
        place(row, column);
        if (inPreview(row, column)) sheet.setNumber(row, column, value, format);
    }

    /// A value in the sheet's unit, rounded as it shows.
    void value(int row, int column, float x) {
        // Figures come in per m², so the per-m² case needs the divisor alone, and the total also
        // multiplies by the floor area. With divisor 1000 and 200 m², 45678 Wh/m² becomes 45.68
        // kWh/m² or 9135.6 kWh.
        const bool perM2 = layout.TotalOrPerM2 != 0;
        double shown = x;
        // Percentages are finished shares: neither area nor divisor may touch them, although the
        // balance leaves a divisor of 1000 set.
        if (layout.UnitText != "[%]")
            shown = perM2 ? x / layout.UnitDivisor : double(x) * area() / layout.UnitDivisor;
        // Two decimals per m², one for totals. The number itself is rounded, not merely its
        // display, so formulas in the sheet work on the rounded value. The scale must agree with
        // the format strings below.
        const double scale = perM2 ? 100 : 10;
        shown = std::round(shown * scale) / scale;
        number(row, column, shown, perM2 ? "0.00" : "0.0");
    }

    // Names and units go with an export that starts in column 1; one placed further right writes
    // its values alone, beside the names already there. With day and night the order is day,
    // night, whole, then the unit.
    void ExportValueRow(int row, int column, const QString& name, const RowValues& values) {
        int c = column;
        if (column == 1 && layout.AddDescription == 1) {
            text(row, 1, name);
            c = 2;
        }
        if (layout.DayAndNightValue == 1) {
            // A missing day or night keeps its column, so the whole-day value stays at c + 2 and
            // lines up with the rows of the other blocks.
            if (values.day) value(row, c, *values.day);
            if (values.night) value(row, c + 1, *values.night);
            value(row, c + 2, values.whole);
            if (column == 1 && layout.AddSort == 1) text(row, c + 3, layout.UnitText);
        } else {
            value(row, c, values.whole);
            if (column == 1 && layout.AddSort == 1) text(row, c + 1, layout.UnitText);
        }
    }

    // The text counterpart of ExportValueRow: the text takes the whole-day column, which is column
    // 4 after a name, day and night, or column 2 after a name alone. Without a unit column, the
    // unit is joined to the name instead.
    void ExportTextRow(int row, int column, const QString& name, const QString& whole, const QString& unit) {
        int last = column;
        if (column == 1 && layout.AddDescription == 1) {
            text(row, 1, layout.AddSort == 1 ? name : name + " " + unit);
            last = layout.DayAndNightValue == 1 ? 4 : 2;
        } else {
            last = layout.DayAndNightValue == 1 ? column + 2 : column;
        }
        text(row, last, whole);  // the day and night places hold empty texts
        if (column == 1 && layout.AddSort == 1) text(row, last + 1, unit);
    }

    /// The chosen items of `block` in their order, each written by `write`; an item without a row still takes
    /// its row. Gives false when the building data stopped on a cancelled message.
    template <class Write>
    void rows(int block, int& row, Write write) {
        // Order() numbers the blocks from 1, while `block` counts from 0.
        const int subindex = block + 1;
        // The index loop includes n, so the cap of 25 keeps it within the 26 places of `done`.
        const int n = std::min<int>(layout.Order(subindex, -1, messages), 25);  // below 0: no item
        std::array<bool, 26> done{};
        // Each pass takes the unwritten item with the lowest position from 1 to 99. Positions 0,
        // 3, 1, 3 for items 0 to 3 give the order 2, 1, 3: item 0 is not chosen, and of two equal
        // positions the lower index comes first.
        while (true) {
            int best = 100, chosen = -1;
            for (int d = 0; d <= n; ++d) {
                const int position = layout.Order(subindex, d, messages);
                if (position < best && position > 0 && !done[d]) best = position, chosen = d;
            }
            // `best` still at 100 means that no item is left to write.
            if (best == 100) return;
            write(chosen, row);
            // The row advances whatever `write` did, so an item that writes nothing leaves a blank
            // row and the ones after it keep their places.
            ++row;
            done[chosen] = true;
            // The building block can stop between two items. The other blocks finish their items,
            // and Export looks at Break_Local afterwards.
            if (block == static_cast<int>(ExportBlock::BuildingParam) && layout.Break_Local != 0) return;
        }
    }

    // Reports an item index that the block has no figure for. rows() may pass indices up to 25,
    // more than the fixed tables hold, so the callers must test the index before they look
    // anything up.
    void noRow(const char* writer, int index) {
        reportIncomplete(layout, messages,
                         QString("Can't set order(0) in Class ExcelResults_Class:") + writer +
                             " with index " + QString::number(index));
    }

    // Takes the peak (MaxEff) or the energy (Ene) of one result term for the three columns of a
    // row.
    RowValues term(Term t, bool power) const {
        const FysikalClass& f = source.run.RunResult[t];
        const auto of = [&](DayPart part) { return power ? f.MaxEff(part) : f.Ene(part); };
        return {of(DayPart::WholeDay), of(DayPart::Day), of(DayPart::Night)};
    }

    /// The heating system's figures of a group of units, in Wh/m².
    RowValues combined(int selector, HeatConsumer consumer, EnergyStep step) const {
        // The selector picks the table: 0 all units, -1 electricity, above 0 the heater with that
        // key. A key that is not in the map reads from a default table, so the row is still
        // written.
        const CombinedEnergy& c = source.run.supply.Combined;
        const EnergyTable* table = &c.all;
        static const EnergyTable none{};
        if (selector == -1) table = &c.electricity;
        if (selector > 0) {
            const auto found = c.byHeater.find(selector);
            table = found == c.byHeater.end() ? &none : &found->second;
        }
        const auto of = [&](DayPart part) {
            // Brings the stored energy to the per-m² form that value() expects. 9000 kWh over 200
            // m² gives 45000 Wh/m², which value() shows as 45 kWh/m² or turns back into 9000 kWh.
            // A floor area of 0 gives 0 rather than a division by zero.
            return area() == 0 ? 0.0f : (*table)(part, consumer, step) / area() * 1000;
        };
        return {of(DayPart::WholeDay), of(DayPart::Day), of(DayPart::Night)};
    }

    // Serves both the energy and the power block, which share the rows of templateRows(): the item
    // index in the layout is the index in that list, so reordering the list changes what a stored
    // layout exports.
    void energy(bool power, int& row, int column) {
        const QList<FigureRow> items = templateRows();
        rows(power ? 1 : 0, row, [&](int index, int at) {
            // An index past the list is passed over without a report, and its row stays blank.
            if (index >= items.size()) return;
            const FigureRow& item = items[index];
            // The heating system keeps no power of the collectors, so the power block shows their energy too.
            const RowValues values = item.quantity == StoredQuantity::PrimEnergy_SolarCollector
                                         ? combined(10, HeatConsumer::All, EnergyStep::Need)
                                         : term(item.term, power);
            ExportValueRow(at, column, item.exports.templateLabel, values);
        });
    }

    // Works out each row from its index, so the labels from blockRowLabels() must keep their
    // order: eight rows for all units, eight for electricity and four for the solar collectors.
    void bought(int& row, int column) {
        const QStringList labels = blockRowLabels(ExportBlock::BoughtEnergy);
        static const std::array<HeatConsumer, 4> consumers{HeatConsumer::Radiators, HeatConsumer::Ventilation,
                                                           HeatConsumer::HotWater, HeatConsumer::All};
        rows(2, row, [&](int index, int at) {
            if (index >= 20) return noRow("ExportGroupBoughtEnergy", index);
            // Within a group of eight, the first four rows are produced and the last four bought;
            // the collectors have produced rows alone. Index 13 gives selector -1, 13 % 8 = 5 and
            // so Bought, and 13 % 4 = 1 and so Ventilation, which matches
            // "Köpt.Ventilationsvärme-El".
            const int selector = index < 8 ? 0 : index < 16 ? -1 : 10;
            const EnergyStep step = index < 16 && index % 8 >= 4 ? EnergyStep::Bought : EnergyStep::Produced;
            ExportValueRow(at, column, labels[index], combined(selector, consumers[index % 4], step));
        });
    }

    // Works out all fourteen losses for whole day, day and night first, then writes the chosen
    // ones.
    void balance(int& row, int column) {
        const ResultatClass& set = source.run.RunResult;
        // The sums stand in the order of `labels` below. They overlap, since a window element can
        // count in its own row and in that of the facade or roof, so the rows are not meant to be
        // added up.
        const auto losses = [&](DayPart part) {
            const auto T = [&](int k) {
                return set.Transmission(HeatFlow::Out, static_cast<Element>(k)).Ene(part);
            };
            const float L = set.OfriVent(HeatFlow::Out).Ene(part), V = set.Vent(HeatFlow::Out).Ene(part),
                        W = set[Term::HeatWaterWaist].Ene(part);
            float base = 1;
            // One percent of total transmission, leakage, ventilation and waste water. Losses of
            // 120, 20, 40 and 20 give a base of 2, so transmission shows as 60 %. The base is
            // taken per day part: day and night each have their own 100 %.
            if (layout.HeatBalance_Option != 0) base = (T(0) + L + V + W) / 100;
            // A day part without losses is divided by 1 instead of 0 and shows zeros.
            if (std::abs(base) < 1e-20f) base = 1;
            std::array<float, 14> sums{T(2) + T(7) + T(12),
                                       T(3) + T(8) + T(13),
                                       T(4) + T(9) + T(14),
                                       T(5) + T(10) + T(15),
                                       T(6),
                                       T(11) + T(23),
                                       T(6) + T(11),
                                       T(24) - T(23),
                                       T(24),
                                       T(1),
                                       T(0),
                                       L,
                                       V,
                                       W};
            for (float& sum : sums) sum /= base;
            return sums;
        };
        // Replaces the unit that Export set for this block. It must come before the rows, since
        // value() recognises a percentage by this very text.
        if (layout.HeatBalance_Option != 0) layout.UnitText = "[%]", layout.UnitDivisor = 1000;
        const auto whole = losses(DayPart::WholeDay), day = losses(DayPart::Day),
                   night = losses(DayPart::Night);
        static const std::array<const char*, 14> labels{"Transmission söderfasad",
                                                        "Transmission österfasad",
                                                        "Transmission västerfasad",
                                                        "Transmission norrfasad",
                                                        "Tran.fasader exkl fönster ",
                                                        "Transmission fönster",
                                                        "Transmission fasader",
                                                        "Trans.tak exkl fönster",
                                                        "Transmission tak",
                                                        "Transmission bottenplatta",
                                                        "Transmission",
                                                        "Luftläckage",
                                                        "Ventilation",
                                                        "Avloppsförluster"};
        rows(3, row, [&](int index, int at) {
            if (index >= 14) return noRow("ExportGroupBalance", index);
            ExportValueRow(at, column, labels[index], {whole[index], day[index], night[index]});
        });
    }

    // These figures have no day or night values, so those cells stay unwritten even in a layout
    // with day and night columns. Export sets a divisor of 1 for this block: the figures pass
    // unscaled per m² and are multiplied by the floor area for totals.
    void specific(int& row, int column) {
        const BBR24& r = source.run.olderRuleFigures;
        // The labels stand as other programs look the rows up by them, their slips included.
        const std::array<std::pair<const char*, float>, 18> fields{{
            {"Radiatorvärme", r.Radiatorvärme},
            {"Ventilationsvärme", r.Ventilationsvärme},
            {"Varmvattenvärme", r.Varmvattenvärme},
            {"Värme", r.Värme},
            {"Fjärrkyla", r.Fjärrkyla},
            {"El Kylmasin vattenkrets", r.Fastighetsel_KlylMaskWater},
            {"El Kylmasin batteri", r.Fastighetsel_KlylMaskAir},
            {"Belysning", r.Fastighetsel_Belysning},
            {"Maskiner", r.Fastighetsel_Maskiner},
            {"Fläktar", r.Fastighetsel_Fläktar},
            {"Extra elanvändare", r.ExtraElAnvändare},
            {"Solceller", r.Solceller},
            {"Fastighetsel", r.Fastighetsel},
            {"Solfångare", r.Solfångare},
            {"Specifik energianv.", r.SpecifikEnergi},
            {"Max installerad effekt", r.MaxInstEffekt},
            {"Tillägg pga luftflödet", 0},
            {"Tillägg pga stor area", 0},
        }};
        rows(4, row, [&](int index, int at) {
            if (index >= 18) return noRow("ExportGroupSpecEnergy", index);
            ExportValueRow(at, column, fields[index].first,
                           {fields[index].second, std::nullopt, std::nullopt});
        });
    }

    // Writes the mean U-value as text with three decimals. It bypasses value(), which would round
    // it to one or two decimals and could multiply it by the floor area.
    void building(int& row, int column) {
        rows(5, row, [&](int index, int at) {
            if (index >= 2) return noRow("ExportGroupBuildingData", index);
            if (index != 0) return;  // the air leakage has no figure of its own; its row stays empty
            const Project& p = source.project;
            const float um = CalcMeanUValueBBR(p.thermalBridges, surfacePartsOf(p.building));
            ExportTextRow(at, column, "Um", formatNumber(um, u"0.000"), "[W/m²,°C]");
        });
    }
};

// Heading texts of a block. The units mostly begin with a space because they are appended directly
// to the title.
struct BlockTexts {
    QString title, unitTotal, unitPerM2, day, night, whole;
};

// The day and night texts are empty for the last two blocks, whose rows have no such values. The
// heat balance depends on the layout: its heading must show percent when balance() writes shares.
BlockTexts blockTexts(int block, const ExcelResults_Class& layout) {
    const QString day = Strings(481), night = Strings(480);  // Day, Night
    const QString energyTotal = " [kWh/år]", energyPerM2 = " [kWh/m²,år]";
    switch (block) {
        case 0: return {Strings(2871), energyTotal, energyPerM2, day, night, "Sum"};  // Energy
        case 1:
            return {Strings(2875), " [kW]", " [W/m²]", day, night, Strings(2876)};  // Peak power, Whole day
        case 2: return {"Köpt energi", energyTotal, energyPerM2, day, night, "Sum"};
        case 3:
            if (layout.HeatBalance_Option != 0) return {"Förluster", "[%]", "[%]", day, night, "Sum"};
            return {"Förluster", energyTotal, energyPerM2, day, night, "Sum"};
        case 4: return {"Specifik energi", energyTotal, energyPerM2, {}, {}, "Sum"};
        default: return {"Byggnadsparametrar", " [-]", " [-]", {}, {}, "Byggnaden"};
    }
}

}  // namespace

// Counts the rows for the project line, the headings and the chosen items, leaving out blocks with
// an order of 0 or less. In landscape this count becomes the width on the sheet.
int CountRows(const ExcelResults_Class& layout) {
    int rows = layout.AddProjectId == 1 ? 1 : 0;
    for (int block = 0; block < exportBlockCount; ++block) {
        if (layout.blockOrder(block) <= 0) continue;
        if (layout.AddHeader == 1) ++rows;
        const ExportItems& items = layout.items[block];
        // items(-1) holds the number of items. The clamp makes a negative number count as none and
        // stops at 26.
        for (int i = 0; i < std::clamp<int>(items(-1), 0, 26); ++i) rows += items(i) > 0;
    }
    return rows;
}

// One value column, or three with day and night, plus name and unit columns for an export that
// starts in column 1. With all of them that makes 5, so in portrait the next free column is 6; an
// export from there takes 3 and leaves 9.
int CountCols(const ExcelResults_Class& layout, int startColumn) {
    return (layout.DayAndNightValue == 1 ? 3 : 1) + (startColumn == 1 && layout.AddDescription == 1) +
           (startColumn == 1 && layout.AddSort == 1);
}

// Runs the whole export. `messages` and `progress` may both be empty. The layout is changed on the
// way: the break flag, the unit fields and, outside a preview, the next free column.
void Export(ExcelResults_Class& layout, Sheet& sheet, const ExportSource& source, int startRow,
            int startColumn, Messages* messages, const std::function<void(double)>& progress) {
    layout.Break_Local = 0;
    const bool portrait = layout.Orientation == "Portrait";
    // Extent on the sheet as it will lie, so rows and columns trade places when the sheet is not
    // portrait.
    const int R = portrait ? CountRows(layout) : CountCols(layout, startColumn);
    const int C = portrait ? CountCols(layout, startColumn) : CountRows(layout);
    // A preview leaves the stored column alone, so that looking at a layout does not shift where
    // the next real export goes.
    if (layout.Test != 1) layout.NextFreeColumn = static_cast<std::int16_t>(startColumn + C);

    Writer w{layout, sheet, source, messages, R, C};
    // A preview starts from an empty grid.
    if (layout.Test == 1) sheet.cells.clear();

    int chosen = 0;
    for (int block = 0; block < exportBlockCount; ++block) chosen += layout.blockOrder(block) > 0;
    // One step more than the chosen blocks, kept for the final report of 1. Three blocks report
    // 0.25, 0.5, 0.75 and then 1; an export that is broken off never reports 1.
    const double steps = 1 + chosen;
    // Tells the user that the export stopped. Cells written up to then stay on the sheet.
    const auto abort = [&] {
        if (messages) messages->informPlainly("EXPORT AVBRÖTS!");
    };

    const QString project = source.projectPath.isEmpty() ? Strings(2893) : source.projectPath;  // (not saved)
    const double changeTime = source.project.Pv_ChangeTime;
    if (layout.AddProjectId == 1) {
        // With a description column the captions get cells of their own. Without one, caption and
        // value share a single cell in column 1, and an export further right leaves the captions
        // out.
        if (startColumn == 1 && layout.AddDescription != 0) {
            w.text(startRow, 1, Strings(2913));  // Project file:
            w.text(startRow, 2, project);
            w.text(startRow + 1, 1, Strings(2914));  // Changed:
            w.number(startRow + 1, 2, changeTime, "0");
        } else if (startColumn == 1) {
            w.text(startRow, 1, Strings(2913) + project);
            w.text(startRow + 1, 1, Strings(2914) + formatNumber(changeTime, u"0"));
        } else {
            w.text(startRow, startColumn, project);
            w.number(startRow + 1, startColumn, changeTime, "0");
        }
    }

    // The two project rows are reserved even when they are not written, so the blocks start at the
    // same height either way.
    int row = startRow + 2;
    // Shift for a layout without descriptions. With V = 0 the title stands in column 1 and day,
    // night and whole beside it in columns 2 to 4. With V = 1 the title has a row to itself and
    // the three go below it in columns 1 to 3, so the heading takes two rows.
    const int V = layout.AddDescription != 0 ? 0 : 1;
    std::array<bool, exportBlockCount> written{};
    int done = 0;
    while (true) {
        int block = -1;
        // Finds the unwritten block with the lowest order from 1 to 99; of two equal orders the
        // lower block number goes first. `written` keeps a block from being chosen twice and so
        // brings the loop to its end.
        for (int b = 0; b < exportBlockCount; ++b) {
            const int order = layout.blockOrder(b);
            if (!written[b] && order > 0 && order < 100 && (block < 0 || order < layout.blockOrder(block)))
                block = b;
        }
        if (block < 0) break;
        const BlockTexts texts = blockTexts(block, layout);
        if (layout.AddHeader == 1) {
            // The heading carries the unit when the rows have no unit column for it.
            const QString unit = layout.AddSort == 0
                                     ? (layout.TotalOrPerM2 == 0 ? texts.unitTotal : texts.unitPerM2)
                                     : QString();
            if (layout.DayAndNightValue == 1) {
                w.text(row, 1, texts.title + unit);
                w.text(row + V, 2 - V, texts.day);
                w.text(row + V, 3 - V, texts.night);
                w.text(row + V, 4 - V, texts.whole);
                row += 1 + V;
            } else {
                w.text(row, startColumn + 1 - V, texts.title + unit);
                row += 1;
            }
        }
        const bool perM2 = layout.TotalOrPerM2 != 0;
        const QString energyUnit = perM2 ? "[kWh/m²,år]" : "[kWh/år]";
        // The unit must be set before the block is written, since Writer reads it from the layout
        // cell by cell.
        switch (block) {
            case 0:
                layout.UnitText = energyUnit, layout.UnitDivisor = 1000;
                w.energy(false, row, startColumn);
                break;
            case 1:
                // Peaks are held in W/m², so they pass undivided per m²; the total is divided by
                // 1000 for kW. 30 W/m² over 200 m² shows as 6.0 kW.
                layout.UnitText = perM2 ? "[W/m²]" : "[kW]", layout.UnitDivisor = perM2 ? 1 : 1000;
                w.energy(true, row, startColumn);
                break;
            case 2:
                layout.UnitText = energyUnit, layout.UnitDivisor = 1000;
                w.bought(row, startColumn);
                break;
            case 3:
                layout.UnitText = energyUnit, layout.UnitDivisor = 1000;
                w.balance(row, startColumn);
                break;
            case 4:
                layout.UnitText = energyUnit, layout.UnitDivisor = 1;
                w.specific(row, startColumn);
                break;
            default: layout.UnitText = "[-]", layout.UnitDivisor = 1000; w.building(row, startColumn);
        }
        written[block] = true;
        if (progress) progress(++done / steps);
        if (layout.Break_Local != 0) return abort();
    }
    if (progress) progress(1);
}

// Names the rows of a block by item index. For bought energy the export itself writes these
// labels; for the heat balance and the specific energy it uses lists of its own with partly
// different wording, so a change of order must be made in both places.
QStringList blockRowLabels(ExportBlock block) {
    switch (block) {
        case ExportBlock::BoughtEnergy:
            return {"Prod.Radiatorvärme",
                    "Prod.Ventilationsvärme",
                    "Prod.Varmvattenvärme",
                    "Prod.Värme totalt",
                    "Köpt.Radiatorvärme",
                    "Köpt.Ventilationsvärme",
                    "Köpt.Varmvattenvärme",
                    "Köpt.Värme totalt",
                    "Prod.Radiatorvärme-El",
                    "Prod.Ventilationsvärme-El",
                    "Prod.Varmvattenvärme-El",
                    "Prod.Värme-El totalt",
                    "Köpt.Radiatorvärme-El",
                    "Köpt.Ventilationsvärme-El",
                    "Köpt.Varmvattenvärme-El",
                    "Köpt.Värme-El totalt",
                    "Prod.Radiatorvärme-Solfångare",
                    "Prod.Ventilationsvärme-Solfångare",
                    "Prod.Varmvattenvärme-Solfångare",
                    "Prod.Värme-Solfångare totalt"};
        case ExportBlock::EnergyNeed:
        case ExportBlock::PowerNeed: {
            QStringList captions;
            // These are the captions, while the sheet gets templateLabel from the same rows.
            for (const FigureRow& row : templateRows()) captions << row.exports.templateCaption;
            return captions;
        }
        case ExportBlock::HeatBalance:
            return {"Transmission söderfasad",
                    "Transmission österfasad",
                    "Transmission västerfasad",
                    "Transmission norrfasad",
                    "Transmission fasader exkl fönster/dörrar",
                    "Transmission fönster",
                    "Transmission fasader",
                    "Tran.tak exkl fönster",
                    "Transmission tak",
                    "Transmission bottenplatta",
                    "Transmission",
                    "Luftläckage",
                    "Ventilation",
                    "Avloppsförluster"};
        case ExportBlock::SpecificEnergy:
            return {"Radiatorvärme",
                    "Värmning av tilluft",
                    "Varmvatten",
                    "Summa värmeenergi",
                    "Fjärrkyla",
                    "Kylmaskin vattenkrets",
                    "Kylmaskin luftkyla",
                    "Belysning",
                    "Maskiner",
                    "Fläktar",
                    "Extra elförbrukare",
                    "Solceller",
                    "Fastighetsel",
                    "Solfångarenergi",
                    "Specifik energianv.",
                    "Max installerad effekt",
                    "Tillägg pga luftflöde",
                    "Tillägg pga area"};
        case ExportBlock::BuildingParam: return {"Um", "Luftläckage"};
    }
    // Reached for a value outside the cases above, which then has no labels.
    return {};
}
