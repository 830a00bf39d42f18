/*
 * Works out which boxes a supply unit's panel shows, ticks and greys, and prints the unit's input
 * sheet from that. priorityPanel takes every decision about the boxes and draws nothing.
 * PrintSupplyUnitSheet asks it for the panel halfway down the page and follows its flags without
 * testing the work mode again. Positions are in cm, and a running y carries each block below the
 * one before.
 */
#include "printing/supply/supply_unit_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "project/supply/units/supply_unit.h"

namespace {

// The index is shared: priorityPanel switches on it and the printed option boxes are matched
// against it, so the order of the mode texts must follow it. A mode without a case of its own
// counts as 1.
int workModeIndex(WorkMode mode) {
    switch (mode) {
        case WorkMode::Off: return 0;
        case WorkMode::RadiatorsWithVentilation: return 2;
        case WorkMode::AllTogether: return 3;
        default: return 1;
    }
}

// The panel stands 1.6 cm from the paper's left edge and is 17.4 cm wide, cm; its rows stand a little inside
// its frame.
constexpr double left = 1.6, width = 17.4, right = left + width, inset = 0.1;

const CellStyle label{.size = 10, .frame = Frame::None};
const CellStyle value{.size = 10, .bold = true};

}  // namespace

// Fills all boxes from the unit first, then lets the mode and the upper levels override them. The
// returns on the way matter: levelShown starts false, so modes 0 and 3 show no priority frame,
// mode 2 shows the first alone, and mode 1 goes on to the second and perhaps the third.
PriorityPanel priorityPanel(const PrimärEnergiUnits& unit) {
    PriorityPanel panel;
    panel.workMode = workModeIndex(unit.Connect);
    // The panel's own captions read the same in every language; the rule below words some anew.
    const std::array<QString, 3> consumers{"Radiatorer", "Ventilation", "Tappvarmvatten"};
    for (int consumer = 0; consumer < 3; ++consumer) {
        // The consumers' enumerators count from 1 and the panel's arrays from 0; Prior likewise
        // takes levels from 1.
        const auto key = static_cast<HeatConsumer>(consumer + 1);
        panel.dayStorage[consumer] = {true, unit.DayAcc(key), false,
                                      Strings(std::array{5367, 5369, 5366}[consumer])};
        for (int level = 0; level < 3; ++level)
            panel.levels[level][consumer] = {true, unit.Prior(level + 1, key), false, consumers[consumer]};
    }
    auto& first = panel.levels[0];
    switch (panel.workMode) {
        case 0:
            for (PanelBox& box : panel.dayStorage) box.shown = false;
            for (PanelBox& box : first) box.ticked = false;
            return panel;
        case 3:
            // One box stands for all consumers here and takes its tick from the radiators'
            // storage; the other two are hidden.
            panel.dayStorage = {PanelBox{true, unit.DayAcc(HeatConsumer::Radiators), false, Strings(5502)},
                                PanelBox{false}, PanelBox{false}};
            for (PanelBox& box : first) box.ticked = true;
            return panel;
        case 2:
            // The radiators' box speaks for ventilation as well, so ventilation's own box is
            // hidden in the storage column and at all three levels.
            panel.dayStorage[0].caption = Strings(5368);  // Daily storage for radiators and ventilation
            panel.dayStorage[1].shown = false;
            first[1].ticked = first[0].ticked;
            for (auto& level : panel.levels) {
                level[0].caption = Strings(5432);  // Radiators and ventilation
                level[1].shown = false;
            }
            break;
        default:
            for (auto& level : panel.levels) level[0].caption = Strings(5431);  // Radiators
    }
    panel.levelShown[0] = true;
    // Modes 0 and 3 have returned by now, so a solar unit's forced storage ticks apply in modes 1
    // and 2.
    if (unit.Heater_TypeNr == UnitKind::Solar)
        for (PanelBox& box : panel.dayStorage) box.ticked = box.greyed = true;
    if (panel.workMode == 2) return panel;

    // Each consumer separately: the one served first is done with at the levels below.
    const int servedFirst = first[0].ticked + 2 * first[1].ticked + 3 * first[2].ticked;
    // The weighted sum is the consumer's number when a single box is ticked: hot water alone gives
    // 3, so index 2 greys at the first and second levels. With no tick it is 0, which would index
    // before the array.
    if (servedFirst >= 1 && servedFirst <= 3) {
        first[servedFirst - 1].greyed = true;
        panel.levels[1][servedFirst - 1].greyed = true;
    }
    panel.levelShown[1] = true;
    auto& second = panel.levels[1];
    // When each consumer is ticked or greyed at the second level, nothing is left for a third, and
    // its frame stays hidden.
    if (std::ranges::all_of(second, [](const PanelBox& box) { return box.ticked || box.greyed; }))
        return panel;
    for (int consumer = 0; consumer < 3; ++consumer) {
        PanelBox& third = panel.levels[2][consumer];
        // A consumer ticked at exactly one upper level loses its stored third tick. Ventilation
        // ticked at the second level alone is cleared here and then greyed.
        if (first[consumer].ticked != second[consumer].ticked) third.ticked = false;
        third.greyed = first[consumer].ticked || second[consumer].ticked;
    }
    panel.levelShown[2] = true;
    return panel;
}

void PrintSupplyUnitSheet(PrintJob& job, const PrimärEnergiUnits& unit, int place) {
    const Page page = job.newPage({Strings(3611)});  // Heat production, input
    double y = std::max(4.5, page.body().top());
    // Prints at the current y, which it captures by reference, and leaves it where it is. Two
    // calls in a row therefore share a line, the second starting at 10.4 cm; the caller moves y
    // on.
    const auto line = [&](const QString& caption, const QString& text, double x = left + inset,
                          double wide = 8.6) {
        page.PrintCell(caption + ' ', text, {x, y, wide, 0.6}, label, value);
    };
    const QString measure = unit.sort + ' ' + unit.Fuel.NameShort;
    // Settles both the frame's height and whether the energy row prints. The two must agree: six
    // rows need 6 * 0.7 + 0.3 = 4.5 cm, five need 3.8.
    const bool hasContent = unit.FuelNr < 1 || unit.FuelNr > 3;
    page.PrintLabelBoxFilled({}, {left, y - 0.2, width, (hasContent ? 6 : 5) * 0.7 + 0.3});
    // The sheet's labels read the same in every language.
    line("Enhetsidentitet:", Strings(5378) + ' ' + QString::number(place));  // Unit no.
    line(QString(), unit.Name, 10.4, 8.6);
    y += 0.7;
    if (unit.Limited)
        line(Strings(1820), numberText(unit.LimitedPower) + " [kW]");  // Maximum power
    else
        line(Strings(5429), {}, left + inset, width - 2 * inset);  // All the heat that is asked for
    y += 0.7;
    line("Bränsle", unit.Fuel.Name);
    line("sort", unit.sort, 10.4, 8.6);
    y += 0.7;
    if (hasContent) {
        line(Strings(5375), numberText(unit.Energy) + " [kWh/" + measure + ']', left + inset,
             width - 2 * inset);  // Energy content
        y += 0.7;
    }
    line("Energi-Pris", numberText(unit.Fuel.PriceA.Value) + " [kr/" + measure + ']', left + inset,
         width - 2 * inset);
    y += 0.7;
    line("Kapitalkostnad", "Not used !! [kr]");
    line("Livslängd", "Not used !! [År]", 10.4, 8.6);
    // Counted from the top of the last row, 1.2 leaves 0.4 cm between this frame and the next.
    y += 1.2;

    const PriorityPanel panel = priorityPanel(unit);
    // The work mode is one of four: a frame of option boxes.
    const std::array<QString, 4> modeTexts{"Enheten är avstängd", "Enheten värmer varje typ separat",
                                           "Enheten värmer radiator och ventilation samtidigt",
                                           "Enheten värmer alla enheter samtidigt"};
    const QRectF modeFrame{left, y, 8.8, 0.7 + modeTexts.size() * 0.6 + 0.2};
    page.PrintLabelBoxFilled({}, modeFrame);
    page.PrintCell("Arbetssätt", {}, {left, y, modeFrame.width(), 0.6},
                   {.size = 10, .bold = true, .frame = Frame::None});
    double modes = y + 0.7;
    for (int mode = 0; mode < 4; ++mode, modes += 0.6)
        page.PrintOptionBox(panel.workMode == mode, modeTexts[mode], {}, {left + 0.2, modes, 8.4, 0.6},
                            label);
    // Starts level with the first mode row, just right of the mode frame, which ends at 10.4 cm.
    // Hidden boxes take up no row.
    double storage = y + 0.7;
    for (const PanelBox& box : panel.dayStorage) {
        if (!box.shown) continue;
        CellStyle style = label;
        if (box.greyed) style.colour = Qt::gray;
        page.PrintCheckBox(box.ticked, box.caption, {}, {10.5, storage, right - 10.5, 0.6}, style);
        storage += 0.6;
    }
    // The mode frame is 3.3 cm high and three storage boxes reach 2.5, so the frame decides unless
    // boxes are added.
    y = std::max(modeFrame.bottom(), storage) + 0.6;
    // Three frames side by side across the panel.
    constexpr double frameWidth = 5.7, gap = (width - 3 * frameWidth) / 2;
    for (int level = 0; level < 3; ++level) {
        if (!panel.levelShown[level]) continue;
        // The frames start at 1.6, 7.45 and 13.3 cm, and the third ends at the panel's right edge,
        // 19.0. The height holds a heading and three rows.
        const QRectF frame{left + (frameWidth + gap) * level, y, frameWidth, 2.7};
        page.PrintLabelBoxFilled({}, frame);
        page.PrintCell(QString("Uppvärmning med %1 prioritet").arg(std::array{"1'a", "2'a", "3'e"}[level]),
                       {}, {frame.left(), y, 5.7, 0.6}, {.size = 9, .bold = true, .frame = Frame::None});
        double row = y + 0.7;
        for (const PanelBox& box : panel.levels[level]) {
            if (!box.shown) continue;
            CellStyle style{.size = 9, .frame = Frame::None};
            if (box.greyed) style.colour = Qt::gray;
            page.PrintCheckBox(box.ticked, box.caption, {}, {frame.left() + 0.2, row, 5.3, 0.6}, style);
            row += 0.6;
        }
    }
}
