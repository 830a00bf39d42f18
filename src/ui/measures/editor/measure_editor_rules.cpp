/*
 * Holds the rules of the measure editor apart from its widgets: the panel a type and subtype call
 * for, the effect of choosing another type, the preview, and the way an edited copy goes back into
 * its package. Rows, choices and checks refer to a measure's values by their number in Data, where
 * they are text read through NumValueH or choiceOf. The layout functions, previewOf and
 * presentValues must therefore agree on those numbers. Some panels depend on flags that are
 * themselves in Data, so a layout holds only until such a flag changes. prepareForEditing comes
 * first, since the other steps need the measure to exist with a type and a subtype of at least 1.
 */
#include "ui/measures/editor/measure_editor_rules.h"

#include <cmath>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "measures/measure_description.h"
#include "project/measures/measure_costs.h"
#include "project/measures/measure_description.h"
#include "project/measures/measure_types.h"
#include "project/measures/package_maintenance.h"
#include "project/project.h"

namespace {

const QString unitless = "[-]";
const QString uUnit = "[W/m²·°C]";
const QString percent = "[%]";
const QString millimetres = "[mm]";
const QString degrees = "[°C]";
const QString watts = "[W]";
const QString energyPerArea = "[kWh/år.m²]";

/// A row of one box and its unit.
FieldRow row(const QString& caption, int data, const QString& unit) {
    return {.caption = caption, .first = data, .unit = unit};
}

/// Types 2, 4 and 5 share their subtypes; only the captions of the part differ.
PanelLayout envelopeOf(int typ, int subtype) {
    PanelLayout panel;
    // Indexed by part and then by subtype - 1; part is 0 for type 2, 1 for type 4 and 2 for type
    // 5.
    static const int captions[3][5] = {
        {25236, 25237, 25238, 25239, 25240},  // facade
        {25236, 25245, 25246, 25239, 25247},  // roof
        {25236, 25248, 25249, 25239, 25250},  // base slab
    };
    static const QString units[5] = {unitless, uUnit, uUnit, percent, millimetres};
    const int part = typ == 2 ? 0 : typ == 4 ? 1 : 2;
    panel.heading = Strings(typ == 2 ? 25201 : typ == 4 ? 25203 : 25204);
    // Must come before the arrays are read: subtype 0 or 6 would index outside them. The mark "-"
    // only tells panelOf that there is no layout, and panelOf puts the real message in its place.
    if (subtype < 1 || subtype > 5) return {.error = "-"};
    panel.rows.push_back(row(Strings(captions[part][subtype - 1]), 1, units[subtype - 1]));
    // The facade alone has a second value, in Data 2, and a choice of facades.
    if (typ == 2) {
        panel.rows.push_back(row(Strings(25235), 2, percent));  // Reduction of the air leakage
        panel.facades = true;
    }
    return panel;
}

/// Lighting, appliances and the heat from persons: four rows of day and night, summer and winter or
/// working day and weekend, with a second column where both are told apart.
PanelLayout loadsOf(const TotalAnalysÅtgärdClass& measure, int subtype) {
    if (subtype < 1 || subtype > 4) return {.error = "-"};
    PanelLayout panel;
    const bool persons = measure.typ == 15;
    panel.heading = Strings(measure.typ == 7 ? 25206 : persons ? 25214 : 25208);
    static const int descriptions[2][4] = {{25294, 25295, 25296, 25297}, {25298, 25299, 25300, 25301}};
    static const QString units[4] = {unitless, watts, watts, percent};
    panel.description = Strings(descriptions[persons][subtype - 1]);
    // Telling seasons apart implies telling day types apart: with Data 10 at 1 the day type
    // captions are used even if Data 9 is 0. Only the season flag adds a second column.
    const bool bySeason = choiceOf(measure.Data(10)) == 1;
    const bool byDayType = bySeason || choiceOf(measure.Data(9)) == 1;
    if (bySeason) {
        panel.columns[0] = Strings(25282);  // Summer
        panel.columns[1] = Strings(25283);  // Winter
    }
    const int captions = byDayType ? 25286 : 25290;
    // Summer is in Data 1 to 4 and winter in Data 5 to 8, so row 3 edits Data 3 and, by season,
    // Data 7. A second of 0 means no second box. The two flags follow in Data 9 and 10.
    for (int r = 1; r <= 4; ++r)
        panel.rows.push_back({.caption = Strings(captions + r - 1),
                              .first = r,
                              .second = bySeason ? r + 4 : 0,
                              .unit = units[subtype - 1]});
    panel.checks = {{Strings(25284), 9}, {Strings(25285), 10}};
    return panel;
}

PanelLayout indoorOf(const TotalAnalysÅtgärdClass& measure, int subtype) {
    if (subtype < 1 || subtype > 2) return {.error = "-"};
    PanelLayout panel;
    panel.heading = Strings(25209);
    const bool weekend = choiceOf(measure.Data(7)) == 1;
    if (weekend) {
        panel.columns[0] = Strings(25302);  // Working day
        panel.columns[1] = Strings(25303);  // Weekend
    }
    const int captions = subtype == 1 ? 25305 : 25308;
    // Working day values have the odd numbers and weekend values the even ones: the last row edits
    // Data 5 and 6. The working day keeps its places when the weekend flag in Data 7 changes, so
    // switching the flag moves no stored value.
    for (int r = 0; r < 3; ++r)
        panel.rows.push_back({.caption = Strings(captions + r),
                              .first = 2 * r + 1,
                              .second = weekend ? 2 * r + 2 : 0,
                              .unit = degrees});
    panel.checks = {{Strings(25304), 7}};
    return panel;
}

PanelLayout shadingOf(int subtype) {
    if (subtype < 1 || subtype > 4) return {.error = "-"};
    PanelLayout panel;
    panel.heading = Strings(25211);
    panel.readButton = Strings(25311);
    panel.columns[0] = Strings(25314);
    panel.columns[1] = Strings(25315);
    const QString unit = subtype == 4 ? percent : unitless;
    // The first column is Data 1 and 2 and the second Data 3 and 4, so the numbers run down the
    // columns and not along the rows. presentValues fills them in that order, winter before
    // summer; a change here needs the same change there.
    panel.rows.push_back({.caption = Strings(25312), .first = 1, .second = 3, .unit = unit});  // Direct
    panel.rows.push_back({.caption = Strings(25313), .first = 2, .second = 4, .unit = unit});  // Diffuse
    // Only subtype 3 shows the temperatures, in Data 5 and 6.
    if (subtype == 3)
        panel.rows.push_back({.caption = Strings(25316), .first = 5, .second = 6, .unit = degrees});
    panel.facades = true;
    panel.roof = true;
    return panel;
}

PanelLayout lossesOf(const TotalAnalysÅtgärdClass& measure) {
    PanelLayout panel;
    panel.heading = Strings(25213);
    panel.subtypes = false;
    panel.description = Strings(25323);  // New values
    // Data 17 decides whether night has its own column. The day values stay in Data 1 and 3 either
    // way, and the night values in Data 2 and 4 are hidden, not cleared, when the flag is off.
    const bool night = choiceOf(measure.Data(17)) == 1;
    if (night) {
        panel.columns[0] = Strings(25319);  // Day
        panel.columns[1] = Strings(25320);  // Night
    }
    panel.rows.push_back(
        {.caption = Strings(25317), .first = 1, .second = night ? 2 : 0, .unit = energyPerArea});
    panel.rows.push_back({.caption = Strings(25318), .first = 3, .second = night ? 4 : 0, .unit = percent});
    // Data 5 to 16 (ventilation, cooling and hot water) have no rows and are left as stored: set to "0" on
    // opening, an OK without an edit would drop the losses that "Sätt in aktuella data" fetched, or a -9999.
    panel.checks = {{Strings(25321), 17}, {Strings(25322), 18}};
    panel.note = Strings(25324);
    panel.readButton = Strings(25325);
    return panel;
}

PanelLayout ventilationOf(const TotalAnalysÅtgärdClass& measure, int subtype) {
    if (subtype < 1 || subtype > 6) return {.error = "-"};
    PanelLayout panel;
    panel.heading = Strings(25205);
    // Here the whole input is a file, so the panel has no rows.
    if (subtype == 1) {
        panel.fileCaption = Strings(25265);
        return panel;
    }
    panel.rows.push_back(subtype == 2 ? row(Strings(25266), 1, percent) : row(Strings(25267), 1, "[l/s.m²]"));
    FieldRow fan = row(Strings(25268), 2, percent);
    // Subtype 5 keeps a plain percentage. The others store in Data 4 how the number in Data 2 is
    // to be read, so a fixed unit beside the box could contradict the choice.
    if (subtype != 5) {
        fan.unit.clear();
        fan.choices = {Strings(25270), Strings(25271), Strings(25272), Strings(25273)};
        fan.choice = 4;
        // A reduction by the flow reduction follows from the new flow: only a new value or a percentage is
        // typed.
        const int chosen = choiceOf(measure.Data(4));
        // A first of 0 leaves the row without a box, so only its list shows. Data 2 keeps its text
        // and is shown again under another choice.
        if (chosen == 1 || chosen == 2) fan.first = 0;
    }
    panel.rows.push_back(fan);
    return panel;
}

PanelLayout heatingOf(int subtype) {
    if (subtype < 1 || subtype > 4) return {.error = "-"};
    PanelLayout panel;
    panel.heading = Strings(25207);
    QStringList places{Strings(25274)};
    QStringList removals{Strings(25276)};
    // One general entry stands first, so entry n of either list is number n, from 1 to 25.
    for (int place = 1; place <= 25; ++place) {
        places << Strings(25275).arg(place);
        removals << Strings(25277).arg(place);
    }
    if (subtype == 1) panel.fileCaption = Strings(25278);
    if (subtype == 2 || subtype == 4) {
        panel.fileCaption = Strings(25279);
        // No part file comes with the program, so the panel says how one is made.
        const QString menu = plainText(Strings(32048)) + " › " + Strings(18031) +
                             " › " +                                // File › Save part …
                             QString(Strings(18032)).remove(u'…');  // Save part of the heating system
        panel.note = Strings(20951).arg(menu);  // The file (*.qhp) holds one unit of a heating system, …
    }
    // Subtype 2 shows both lists, subtype 4 only the place and subtype 3 only the removal; subtype
    // 1 has just a file. The choices go to Data 5 and 6.
    if (subtype == 2 || subtype == 4)
        panel.rows.push_back({.caption = Strings(25280), .choices = places, .choice = 5});
    if (subtype == 2 || subtype == 3)
        panel.rows.push_back({.caption = Strings(25281), .choices = removals, .choice = 6});
    return panel;
}

PanelLayout sealingOf(int subtype) {
    if (subtype < 1 || subtype > 4) return {.error = "-"};
    PanelLayout panel;
    panel.heading = Strings(25215);
    panel.description = Strings(25255 + subtype);
    const QString flow = Strings(25327);
    if (subtype == 3) {
        panel.rows.push_back(row(Strings(25261), 1, flow));
        panel.rows.push_back(row(Strings(25262), 2, flow));
    } else {
        // The units match how previewOf uses the number: subtype 1 multiplies the present leakage,
        // subtype 2 replaces it and subtype 4 lowers it by a percentage.
        panel.rows.push_back(row(Strings(25260), 1, subtype == 1 ? unitless : subtype == 2 ? flow : percent));
    }
    return panel;
}

// Chooses the layout by type. Types that share a layout go to one function, and a type or subtype
// without a layout gives the error mark instead of a panel.
PanelLayout layoutOf(const TotalAnalysÅtgärdClass& measure) {
    const int subtype = measure.UnderTyp;
    switch (measure.typ) {
        case 1: {
            PanelLayout panel;
            panel.heading = Strings(25200);
            panel.subtypes = false;
            const QStringList units{"%", Strings(25230), Strings(25231)};
            // The value of row r is in Data r + 1 and its unit choice in Data r + 5: the first row
            // uses Data 1 and 5, the last Data 3 and 7.
            for (int r = 0; r < 3; ++r)
                panel.rows.push_back(
                    {.caption = Strings(25232 + r), .first = r + 1, .choices = units, .choice = r + 5});
            return panel;
        }
        case 2:
        case 4:
        case 5: return envelopeOf(measure.typ, subtype);
        case 3: {
            if (subtype != 1) return {.error = "-"};
            PanelLayout panel;
            panel.heading = Strings(25202);
            panel.readButton = Strings(25241);
            // presentValues fills these three numbers for the same type, and previewOf reads the
            // U-value from Data 2, so the order must stay the same in all three places.
            panel.rows = {row(Strings(25242), 1, unitless), row(Strings(25243), 2, uUnit),
                          row(Strings(25244), 3, percent)};
            panel.facades = true;
            panel.roof = true;
            return panel;
        }
        case 6: return ventilationOf(measure, subtype);
        case 7:
        case 9:
        case 15: return loadsOf(measure, subtype);
        case 8: return heatingOf(subtype);
        case 10: return indoorOf(measure, subtype);
        case 11: {
            if (subtype < 1 || subtype > 4) return {.error = "-"};
            static const QString units[4] = {unitless, energyPerArea, energyPerArea, percent};
            PanelLayout panel;
            panel.heading = Strings(25210);
            panel.rows.push_back(row(Strings(25250 + subtype), 1, units[subtype - 1]));
            panel.roof = true;
            panel.ground = true;
            return panel;
        }
        case 12: return shadingOf(subtype);
        case 14: return lossesOf(measure);
        case 16: return sealingOf(subtype);
        case 17: {
            if (subtype != 1) return {.error = "-"};
            PanelLayout panel;
            panel.heading = Strings(25216);
            panel.readButton = Strings(25263);
            panel.rows.push_back(row(Strings(25243), 1, uUnit));
            panel.facades = true;
            panel.roof = true;
            panel.doorAreas = true;
            return panel;
        }
        // Type 13 ends here too, which is why chooseType refuses it.
        default: return {.error = "-"};
    }
}

QString f2(double value) { return formatNumber(value, u"0.00"); }

}  // namespace

QString Num(const QString& text) { return numberText(NumValueH(text)); }

// Reads a stored choice or flag as a whole number. A value of 30000 or more in either direction
// counts as 0, that is no choice, so a huge number never reaches the rounding.
int choiceOf(const QString& text) {
    const double value = NumValueH(text);
    return std::abs(value) < 30000 ? roundToInt(value) : 0;
}

// Drops the folder and the last extension, with either kind of slash: "C:\parts\fan.qhp" gives
// "fan", and "fan.old.qhp" gives "fan.old".
QString FileBaseName(const QString& path) {
    if (path.isEmpty()) return {};
    const int dot = path.lastIndexOf('.');
    const QString kept = dot >= 0 ? path.left(dot) : path;
    const int slash = std::max(kept.lastIndexOf('\\'), kept.lastIndexOf('/'));
    return slash >= 0 ? kept.mid(slash + 1) : kept;
}

// Unlike FileBaseName, this removes only the project ending, written all in capitals or all in
// small letters; another extension stays in the name. "D:/zones/north.qh5" gives "north".
QString ShortName(const QString& path) {
    const int slash = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    QString name = slash >= 0 ? path.mid(slash + 1) : path;
    return name.remove(".QH5").remove(".qh5");
}

// A type that is chosen has its subtype brought within its range first, so the fault below is never laid
// out on a panel that shows, and no message box is made for it.
PanelLayout panelOf(const TotalAnalysÅtgärdClass& measure) {
    // Replaces the whole panel when there is an error, so no heading or row is left beside the
    // message.
    PanelLayout panel = layoutOf(measure);
    if (!panel.error.isEmpty()) panel = {.error = Strings(25177).arg(measure.typ).arg(measure.UnderTyp)};
    return panel;
}

// Box 1 keeps the text exactly as typed; the text of other boxes is read as a number and written
// back in the standard form.
QString typedValue(int box, const QString& text) { return box == 1 ? text : numberText(NumValueH(text)); }

bool chooseType(TotalAnalysÅtgärdClass& measure, int typ) {
    const int subtypes = ÅtgärdsSubTypAntal(typ);
    // A refused type leaves the measure untouched. Refusing 0 subtypes also keeps the range of the
    // clamp below valid, from 1 up to the number of subtypes.
    if (subtypes == 0 || typ == 13) return false;
    // Detailed input is the solar collectors' and cells' own details; 14 and 15 are losses and person heat.
    if (typ == solarCollectorTyp || typ == solarCellTyp)
        measure.Detajed_indata_enabled = 1;
    else if (typ != 11)
        measure.Detajed_indata_enabled = 0;
    measure.typ = static_cast<std::int16_t>(typ);
    // With detailed input unavailable, the measure must not go on using details chosen under its
    // former type.
    if (measure.Detajed_indata_enabled == 0) measure.Detajed_indata = 0;
    // The former subtype is kept where the new type has it: subtype 6 becomes 4 in a type with
    // four subtypes, while 2 stays 2.
    measure.UnderTyp = static_cast<std::int16_t>(std::clamp<int>(measure.UnderTyp, 1, subtypes));
    return true;
}

// Takes the subtype as given, so the caller must keep it in range. The name is built from
// measure.typ, so the type has to be chosen first; a name the user has written is left alone when
// autoName is false.
void chooseSubtype(TotalAnalysÅtgärdClass& measure, int subtype, bool autoName) {
    measure.UnderTyp = static_cast<std::int16_t>(subtype);
    if (autoName)
        measure.Namn = GetÅtgärdsTypNamn(measure.typ, 0) + " " + GetÅtgärdsTypNamn(measure.typ, subtype);
}

ScopeOffer scopeOf(const TotalAnalysÅtgärdClass& measure, int roomTypes, bool coRun) {
    const int t = measure.typ;
    // Rooms are offered for types 7 and 9 alone, and then only if there are several room types to
    // tell apart or the building is a co-run. The detailed flag is the one chooseType sets, so the
    // offer must be made after the type is chosen.
    return {.dayTypes = t == 6 || t == 7 || (t >= 9 && t <= 13),
            .rooms = (t == 7 || t == 9) && (roomTypes > 1 || coRun),
            .zones = coRun,
            // The horizon shades the sun of the solar measures only: collectors and cells.
            .horizon = t == solarCollectorTyp || t == solarCellTyp,
            .detailed = measure.Detajed_indata_enabled == 1,
            .share = t != 8};
}

Preview previewOf(const TotalAnalysÅtgärdClass& measure, const Project& project, float treatedArea) {
    const Building& building = project.building;
    const int t = measure.typ;
    const int s = measure.UnderTyp;
    // Puts a tiny number in place of 0, because some of the formulas below divide by the value.
    // The result still shows as 0.00 where it should.
    const auto value = [&](int index, double zero) {
        const double v = NumValueH(measure.Data(index));
        return v == 0 ? zero : v;
    };
    Preview preview;
    if (t == 2 || t == 4 || t == 5) {
        const double v = value(1, t == 2 ? 0.00001 : 1e-20);
        // The south facade stands for all walls in the preview, even if their U-values differ.
        const double old = t == 2   ? building.walls.Bv_Wall(Facade::South).uValue
                           : t == 4 ? building.Bv_Roof.uValue
                                    : building.Bv_Base.uValue;
        // An old U-value of 0 is a building without loss: the added layers leave it so.
        const auto series = [](double a, double b) { return a == 0 || b == 0 ? 0.0 : 1 / (1 / a + 1 / b); };
        if (s >= 1 && s <= 4) {
            // With an old U-value of 0.40: a factor of 0.5 gives 0.20, an added layer of 0.40
            // gives 1 / (2.5 + 2.5) = 0.20, a new value is taken as it is, and a reduction of 25 %
            // gives 0.30.
            const double next = s == 1 ? v * old : s == 2 ? series(old, v) : s == 3 ? v : old * (1 - v / 100);
            preview.lines << Strings(25330).arg(f2(old), f2(next));
        } else if (s == 5) {
            // The thickness is in millimetres: 100 gives 100 / 0.037 / 1000 = 2.70. On an old
            // U-value of 0.40 the new one is 1 / (2.70 + 2.5), shown as 0.19.
            const double resistance = v / 0.037 / 1000;  // m²K/W
            const double next = old == 0 ? 0 : 1 / (resistance + 1 / old);
            preview.lines << Strings(25331).arg(f2(old), formatNumber(1 / resistance, u"0.000"), f2(next));
        }
    } else if (t == 3 && s == 1) {
        preview.lines << Strings(25330).arg(f2(building.windows.Bv_Window(Facade::South).uValue),
                                            f2(value(2, 1e-20)));
    } else if (t == 16 && s >= 1 && s <= 4) {
        const double x = value(1, 1e-20);
        const double y = value(2, 1e-20);
        const double leak = building.leakage.Bv_Leaking;
        const double leak2 = building.leakage.Bv_Leaking2;
        // A factor or percentage in Data 1 acts on both leakages: 25 % lowers 0.80 to 0.60.
        // Otherwise the typed values replace them, the first from Data 1 and the second from Data
        // 2.
        const double n1 = s == 1 ? x * leak : s == 4 ? leak * (1 - x / 100) : x;
        const double n2 = s == 1 ? x * leak2 : s == 4 ? leak2 * (1 - x / 100) : y;
        preview.lines << Strings(25332).arg(f2(leak), f2(n1)) << Strings(25333).arg(f2(leak2), f2(n2));
    } else if ((t == 14 || t == 15) && s == 2) {
        preview.lines << Strings(25334).arg(formatNumber(treatedArea, u"0"));
    } else if (t == 17) {
        const double door = NumValueH(measure.Data(1));
        for (const Facade facade : facades) {
            // The new doors replace only a share of the old, so the U-value is a weighted mean.
            // With a share of 0.5, new doors at 1.0 and old at 2.0, the line shows 1.50; a facade
            // with share 0 keeps its old value.
            const double share = measure.fasad(facade) * measure.Andel;
            const float u =
                static_cast<float>(share * door + (1 - share) * building.doors.Bv_PortUVal(facade));
            preview.facades << Strings(25335).arg(f2(u));
        }
    }
    return preview;
}

QStringList fixedPlaces(int count) {
    QStringList entries{Strings(25138), Strings(25139), Strings(25140)};
    // The numbered places run from 2 to count - 1, once for each of the two texts. A count of 5
    // gives 3 + 3 + 3 = 9 entries, and a count below 3 leaves just the first three.
    for (int n = 2; n <= count - 1; ++n) entries << Strings(25141).arg(n);
    for (int n = 2; n <= count - 1; ++n) entries << Strings(25142).arg(n);
    return entries;
}

QStringList precedingMeasures(const TotalAnalysClass& package) {
    QStringList entries{Strings(25143)};
    // The entry at the head of the list makes entry n stand for measure n.
    for (int n = 1; n <= package.AntalÅtgärder(); ++n)
        entries << Strings(25144).arg(n).arg(package.Åtgärd(n).Namn);
    return entries;
}

std::int32_t groupColour(int element) {
    // Packed with red lowest, then green, then blue. An element outside 0..3 takes the nearest
    // colour.
    static const std::int32_t colours[4] = {255, 255 + 256 * 128, 128 + 256 * 255 + 65536 * 128,
                                            128 + 256 * 128 + 65536 * 255};
    return colours[std::clamp(element, 0, 3)];
}

std::optional<int> addLifetime(TotalAnalysClass& package, float years, std::int32_t colour) {
    // The years are compared exactly, so 30 and 30.5 are two classes. The colour plays no part:
    // the same years in another colour are refused.
    for (int n = 1; n <= package.AntalBrukstider; ++n)
        if (package.lifetimes(n).BrukstidsTid == years) return std::nullopt;
    if (package.AntalBrukstider >= maxLifetimeClasses) return std::nullopt;
    // Classes count from 1, so the raised count is also the place of the new one and the number
    // returned.
    ++package.AntalBrukstider;
    package.lifetimes(package.AntalBrukstider) = {years, colour};
    return package.AntalBrukstider;
}

// Returns pairs of Data number and text and leaves the measure itself unchanged. A type with
// nothing to read from the building gives an empty list.
std::vector<std::pair<int, QString>> presentValues(const TotalAnalysÅtgärdClass& measure,
                                                   const Project& project) {
    const Building& building = project.building;
    std::vector<std::pair<int, QString>> values;
    const auto put = [&](int data, double value) { values.emplace_back(data, numberText(value)); };
    if (measure.typ == 3 && measure.UnderTyp == 1) {
        const Window& window = building.windows.Bv_Window(Facade::South);
        put(1, window.solarFactor);
        put(2, window.uValue);
        put(3, window.glassShare);
    } else if (measure.typ == 12) {
        const MovableShade& shade = building.shading.surface(building.shading.Bv_ShadeFacade);
        put(1, shade.Bv_ShadeFaktorDir.winter);
        put(2, shade.Bv_ShadeFaktorDiff.winter);
        put(3, shade.Bv_ShadeFaktorDir.summer);
        put(4, shade.Bv_ShadeFaktorDiff.summer);
        put(5, shade.Bv_ShadeOnTemp.winter);
        put(6, shade.Bv_ShadeOnTemp.summer);
    } else if (measure.typ == 14) {
        const ExtraLosses& losses = project.extraLosses;
        // Each target takes four numbers: absolute by day and night, then relative by day and
        // night. The first target fills Data 1 to 4, as lossesOf lays them out, and the next
        // starts at 5. Reordering these loops would put values in the wrong boxes.
        int data = 1;
        for (const LossTarget target : LossTargets{})
            for (const bool relative : {false, true})
                for (const DayPart part : DayParts{}) {
                    const ExtraLoss& loss = losses.Lv_EnergyLoss(DayType::Workday, part, target);
                    put(data++, relative ? loss.relative : loss.absolute);
                }
        // Written as 1 or 0 because the panel reads these two as flags through choiceOf.
        put(17, losses.Bl_LossDaySet ? 1 : 0);
        put(18, losses.Bl_LossDistrub ? 1 : 0);
    } else if (measure.typ == 17) {
        put(1, building.doors.Bv_PortUVal(Facade::South));
    }
    return values;
}

MeasureEditorServices programMeasureServices() {
    const auto scene = [](const Project& project) { return MeasureScene{.building = project.building}; };
    // The named members must stay in the order in which the struct declares them, or this does not
    // compile.
    return {
        .costBasisLabel = [](int, int basis) { return KostnadsLabelI(basis); },
        .runningCostBasisLabel = [](int, int basis) { return DriftKostnadsLabelI(basis); },
        .costFactor = [scene](const TotalAnalysÅtgärdClass& measure, const Project& project,
                              int basis) { return NormKostnadsFaktorI(measure, scene(project), basis); },
        .investment = [scene](const TotalAnalysÅtgärdClass& measure,
                              const Project& project) { return TotalKostnad(measure, scene(project)); },
        .costArea = [scene](const TotalAnalysÅtgärdClass& measure, const Project& project,
                            int basis) { return NormAreaI(measure, scene(project), basis); },
        .runningCost = [scene](const TotalAnalysÅtgärdClass& measure,
                               const Project& project) { return NormDriftKostnad(measure, scene(project)); },
        .runningCostArea = [scene](const TotalAnalysÅtgärdClass& measure, const Project& project,
                                   int basis) { return NormDriftAreaI(measure, scene(project), basis); },
        .treatedArea = [scene](const TotalAnalysÅtgärdClass& measure,
                               const Project& project) { return CalcArea(measure, scene(project)); },
        .summary =
            [scene](const TotalAnalysClass& package, int place, const Project& project) {
                // The place is tested before the measure is fetched; a place outside the package
                // gives an empty summary.
                if (place < 1 || place > package.AntalÅtgärder()) return QString();
                return NicePrint(package.Åtgärd(place), {.package = package,
                                                         .costs = scene(project),
                                                         .loads = project.loads,
                                                         .packageLines = packageLinesAbout(package, place)});
            },
        .detailRows =
            [](const TotalAnalysÅtgärdClass& measure) {
                std::vector<MeasureEditorServices::DetailRow> rows;
                for (int n = 1; n <= measure.AntalDetaljer(); ++n)
                    rows.push_back({measure.DetaljNamn(n), measure.DetaljSort(n)});
                return rows;
            },
        .standardDetails = [](TotalAnalysÅtgärdClass& measure) { measure.SetStandardDetalj(); }};
}

void takeEditedMeasure(TotalAnalysClass& package, const TotalAnalysClass& opened,
                       const TotalAnalysClass& edited, int place) {
    // Fills the package up to place from the edited copy: with 3 measures and place 5, measures 4
    // and 5 are appended. The copy must hold at least place measures, as it does after
    // prepareForEditing.
    while (package.AntalÅtgärder() < place)
        package.measures.push_back(edited.Åtgärd(package.AntalÅtgärder() + 1));
    package.Åtgärd(place) = edited.Åtgärd(place);
    // Groups are taken only if the editing changed them, measured against the copy from the
    // opening. Otherwise a change made to the package in the meantime would be overwritten by old
    // groups.
    if (edited.groups != opened.groups) package.groups = edited.groups;
    takeEditedLifetimes(package, opened, edited);
}

void takeEditedLifetimes(TotalAnalysClass& package, const TotalAnalysClass& opened,
                         const TotalAnalysClass& edited) {
    // The count and the table are taken together, since the count says how much of the table is in
    // use. The table is replaced whole, not merged class by class.
    if (edited.lifetimes != opened.lifetimes || edited.AntalBrukstider != opened.AntalBrukstider) {
        package.lifetimes = edited.lifetimes;
        package.AntalBrukstider = edited.AntalBrukstider;
    }
}

void prepareForEditing(TotalAnalysClass& package, int place) {
    // Adds as many measures as it takes for place to exist, and none if it already does.
    while (package.AntalÅtgärder() < place) {
        TotalAnalysÅtgärdClass& measure = package.measures.emplace_back();
        // The new measure is already counted here, so the first one in an empty package gets
        // number 1.
        measure.nr = static_cast<std::int16_t>(package.AntalÅtgärder());
        measure.Datum = MeasureDate(QDateTime::currentDateTime());
        measure.Färg = 16711680;  // blue, the colour its box shows, so that the charts draw what was shown
    }
    // Gives a package without lifetimes one class of 30 years, so that there is a class to choose.
    if (package.AntalBrukstider < 1) {
        package.AntalBrukstider = 1;
        package.lifetimes(1) = {30, 255};
    }
    // Fetched after the loop, which is what guarantees that place exists. Raising the type and
    // subtype to 1 applies to stored measures as well as new ones; with 0 in either, layoutOf
    // could return its error mark.
    TotalAnalysÅtgärdClass& measure = package.Åtgärd(place);
    if (measure.typ < 1) measure.typ = 1;
    if (measure.UnderTyp < 1) measure.UnderTyp = 1;
}
