/*
 * Changes the inputs of a building in place according to one measure and reports whether that
 * worked. SetTotalAnalysFaktorer first asks hasChange whether type and subtype are supported, then
 * Application::run picks a method by type, and that method usually picks a formula by subtype. The
 * methods read their numbers from the measure's data slots and write straight into the caller's
 * Project, while notes and the failure reason gather in one shared result. A problem ends either
 * as an exception, which becomes a failure at the end, or as a note, which can leave the step
 * counted as applied. Nothing is rolled back, so the caller must pass a building state it can
 * afford to lose.
 */
#include "measures/measure_application.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "project/hvac/system_file.h"
#include "project/measures/facade_window_measures.h"
#include "project/project.h"
#include "project/supply/units/unit_files.h"

namespace {

using enum DayPart;

/// A measure's data value where the text must be a number as a whole, as the base measures and the places of
/// the heating measures read it.
double strictNumber(const QString& text) {
    // Text that does not parse throws instead of counting as 0, because a factor of 0 would turn
    // the treated share's U-value into 0 without a word.
    const std::optional<double> value = parseNumber(text);
    if (!value) throw Error(Strings(11700).arg(text));  // "%1" is not a number
    return *value;
}

/// The treated share `share` of a surface with U-value `u` gets `treated`.
float blend(float u, float share, double treated) {
    // An area-weighted mean: with u 0.4, share 0.5 and treated 0.2 the result is 0.5 * 0.4 + 0.5 *
    // 0.2 = 0.3. Share 0 leaves u as it was and share 1 replaces it.
    return static_cast<float>((1 - share) * u + share * treated);
}

/// The value of an added layer of resistance `resistance` on top of `u`.
double withLayer(float u, double resistance) {
    // The sum below needs 1 / u, so a U-value of 0 has to stop here.
    if (u == 0) throw Error(Strings(11701));  // The U-value is 0, so a layer cannot be added to it
    // Resistances in series add up, and the U-value is the inverse of their sum. With u 0.5 and an
    // added resistance of 2 this is 1 / (2 + 2) = 0.25.
    return 1 / (1 / static_cast<double>(u) + resistance);
}

/// Mineral wool, 0.037 W/mK, `millimetres` thick.
double mineralWool(double millimetres) { return millimetres / 1000 / 0.037; }

// Keeps a typed U-value off zero, which withLayer would refuse if a later measure added a layer.
// The test is on magnitude, so just the values within 1e-10 of zero are replaced.
float notBelowTiny(double value) { return std::abs(static_cast<float>(value)) <= 1e-10F ? 1e-10F : value; }

// Lives for one application. It holds references to the building, measure and sources, so every
// write lands in the caller's project at once, and result starts out as applied until something
// marks it otherwise.
struct Application {
    Project& building;
    const TotalAnalysÅtgärdClass& measure;
    int n;
    const MeasureSources& sources;
    MeasureApplication result;

    // Data slots hold text and are numbered from 1. This reading goes through appliedValue;
    // methods that must refuse text that is not a number as a whole call strictNumber instead.
    double D(int k) const { return appliedValue(measure.Data(k)); }
    float A() const { return measure.Andel; }

    // Adds a note but leaves result.applied true, so the step still counts as carried out. Use
    // fail where it must not. The kind is 1 to 3 and ends up in MeasureNote::inputError.
    void inputError(int kind, const QString& text) {
        result.notes.push_back({MeasureNote::Kind::InputError, kind, text});
    }
    void tell(const QString& text) { result.notes.push_back({MeasureNote::Kind::Plain, 0, text}); }
    // Marks the step as not applied and also adds the reason as a plain note. It does not stop the
    // calling method, which has to return by itself.
    void fail(const QString& text) {
        result.applied = false;
        result.failure = text;
        tell(text);
    }

    // Subtypes: 1 factor, 2 added layer given by its own U-value, 3 new U-value, 4 reduction in
    // percent, 5 millimetres of mineral wool. Each one reaches only the share A() of the surface.
    void roof() {
        const double d = TextToValue(measure.Data(1));
        float& u = building.building.Bv_Roof.uValue;
        switch (measure.UnderTyp) {
            case 1: u = blend(u, A(), d * u); break;
            case 2:
                // The layer is given as a U-value, so its resistance is 1 / d. A zero or negative
                // d leaves the roof unchanged, whereas base throws on zero.
                if (d > 0) u = blend(u, A(), withLayer(u, 1 / d));
                break;
            case 3: u = blend(u, A(), notBelowTiny(d)); break;
            // A reduction in percent: d = 20 gives the treated share 0.8 of its old U-value.
            case 4: u = blend(u, A(), (1 - d / 100) * u); break;
            case 5: addWool(u, d); break;
        }
    }

    // Same five subtypes as roof, but subtypes 1, 2 and 4 read the text with strictNumber, so a
    // value that is no number ends the measure with an error.
    void base() {
        float& u = building.building.Bv_Base.uValue;
        const QString& text = measure.Data(1);
        switch (measure.UnderTyp) {
            case 1: u = blend(u, A(), strictNumber(text) * u); break;
            case 2: {
                const double d = strictNumber(text);
                // Checked before 1 / d is formed, since a division by zero would give an infinite
                // resistance and a treated U-value of 0.
                if (d == 0)
                    throw Error(Strings(11702));  // An added layer with U-value 0 insulates without end
                u = blend(u, A(), withLayer(u, 1 / d));
                break;
            }
            case 3: u = blend(u, A(), notBelowTiny(D(1))); break;
            case 4: u = blend(u, A(), (1 - strictNumber(text) / 100) * u); break;
            case 5: addWool(u, D(1)); break;
        }
    }

    void addWool(float& u, double millimetres) {
        const double resistance = mineralWool(millimetres);
        // Resistances up to 0.001, about 0.037 mm of wool, count as no layer. Returning here also
        // keeps a thickness of 0 from raising withLayer's error when u is 0.
        if (std::abs(static_cast<float>(resistance)) <= 0.001F) return;
        u = blend(u, A(), withLayer(u, resistance));
    }

    // Works on the two leakage figures as a whole: unlike the U-value measures, it does not weigh
    // the change by the measure's share.
    void tightness() {
        Leakage& leakage = building.building.leakage;
        const float d1 = static_cast<float>(D(1));
        switch (measure.UnderTyp) {
            case 1: {
                // The factor is held within 0 to 1, so this subtype can lower the leakage but not
                // raise it; a typed 1.3 changes nothing.
                const float w = std::max(0.0F, std::min(1.0F, d1));
                leakage.Bv_Leaking *= w;
                leakage.Bv_Leaking2 *= w;
                break;
            }
            case 2: {
                // The reduction is capped at the present Bv_Leaking, so that figure stops at 0:
                // with 0.8 and a typed 1.0, w is 0.8. The same w then comes off Bv_Leaking2.
                const float w = std::max(0.0F, std::min(leakage.Bv_Leaking, d1));
                leakage.Bv_Leaking -= w;
                leakage.Bv_Leaking2 -= w;
                break;
            }
            case 3:
                leakage.Bv_Leaking = d1;
                leakage.Bv_Leaking2 = static_cast<float>(D(2));
                break;
            case 4: {
                // Percentage turned into the factor that remains: 25 gives 0.75, anything above
                // 100 gives 0, and a negative percentage gives 1, which means no change.
                const float w = std::max(0.0F, std::min(1.0F, 1 - d1 / 100));
                leakage.Bv_Leaking *= w;
                leakage.Bv_Leaking2 *= w;
                break;
            }
        }
    }

    // Does not look at the subtype, because hasChange lets through just subtype 1 for this type.
    void doors() {
        const float d1 = static_cast<float>(D(1));
        for (const Facade facade : facades) {
            float& u = building.building.doors.Bv_PortUVal(facade);
            // The treated part of a facade's doors is the measure's share times that facade's
            // share: 0.5 and 0.4 give 0.2, so the new U-value weighs 0.2 and the old one 0.8.
            const float x = A() * measure.fasad(facade);
            u = x * d1 + (1 - x) * u;
        }
    }

    void climateControl() {
        PerDayType<ClimateControl>& control = building.control;
        switch (measure.UnderTyp) {
            case 1: {
                const QString path = measure.Data(1);
                // A missing file gives a plain note and leaves the building alone, yet the step
                // still counts as applied. A file that exists but cannot be opened throws instead.
                if (path.isEmpty() || !fileExists(path)) {
                    tell(Strings(11703).arg(path));  // No file of a climate-control system: %1
                    return;
                }
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    throw FileError(Strings(11704).arg(path));  // Cannot read
                // The whole project is replaced by the one built from it and the file's bytes. The
                // assignment goes through the reference, so the caller's object receives it.
                building = withSystemFile(building, file.readAll());
                break;
            }
            case 2: {
                for (ClimateControl& day : control) day.recovery.Bv_Verkningsgrad = static_cast<float>(D(1));
                // An asterisk in slot 2 means that the fan figure is to stay as it is, so just the
                // recovery efficiency changes.
                if (measure.Data(2) == "*") break;
                // The percentage is a change, limited to -100 to +100 before 1 is added, so the
                // factor lies between 0 and 2: 20 gives 1.2 and -150 gives 0.
                const float factor = std::min(1.0F, std::max(static_cast<float>(D(2) / 100), -1.0F)) + 1;
                for (ClimateControl& day : control) day.fans.Bv_Fantal *= factor;
                break;
            }
            case 3:
                for (ClimateControl& day : control) setFlow(day);
                break;
            case 4:
                for (ClimateControl& day : control)
                    day.fans.Bv_Fantal = std::max(day.fans.Bv_Fantal - static_cast<float>(D(1)), 0.00001F);
                break;
            case 5:
                for (ClimateControl& day : control) day.fans.Bv_Fantal = static_cast<float>(D(1));
                break;
            case 6:
                for (ClimateControl& day : control) day.cooling.Bv_CoolFactor = 1;
                break;
            // Subtype 777 lies outside the run 1 to 6, so hasChange has to name it separately.
            case 777: fanFigureByMethod(); break;
        }
    }

    // Runs once for each day type and picks the fields by that day's own system type, so the day
    // types may be handled differently.
    void setFlow(ClimateControl& day) {
        const float flow = static_cast<float>(D(1));
        switch (day.Bv_Systemval) {
            case SystemType::ConstantAirVolume:
            case SystemType::VariableAirVolume:
            case SystemType::WaterBorneCooling:
                // The new flow is the design flow as typed; a flow that the run works out would ignore it.
                day.flows.Bl_UserFlowSel = DesignFlowChoice::Max;
                // The number, its text and its unit selection are written together, so that the
                // input fields agree with the flow that is used.
                day.flows.Bv_SupplyAirFlow_Dim = day.flows.Bv_SupplyAirFlow_Max = flow;
                day.flows.Bv_FlowExcData(FlowInput::Max) = numberText(flow);
                day.flows.Bv_FlowExcSort(FlowInput::Max) = AirFlowUnit{};
                break;
            case SystemType::ExhaustAir:
                // An exhaust air system takes the flow as its hygiene flow, for day and night
                // alike, and works with a computed design flow instead of a typed one.
                day.flows.Bl_UserFlowSel = DesignFlowChoice::ComputedUpToMax;
                day.flows.Bv_HygienFlow = {flow, flow};
                for (const FlowInput input : {FlowInput::HygieneDay, FlowInput::HygieneNight}) {
                    day.flows.Bv_FlowExcData(input) = numberText(flow);
                    day.flows.Bv_FlowExcSort(input) = AirFlowUnit{};
                }
                break;
            default: tell(Strings(11705));  // The air flow of this system cannot be set
        }
    }

    // Slot 4 selects how slot 1 is read: 0 is the new fan figure, 1 and 2 are a new air flow, 3 is
    // a reduction in percent. The workday's values are the starting point for both day types.
    void fanFigureByMethod() {
        float& fan = building.control(DayType::Workday).fans.Bv_Fantal;
        const double d1 = D(1);
        const float design = building.control(DayType::Workday).flows.Bv_SupplyAirFlow_Dim;
        const int method = roundToInt(D(4));
        // Just methods 1 and 2 divide by the design flow, so a flow of 0 is no obstacle to the
        // others.
        if ((method == 1 || method == 2) && design == 0)
            throw Error(Strings(11706));  // The design air flow is 0
        switch (method) {
            case 0: fan = static_cast<float>(d1); break;
            // Scales the figure with the flow ratio to the power 1.5: a quarter of the design flow
            // gives 0.25^1.5 = 0.125 of the old figure. Method 2 scales linearly and would give
            // 0.25.
            case 1: fan = static_cast<float>(fan * std::pow(d1 / design, 1.5)); break;
            case 2: fan = static_cast<float>(fan * d1 / design); break;
            case 3: fan = static_cast<float>(fan * (100 - d1) / 100); break;
            // An unknown method leaves here, before the weekend figure is overwritten with the
            // workday's.
            default: return;
        }
        building.control(DayType::Weekend).fans.Bv_Fantal = fan;
    }

    // Serves lighting, machines and persons, told apart by kind. It first spreads the typed values
    // over day type, day part and season, then sets the flags for differing inputs, and last
    // blends the values into each room type's loads.
    void loads(LoadKind kind) {
        InternalLoads& loads = building.loads;
        // Weights that restrict the measure to one day type. A weight of 0 makes the treated share
        // 0, so that load stays as it was. With both flags set, WeekEndAction wins.
        const PerDayType<float> w = measure.WeekEndAction == 1   ? PerDayType<float>{0, 1}
                                    : measure.WorkDayAction == 1 ? PerDayType<float>{1, 0}
                                                                 : PerDayType<float>{1, 1};
        // The same for day and night, where NightAction wins over DayAction.
        const PerDayPart<float> v = measure.NightAction == 1 ? PerDayPart<float>{0, 1}
                                    : measure.DayAction == 1 ? PerDayPart<float>{1, 0}
                                                             : PerDayPart<float>{1, 1};
        // target(day type)(day part, season)
        PerDayType<LoadValues> target;
        auto set = [&](DayType d, DayPart p, Season s, int k) { target(d)(p, s) = static_cast<float>(D(k)); };
        using enum DayType;
        using enum Season;
        // Slot 10 equal to 1 means eight values: slots 1 to 4 for summer and 5 to 8 for winter,
        // each in the order workday day, workday night, weekend day, weekend night. It takes
        // precedence over slot 9.
        if (roundToInt(D(10)) == 1) {
            set(Workday, Day, Summer, 1), set(Weekend, Day, Summer, 3), set(Workday, Night, Summer, 2);
            set(Weekend, Night, Summer, 4), set(Workday, Day, Winter, 5), set(Weekend, Day, Winter, 7);
            set(Workday, Night, Winter, 6), set(Weekend, Night, Winter, 8);
        } else if (roundToInt(D(9)) == 1) {
            // Four values by day type and day part, used for both seasons. Without either switch,
            // the four values go by season and day part and serve both day types.
            for (const Season s : seasons) {
                set(Workday, Day, s, 1), set(Workday, Night, s, 2), set(Weekend, Day, s, 3);
                set(Weekend, Night, s, 4);
            }
        } else {
            for (const DayType d : dayTypes) {
                set(d, Day, Summer, 1), set(d, Night, Summer, 2), set(d, Day, Winter, 3),
                    set(d, Night, Winter, 4);
            }
        }
        bool weekendDiffers = false;
        bool seasonsDiffer = false;
        for (const DayPart p : dayParts)
            for (const Season s : seasons) weekendDiffers |= target(Workday)(p, s) != target(Weekend)(p, s);
        for (const DayType d : dayTypes)
            for (const DayPart p : dayParts) seasonsDiffer |= target(d)(p, Summer) != target(d)(p, Winter);
        const int roomTypes = loads.Ll_Max_rumstyper();
        // This flag and the yearly one below are switched on when the typed values differ, and
        // never off here, so a building that already keeps separate values goes on doing so.
        if (weekendDiffers) loads.USERDAY = true;
        if (seasonsDiffer)
            for (int r = 1; r <= roomTypes; ++r)
                for (const DayType d : dayTypes) loads.roomType(r).load(d, kind).LI_Different_in_Year = true;
        // Comes after the flags and leaves 1 to 4, so the last branch of the formula choice below
        // can stand for subtype 4 without testing it.
        if (measure.UnderTyp < 1 || measure.UnderTyp > 4) return;
        for (int r = 1; r <= roomTypes; ++r) {
            // The room type's own share counts when there are several room types or PartOfRoom is
            // 1. A single room type without that setting takes the measure's share alone.
            const float share =
                roomTypes > 1 || measure.PartOfRoom == 1 ? measure.Andel * measure.RumVal(r) : measure.Andel;
            for (const DayType d : dayTypes)
                for (const DayPart p : dayParts)
                    for (const Season s : seasons) {
                        const float a = share * w(d) * v(p);
                        float& load = loads.roomType(r).load(d, kind).Lv_Load(p, s);
                        const float t = target(d)(p, s);
                        // Subtypes: 1 factor, 2 new value, 3 reduction that stops at 0, 4
                        // reduction in percent.
                        const float treated = measure.UnderTyp == 1   ? t * load
                                              : measure.UnderTyp == 2 ? t
                                              : measure.UnderTyp == 3 ? std::max(0.0F, load - t)
                                                                      : (1 - t / 100) * load;
                        // With load 10, a 0.5, subtype 3 and t 4, treated is 6 and the new load
                        // 0.5 * 10 + 0.5 * 6 = 8.
                        load = (1 - a) * load + a * treated;
                    }
        }
    }

    void heating() {
        Primärenergi& system = building.HeatingSystem;
        const QString path = measure.Data(1);
        // Both places are parsed before the subtype is looked at, so text that is no number in
        // slot 5 or 6 throws even where the place is not used.
        const int newPlace = roundToInt(strictNumber(measure.Data(5)));
        const int oldPlace = roundToInt(strictNumber(measure.Data(6)));
        const bool exists = !path.isEmpty() && fileExists(path);
        switch (measure.UnderTyp) {
            case 1:
                // Marks the step as failed without adding a note; the reason is found in
                // result.failure alone.
                if (!exists) {
                    result.applied = false;
                    result.failure = Strings(11707).arg(path);  // Cannot find the file '%1'
                    return;
                }
                system = loadSystemFile(path, systemFileKind(path), catalogue());
                break;
            case 2: {
                if (path.isEmpty())
                    return inputError(1, Strings(11708).arg(n));  // no file named for the unit
                // A unit that is to be replaced stays where there is nothing to replace it with.
                if (!exists) return fail(Strings(11709).arg(n).arg(path));  // No unit file; nothing replaced
                PrimärEnergiUnits unit = loadUnitFile(path, unitFileKind(path), catalogue());
                // Equal places mean an exchange on the spot. Otherwise the old unit is removed
                // first, so Add_SpecItem gets newPlace for a list that no longer holds it. The
                // removal needs both places above 0.
                if (oldPlace == newPlace) {
                    system.Replace_SpecItem(std::move(unit), oldPlace);
                } else {
                    if (oldPlace > 0 && newPlace > 0) system.Remove_SpecItem(oldPlace);
                    system.Add_SpecItem(std::move(unit), newPlace);
                }
                break;
            }
            case 3:
                if (oldPlace > 0)
                    system.Remove_SpecItem(oldPlace);
                else
                    inputError(1, Strings(11710).arg(n).arg(oldPlace));  // Place %2 to remove is not valid
                break;
            case 4: {
                if (path.isEmpty()) return inputError(3, Strings(11708).arg(n));
                // Unlike the exchange in subtype 2, a missing file is just an input error here,
                // and the step still counts as applied.
                if (!exists) return inputError(2, Strings(11711).arg(n).arg(path));  // Cannot find the file
                PrimärEnergiUnits unit = loadUnitFile(path, unitFileKind(path), catalogue());
                if (newPlace >= 1)
                    system.Add_SpecItem(std::move(unit), newPlace);
                else
                    inputError(1, Strings(11712).arg(n));  // The place must be above 0
                break;
            }
        }
    }

    const PrimEnergyData& catalogue() const {
        // Asked for when a file is about to be read, so measures that read no unit or heating
        // system file work without a catalogue.
        if (!sources.catalogue) throw Error(Strings(11713));  // No energy catalogue to read a unit with
        return *sources.catalogue;
    }
    // The kind follows from the file's suffix alone, in either letter case; anything other than
    // "hsu" is taken as a heating system. unitFileKind does the same with "huu".
    static SystemFile systemFileKind(const QString& path) {
        return QFileInfo(path).suffix().compare("hsu", Qt::CaseInsensitive) == 0 ? SystemFile::Combination
                                                                                 : SystemFile::HeatingSystem;
    }
    static UnitFile unitFileKind(const QString& path) {
        return QFileInfo(path).suffix().compare("huu", Qt::CaseInsensitive) == 0 ? UnitFile::Unit
                                                                                 : UnitFile::Part;
    }

    void indoorTemperatures() {
        // Slot 7 equal to 1 gives the weekend its own values. The odd slots 1, 3 and 5 belong to
        // the workday and the even slots 2, 4 and 6 to the weekend: highest, Bör and lowest
        // temperature.
        const bool weekendOwn = leadingNumber(measure.Data(7)) == 1;
        const bool add = measure.UnderTyp == 1;
        // Subtype 1 adds the typed value to the old one, and subtype 2 puts it in its place.
        auto change = [&](float& value, double d) { value = add ? value + static_cast<float>(d) : d; };
        SetPoints& work = building.control(DayType::Workday).setPoints;
        SetPoints& weekend = building.control(DayType::Weekend).setPoints;
        for (const DayPart p : dayParts) {
            change(work.Lv_MaxTillatenTemp(p), D(1));
            change(work.Lv_BörTemp(p), D(3));
            change(work.Lv_MinTillatenTemp(p), D(5));
            if (weekendOwn) {
                change(weekend.Lv_MaxTillatenTemp(p), D(2));
                change(weekend.Lv_BörTemp(p), D(4));
                change(weekend.Lv_MinTillatenTemp(p), D(6));
            } else {
                // Copies the workday's finished values, not the change: with 21 on workdays, 18 at
                // weekends and +1 typed, both end at 22. The workday therefore has to be changed
                // first.
                weekend.Lv_MaxTillatenTemp(p) = work.Lv_MaxTillatenTemp(p);
                weekend.Lv_BörTemp(p) = work.Lv_BörTemp(p);
                weekend.Lv_MinTillatenTemp(p) = work.Lv_MinTillatenTemp(p);
            }
        }
    }

    void hotWater() {
        QVV_Class& record = building.hotWaterRecord;
        const float e1 = record.Ene(Day);
        const float e2 = record.Ene(Night);
        const double d1 = D(1);
        switch (measure.UnderTyp) {
            case 1:
                record.Ene(Day) = static_cast<float>(d1 * e1);
                record.Ene(Night) = static_cast<float>(d1 * e2);
                break;
            case 2: {
                const float area = building.building.Bv_Totalyta;
                if (area == 0) throw Error(Strings(11714));  // The building has no floor area
                // A yearly amount for the whole building, times 1000 and spread over the floor
                // area, to be taken off the day and night figures together.
                const double x = d1 * 1000 / area;
                if (e1 + e2 > x) {
                    // The saving is split in proportion to use. With day 15, night 25 and x 10, r
                    // is 0.375, which leaves 11.25 and 18.75, together 30. A saving as large as
                    // the use or larger sets both to 0.
                    const double r = e1 / (e1 + e2);
                    record.Ene(Day) = static_cast<float>(e1 - r * x);
                    record.Ene(Night) = static_cast<float>(e2 - (1 - r) * x);
                } else {
                    record.Ene(Day) = record.Ene(Night) = 0;
                }
                break;
            }
            case 3:
                // A new total is split by hours, 10 for the day and 14 for the night: 24 gives 10
                // and 14.
                record.Ene(Day) = static_cast<float>(d1 * 10 / 24);
                record.Ene(Night) = static_cast<float>(d1 * 14 / 24);
                break;
            case 4:
                record.Ene(Day) = static_cast<float>((1 - d1 / 100) * e1);
                record.Ene(Night) = static_cast<float>((1 - d1 / 100) * e2);
                break;
        }
        record.Tvvenergic = false;
        // The whole-day figure is a stored sum, so it has to be formed again after any of the
        // changes above.
        record.Ene(WholeDay) = record.Ene(Day) + record.Ene(Night);
    }

    void solarProtection() {
        SolarProtection& shading = building.building.shading;
        // Index 0 is the roof, which takes its share from measure.Ground; 1 to 4 are the facades,
        // shifted down by one to match Facade.
        for (int i = 0; i <= 4; ++i) {
            MovableShade& shade = i == 0 ? shading.roof : shading.facade(static_cast<Facade>(i - 1));
            const float share =
                measure.Andel * (i == 0 ? measure.Ground : measure.fasad(static_cast<Facade>(i - 1)));
            const double d[] = {D(1), D(2), D(3), D(4), D(5), D(6)};
            auto change = [&](float& x, double value) {
                switch (measure.UnderTyp) {
                    // The value is the fraction taken away, not the factor that remains as in
                    // roof: share 0.5 and value 0.2 multiply x by 0.9. Subtype 4 does the same
                    // with 20 typed as a percentage.
                    case 1: x = static_cast<float>(x * ((1 - share) + share * (1 - value))); break;
                    case 2: x = static_cast<float>(x - share * value); break;
                    case 3: x = static_cast<float>((1 - share) * x + share * value); break;
                    case 4: x = static_cast<float>(x * ((1 - share) + share * (1 - value / 100))); break;
                }
            };
            change(shade.Bv_ShadeFaktorDir.winter, d[0]);
            change(shade.Bv_ShadeFaktorDiff.winter, d[1]);
            change(shade.Bv_ShadeFaktorDir.summer, d[2]);
            change(shade.Bv_ShadeFaktorDiff.summer, d[3]);
            // The temperatures in slots 5 and 6 are touched just where new values are set; a
            // factor, difference or percentage for the shade does not apply to them.
            if (measure.UnderTyp == 3) {
                change(shade.Bv_ShadeOnTemp.winter, d[4]);
                change(shade.Bv_ShadeOnTemp.summer, d[5]);
            }
        }
    }

    void extraLosses() {
        ExtraLosses& losses = building.extraLosses;
        static constexpr LossTarget targets[] = {LossTarget::Radiators, LossTarget::Ventilation,
                                                 LossTarget::Cooling, LossTarget::HotWater};
        for (int k = 1; k <= 16; ++k) {
            const double value = TextToValue(measure.Data(k));
            // -9999 marks a slot without input, so the loss already stored stays. A typed 0 does
            // overwrite it.
            if (value == -9999) continue;
            const int pair =
                (k - 1) / 2;  // radiators, ventilation, cooling and hot water, each absolute first
            // Odd slots are day and even ones night, and each target takes four slots. Slot 7
            // gives pair 3, so targets[1], ventilation, relative, day. The values go to the
            // workday's record.
            ExtraLoss& loss =
                losses.Lv_EnergyLoss(DayType::Workday, k % 2 == 1 ? Day : Night, targets[pair / 2]);
            (pair % 2 == 0 ? loss.absolute : loss.relative) = static_cast<float>(value);
        }
        // Slots 17 and 18 are switches. switchOf may throw here, after the losses above have been
        // written.
        losses.Bl_LossDaySet = switchOf(17);
        losses.Bl_LossDistrub = switchOf(18);
        losses.Bl_LossActive = true;
        losses.Bl_LossChoice = false;
    }

    /// A facade or window measure by its detailed definition; what it cannot interpret is the reason it
    /// fails.
    QString envelopeMeasure() {
        // Stands in for the user: it collects each message and answers every question with no,
        // cancel or no choice, so a measure runs without a dialogue. Any collected text makes run
        // treat the measure as failed.
        struct Refusals : Messages {
            QStringList said;
            void inform(const QString& text) override { said << text; }
            void warn(const QString& text) override { said << text; }
            bool askYesNo(const QString&) override { return false; }
            Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
            std::optional<int> choose(const QString&, const QStringList&, int) override {
                return std::nullopt;
            }
        } refusals;
        if (measure.typ == 2)
            ImplementFacadeMeasure(measure, building.building, refusals);
        else
            ImplementWindowMeasure(measure, building.building, refusals);
        return refusals.said.join('\n');
    }

    bool switchOf(int k) const {
        const double value = TextToValue(measure.Data(k));
        // The limit is tested before rounding, so a value far too large for a switch is refused.
        // Within it, any number that does not round to 0 means on, -1 included.
        if (std::abs(value) > 32767) throw Error(Strings(11715).arg(measure.Data(k)));  // not a switch
        return roundToInt(value) != 0;
    }

    void run() {
        switch (measure.typ) {
            case 2:
            case 3:
                // A supplied envelopeDetail replaces the measure's own definition altogether. It
                // returns nothing, so it can report failure just by throwing.
                if (sources.envelopeDetail) {
                    sources.envelopeDetail(building, measure);
                } else if (const QString refused = envelopeMeasure(); !refused.isEmpty()) {
                    return fail(refused);
                }
                break;
            case 4: roof(); break;
            case 5: base(); break;
            case 6: climateControl(); break;
            case 7: loads(LoadKind::Lighting); break;
            case 8: heating(); break;
            case 9: loads(LoadKind::Machines); break;
            case 10: indoorTemperatures(); break;
            case 11: hotWater(); break;
            case 12: solarProtection(); break;
            case 14: extraLosses(); break;
            case 15: loads(LoadKind::Persons); break;
            case 16: tightness(); break;
            case 17: doors(); break;
        }
    }
};

}  // namespace

// Gate in front of Application::run, so its ranges have to follow the subtype switches there: a
// new subtype is rejected until it is added here. Types 1 and 13 pass although run has no case for
// them, and they leave the building unchanged.
bool hasChange(int typ, int UnderTyp) {
    switch (typ) {
        case 1:
        case 2:
        case 3:
        case 13:
        case 14: return true;
        case 4:
        case 5: return UnderTyp >= 1 && UnderTyp <= 5;
        case 6: return (UnderTyp >= 1 && UnderTyp <= 6) || UnderTyp == 777;
        case 7:
        case 9:
        case 15:
        case 8:
        case 11:
        case 12:
        case 16: return UnderTyp >= 1 && UnderTyp <= 4;
        case 10: return UnderTyp == 1 || UnderTyp == 2;
        case 17: return UnderTyp == 1;
        default: return false;
    }
}

MeasureApplication SetTotalAnalysFaktorer(Project& building, const TotalAnalysÅtgärdClass& measure, int n,
                                          const MeasureSources& sources) {
    Application application{building, measure, n, sources, {}};
    // An unsupported combination is refused before anything is touched. The reason goes into
    // failure, with no note.
    if (!hasChange(measure.typ, measure.UnderTyp)) {
        application.result.applied = false;
        application.result.failure = Strings(11717).arg(n).arg(measure.typ).arg(measure.UnderTyp);
        return application.result;
    }
    try {
        application.run();
    } catch (const std::exception& error) {
        // Changes made before the error stay in this copy, but the step is not calculated with them.
        const QString text = Strings(11718).arg(n).arg(QString::fromUtf8(error.what()));
        // Overrides whatever the method had set. Notes gathered before the error are kept, and the
        // failure note is put after them.
        application.result.applied = false;
        application.result.failure = text;
        application.result.notes.push_back({MeasureNote::Kind::Failure, 0, text});
    }
    return application.result;
}
