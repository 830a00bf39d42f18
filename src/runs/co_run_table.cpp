/*
 * Holds the fixed layout of the co-run's tables and turns a result set into their texts. The
 * static row tables tie each term to its text numbers and visibility flags; callers walk the
 * groups, filter with rowShown and format each row by energyCells or powerCells. The clipboard
 * text walks the same groups without the filter, once for energies and once for peak powers.
 */
#include "runs/co_run_table.h"

#include "core/number_format.h"
#include "core/texts.h"

namespace {

// clang-format off
constexpr CoRunTableRow heatRows[] = {
    {Term::HeatRad, 1531, 2907, 2907, false, false, true},
    {Term::HeatBatt, 2889, 2901, 2901, true, false, true},
    {Term::HotWater, 818, 2912, 2912, false, false, false},
    {Term::TotalHeat, 1487, 2895, 2895, false, false, true},
    {Term::HeatHX, 2891, 2903, 2903, true, false, true},
};
// The water circuit's energies have no help of their own.
constexpr CoRunTableRow electricRows[] = {
    {Term::CoolMachWaterEl, 1521, 302, 2908, false, true, false},
    {Term::CoolMachEl, 1513, 2899, 2899, true, false, false},
    {Term::LightPart, 879, 2897, 2897, false, false, false},
    {Term::AuxPart, 881, 2898, 2898, false, false, false},
    {Term::FanPart, 1476, 2900, 2900, true, false, false},
    {Term::ExtraEl, 7424, 2911, 2911, false, false, false},
    {Term::ElTotal, 1543, 2896, 2896, false, false, false},
};
// Without a climate-control system (type 0) only CoolTotal remains of these rows; type 2 hides
// just CoolMachWater.
constexpr CoRunTableRow coolingRows[] = {
    {Term::CoolMachWater, 1517, 302, 2909, false, true, false},
    {Term::CoolBatt, 1527, 2902, 2902, true, false, true},
    {Term::CoolTotal, 1493, 2910, 2910, false, false, false},
    {Term::CoolHX, 1529, 2904, 2904, true, false, false},
};
// The group order here is the display order, and the clipboard text follows it too.
constexpr CoRunTableGroup groups[] = {
    {TermGroup::Heat, 2888, heatRows},
    {TermGroup::Electricity, 2887, electricRows},
    {TermGroup::Cooling, 2886, coolingRows},
};
// clang-format on

constexpr DayPart shownParts[] = {DayPart::Day, DayPart::Night, DayPart::WholeDay};

// For 200 m², 50 000 Wh/m² gives 10 000 000 Wh, shown as 10 MWh by shift 6; 30 W/m² gives 6000 W,
// shown as 6 kW by shift 3. Per m², energy is shifted by 3 and power not at all.
QStringList cells(const FysikalClass& term, const CoRunTableFormat& format, bool energy) {
    // Wh to kWh or MWh, W to kW
    const int shift = energy ? (format.wholeBuilding ? 6 : 3) : (format.wholeBuilding ? 3 : 0);
    // The area matters only for the whole building; per m² it may stay 0.
    const double factor = format.wholeBuilding ? format.area : 1;
    QStringList texts;
    // Powers are read from the peaks in MaxEff, not from Eff. The order of the parts must match
    // the column headings of the clipboard text.
    for (DayPart part : shownParts)
        texts << FormatWithPrecision(format.decimals, factor * (energy ? term.Ene(part) : term.MaxEff(part)),
                                     shift, byDecimalsMode);
    return texts;
}

}  // namespace

// The span views constant tables that last as long as the program, so callers may keep it.
std::span<const CoRunTableGroup> coRunTableGroups() { return groups; }

QStringList energyCells(const FysikalClass& term, const CoRunTableFormat& format) {
    return cells(term, format, true);
}
QStringList powerCells(const FysikalClass& term, const CoRunTableFormat& format) {
    return cells(term, format, false);
}

// With a fixed prefix the unit has to agree with the shift in `cells`: MWh goes with 6 and kWh
// with 3. Changing one without the other would mislabel the figures by a factor of 1000.
QString energyUnit(const CoRunTableFormat& format) {
    const QString year = Strings(23400);  // year
    if (format.wholeBuilding) return format.autoPrefix ? "[?Wh/" + year + "]" : "[MWh/" + year + "]";
    return format.autoPrefix ? "[?Wh/m²," + year + "]" : "[kWh/m²," + year + "]";
}

// The fixed units match the power shifts in `cells`: kW with 3, W/m² with 0.
QString powerUnit(const CoRunTableFormat& format) {
    if (format.wholeBuilding) return format.autoPrefix ? "[?W]" : "[kW]";
    return format.autoPrefix ? "[?W/m²]" : "[W/m²]";
}

QString rowHelp(const CoRunTableRow& row, bool energy) {
    const QString help = Strings(energy ? row.energyHelp : row.powerHelp);
    return row.peakNote ? help + '\n' + Strings(3230) : help;  // The power is the year's highest
}

// Type 0 hides both system and water rows, type 2 only the water rows. A row with neither flag
// shows for every type.
bool rowShown(const CoRunTableRow& row, int systemType) {
    switch (systemType) {
        case 0: return !row.systemRow && !row.waterRow;
        case 2: return !row.waterRow;
        default: return true;
    }
}

QString coRunClipboardText(const ResultatClass& set, const CoRunTableFormat& format,
                           const QString& changeTime) {
    QStringList lines;
    lines << Strings(32029) + "  \t" + Strings(2914) + changeTime;  // Co-run of files; Changed:
    lines << Strings(32028);                                        // Energies
    lines << Strings(32027) + '\t' + Strings(481) + '\t' + Strings(480) + '\t' + Strings(32010);
    // Each line has four columns, the name and three figures, to line up with the heading above.
    for (const CoRunTableGroup& group : groups)
        for (const CoRunTableRow& row : group.rows)
            lines << QStringList{Strings(row.name), energyCells(set[row.term], format).join('\t')}.join('\t');
    lines << Strings(2875);  // Peak power
    // Only the last heading differs from the energy table's: the third figure is a peak here, not
    // a sum.
    lines << Strings(32027) + '\t' + Strings(481) + '\t' + Strings(480) + '\t' + Strings(2876);
    for (const CoRunTableGroup& group : groups)
        for (const CoRunTableRow& row : group.rows)
            lines << QStringList{Strings(row.name), powerCells(set[row.term], format).join('\t')}.join('\t');
    // Lines are joined with CR LF, and the last one is ended too, so text pasted after it starts
    // on a new line.
    return lines.join("\r\n") + "\r\n";
}
