/*
 * Builds one text from a project's input, each section function reading the project and appending
 * its lines to a shared `Text`. `inputDataText` runs the chosen sections in a fixed order. The
 * internal-heat section works in two passes that belong together: the table gives schedules their
 * numbers, and the list below it looks them up again. An Error from the construction or
 * internal-heat section leaves the caller without a text, while a failure in climate control is
 * caught and keeps the lines written so far.
 */
#include "exchange/input_data_export.h"

#include <cmath>
#include <map>

#include "core/heaviness.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/envelope/building_input.h"
#include "project/project.h"

namespace {

constexpr QChar tab = '\t';
const QString lineEnd = "\r\n";

QString S(int number) { return Strings(number); }
QString n(float value) { return numberText(value); }
QString pattern(double value, const char16_t* format) { return formatNumber(value, format); }

// The text under construction. `line` and `row` end their lines themselves; code that adds cells
// straight to `text`, as the load table does, must add `lineEnd` when its row is complete.
struct Text {
    QString text;
    void line(const QString& content) { text += content + lineEnd; }
    /// A label and its values, a tab before each value.
    void row(const QString& label, const QStringList& values) { line(label + tab + values.join(tab)); }
};

// The column order of every facade row. The headings in `construction`, texts 846 to 849, stand
// over these columns, so a change of order here needs the same change there.
const std::array<Facade, 4> facadeOrder{Facade::South, Facade::East, Facade::West, Facade::North};

// Calls `value` once for each facade and returns the four texts in column order, ready for
// `Text::row`.
template <class Value>
QStringList perFacade(Value value) {
    QStringList values;
    for (Facade f : facadeOrder) values << value(f);
    return values;
}

/// A wall holds the smoothing factor of its heaviness: the factor of a light, medium or heavy wall is named
/// as its class, a typed one is written as it stands.
QString heavinessOf(float factor) {
    // The comparison is exact, so a typed factor that lies close to a standard one, but does not
    // equal it, is still written as a number.
    for (int heaviness = 0; heaviness <= 2; ++heaviness)
        if (factor == standardHeaviness(heaviness)) return HeavinessText(heaviness);
    return HeavinessText(factor);
}

// Label numbers and `IdText` values run in step: 0 goes with text 832 and 6 with text 838, seven
// lines in all. Neither series can be reordered alone.
void identity(Text& t, const Project& p) {
    // Each text runs on straight after its label, with nothing between; an empty text leaves the label alone.
    for (int k = 0; k <= 6; ++k) t.line(S(832 + k) + p.identification.Bs_beskriv(static_cast<IdText>(k)));
}

void construction(Text& t, const Project& p, const QString& climateName) {
    const Building& b = p.building;
    t.line(S(839));                             // Construction and site
    t.line(S(1467) + ":" + tab + climateName);  // Climate
    // Without a floor area there is no room height, and the export stops rather than write one.
    const float roomHeight = b.Bv_VOLYM / b.Bv_Totalyta;
    // A volume over zero area gives infinity, and zero over zero gives NaN; `isfinite` catches
    // both. The Error passes through `inputDataText`, so the identity lines already added are lost
    // with the rest.
    if (!std::isfinite(roomHeight)) throw Error(S(26050));
    t.row(S(374), {n(roomHeight)});  // Room height
    // Two labels with a value each share this line, which is why it is put together by hand and
    // not with `row`.
    t.line(S(841) + tab + n(b.leakage.Bv_Leaking) + tab + S(842) + tab + n(b.leakage.Bv_Leakfakt));
    t.row(S(843), {n(b.Bv_VOLYM)});
    t.row(S(844), {n(b.Lv_MaxStoreEffekt)});
    t.row(S(845), {n(b.Omgivning.ByggnadsVinkel)});
    // The leading tab leaves the label column empty, so that each heading stands over its facade's
    // values.
    const QString heads = QString(tab) + S(846) + tab + S(847) + tab + S(848) + tab + S(849);
    t.line(heads);
    const auto& walls = b.walls.Bv_Wall;
    const auto& windows = b.windows.Bv_Window;
    t.row(S(850), perFacade([&](Facade f) { return n(walls(f).area); }));
    t.row(S(851), perFacade([&](Facade f) { return heavinessOf(walls(f).heaviness); }));
    t.row(S(852), perFacade([&](Facade f) { return n(walls(f).uValue); }));
    t.row(S(853), perFacade([&](Facade f) { return n(windows(f).area); }));
    t.row(S(1863), perFacade([&](Facade f) { return n(windows(f).glassShare); }));
    t.row(S(855), perFacade([&](Facade f) { return n(windows(f).solarFactor); }));
    t.row(S(856), perFacade([&](Facade f) { return QString::number(b.windows.Bl_Avskuggning(f) ? 1 : 0); }));
    t.row(S(857), perFacade([&](Facade f) { return n(windows(f).uValue); }));
    t.row(S(858), {n(b.windows.Lv_InternalShade)});
    t.line(S(859));  // Movable solar protection
    const MovableShade& shade = b.shading.roof;
    // Each label is paired with its value because the order changes midway: the two temperatures
    // come winter then summer, but both winter factors come before both summer factors.
    const std::array<std::pair<int, float>, 6> shadeLines{{{860, shade.Bv_ShadeOnTemp.winter},
                                                           {861, shade.Bv_ShadeOnTemp.summer},
                                                           {862, shade.Bv_ShadeFaktorDiff.winter},
                                                           {863, shade.Bv_ShadeFaktorDir.winter},
                                                           {864, shade.Bv_ShadeFaktorDiff.summer},
                                                           {865, shade.Bv_ShadeFaktorDir.summer}}};
    // The tab in front moves these labels to the second column and their values to the third,
    // indented under the heading above.
    for (const auto& [label, value] : shadeLines) t.line(QString(tab) + S(label) + tab + n(value));
    t.row(S(866), {n(b.Bv_Floor.areaPerStorey)});
    t.row(S(867), {n(b.Bv_Floor.aboveGround)});
    t.row(S(868), {n(b.Bv_Roof.area)});
    t.row(S(869), {n(b.Bv_Roof.heaviness)});
    t.row(S(870), {n(b.Bv_Roof.uValue)});
    t.row(S(871), {n(b.Bv_Base.area)});
    t.row(S(872), {n(b.Bv_Base.activeDepth)});
    t.row(S(873), {n(b.Bv_Base.groundTemp)});
    // The headings come again because the roof, floor and base rows between hold single values,
    // and the door rows are per facade once more.
    t.line(heads);
    t.row(S(874), perFacade([&](Facade f) { return n(b.doors.Bv_PortArea(f)); }));
    t.row(S(875), perFacade([&](Facade f) { return n(b.doors.Bv_PortUVal(f)); }));
}

/// The loads of one day type and the schedules that govern them.
struct InternalHeat {
    // Held by reference, so the struct must not outlive the `internalHeat` call that makes it. Its
    // methods append cells to the caller's text and leave ending the row to the caller.
    Text& t;
    const Project& p;
    DayType day;
    bool wide;  ///< coincidence columns of their own
    // The last number given to a schedule. `VisaShemaData` prints it directly, so it must be
    // raised before that call.
    int count = 0;
    std::map<ScheduleKey, int> numbers;  ///< the number each schedule got in this export

    // `kind` runs from 1 to 3 and is cast to `ScheduleKind` here and to `LoadKind` in `load`. The
    // two enumerations must therefore number these three kinds alike.
    ScheduleKey key(int kind, Season season, int room) const {
        return {day, static_cast<ScheduleKind>(kind), season, room};
    }
    const RoomLoad& load(int kind, int room) const {
        return p.loads.roomType(room).load(day, static_cast<LoadKind>(kind));
    }

    // Cells for a load without a schedule, day before night. A load of 10 with factor 0.5 gives
    // the two cells 10 and 0.5 when `wide`, and otherwise the single cell 5, their product.
    void VisaInData(int kind, Season season, int room) {
        const RoomLoad& l = load(kind, room);
        for (DayPart part : {DayPart::Day, DayPart::Night}) {
            if (wide) {
                t.text += pattern(l.Lv_Load(part, season), u"00.00") + tab;
                t.text += pattern(l.Lv_SamEne(part, season), u"00.00") + tab;
            } else {
                t.text += pattern(l.Lv_Load(part, season) * l.Lv_SamEne(part, season), u"00.00") + tab;
            }
        }
    }

    // Writes as many cells as `VisaInData` does, so that the columns stay in line: the schedule's
    // label and average when `wide`, else the average alone. The schedule must exist, since the
    // pointer is used untested; `season` makes sure of it.
    void VisaShemaData(int kind, Season season, int room) {
        const Shema* s = p.schedules.LShema(key(kind, season, room));
        const QString label = S(990) + QString::number(count);
        for (DayPart part : {DayPart::Day, DayPart::Night}) {
            if (wide) t.text += label + tab;
            t.text += pattern(s->Avg(part), u"00.00") + tab;
        }
    }

    // An existing schedule takes the place of the typed load. With `newNumber` it gets the next
    // number, kept in `numbers` for the list after the table; without it, the cells show the
    // number given last.
    void season(int kind, Season season, int room, bool newNumber) {
        const ScheduleKey k = key(kind, season, room);
        if (p.schedules.ExistShema(k)) {
            if (newNumber) numbers[k] = ++count;
            VisaShemaData(kind, season, room);
        } else {
            VisaInData(kind, season, room);
        }
    }

    // One load kind across the year: eight cells when `wide`, else four. Summer must come first,
    // because a load that is the same all year then repeats the summer cells while `count` still
    // holds the summer schedule's number.
    void tvcc(int kind, int room) {
        season(kind, Season::Summer, room, true);
        // Loads that do not change over the year show the summer's cells again, its schedule with its number.
        season(kind, load(kind, room).LI_Different_in_Year ? Season::Winter : Season::Summer, room,
               load(kind, room).LI_Different_in_Year);
    }
};

// Writes the headings, then either a row per room type or one row of area-weighted means, and last
// the steps of the schedules. Only the row per room type goes through `tvcc` and fills
// `h.numbers`.
void internalHeat(Text& t, const Project& p, DayType day, bool wide, bool roomSplit) {
    InternalHeat h{t, p, day, wide};
    const int N = p.loads.Ll_Max_rumstyper();
    // Columns per load kind: two seasons times two day parts, doubled when the coincidence factors
    // have their own. `tabs` steps from one kind to the next, `halfTabs` from one season to the
    // next.
    const int k = wide ? 8 : 4;
    const QString tabs(k, tab), halfTabs(k / 2, tab);
    t.line(S(878));  // Internal loads
    t.line((roomSplit ? S(876) + tab : QString()) + S(879) + tabs + S(880) + tabs + S(881));
    QString seasons = roomSplit ? QString(tab) : QString();
    for (int i = 0; i < 3; ++i) seasons += S(797) + halfTabs + S(796) + halfTabs;
    t.line(seasons);
    QString parts = roomSplit ? QString(tab) : QString();
    for (int i = 0; i < 3; ++i)
        parts += wide ? S(481) + tab + S(877) + tab + S(480) + tab + S(877) + tab + S(481) + tab + S(877) +
                            tab + S(480) + tab + S(877) + tab
                      : S(481) + tab + S(480) + tab + S(481) + tab + S(480) + tab;
    t.line(parts);

    // Summer first, as in `tvcc`, so that both forms of the table fit the same headings.
    const std::array<Season, 2> seasonOrder{Season::Summer, Season::Winter};
    if (roomSplit) {
        for (int r = 1; r <= N; ++r) {
            t.text += pattern(r, u"00") + pattern(p.loads.roomType(r).Lv_diff_area / 100, u"(.00%)") + tab;
            for (int kind = 1; kind <= 3; ++kind) h.tvcc(kind, r);
            t.text += lineEnd;
        }
    } else {
        double area = 0;
        for (int r = 1; r <= N; ++r) area += p.loads.roomType(r).Lv_diff_area;
        Array<float, Range<1, 3>, DayParts, Seasons> loadSum, factorSum;
        for (int r = 1; r <= N; ++r) {
            const float share = p.loads.roomType(r).Lv_diff_area;
            for (Season season : seasonOrder)
                for (int kind = 1; kind <= 3; ++kind) {
                    const Shema* s = p.schedules.LShema(h.key(kind, season, r));
                    for (DayPart part : {DayPart::Day, DayPart::Night}) {
                        if (s) {
                            // A schedule's average stands as the load, with a factor of 1. Take
                            // shares 60 and 40, the first room type with a schedule averaging 5,
                            // the second with load 10 and factor 0.5: the load sum is 300 + 400
                            // and the factor sum 60 + 20, which gives means of 7 and 0.8.
                            loadSum(kind, part, season) += s->Avg(part) * share;
                            factorSum(kind, part, season) += share;
                        } else {
                            loadSum(kind, part, season) += h.load(kind, r).Lv_Load(part, season) * share;
                            factorSum(kind, part, season) += h.load(kind, r).Lv_SamEne(part, season) * share;
                        }
                    }
                }
        }
        // Without area there is no mean, and zeros would read as a building without loads.
        if (area == 0) throw Error(S(21800));
        // Dividing by the sum of the shares, not by 100, keeps the mean right when they do not add
        // up to 100. Loads 4 and 8 with shares of 30 each give 360 / 60 = 6.
        const double divisor = area;
        for (int kind = 1; kind <= 3; ++kind)
            for (Season season : seasonOrder)
                for (DayPart part : {DayPart::Day, DayPart::Night}) {
                    t.text += pattern(loadSum(kind, part, season) / divisor, u"00.00") + tab;
                    if (wide) t.text += pattern(factorSum(kind, part, season) / divisor, u"00.00") + tab;
                }
        t.text += lineEnd;
    }

    // The schedules, numbered where the table above names them by number.
    for (int r = 1; r <= N; ++r)
        for (Season season : seasonOrder)
            for (int kind = 1; kind <= 3; ++kind) {
                const ScheduleKey key = h.key(kind, season, r);
                const Shema* s = p.schedules.LShema(key);
                // A key without a schedule has its load in the table as typed, so there is nothing
                // to list.
                if (!s) continue;
                const auto number = h.numbers.find(key);
                // The number is used only where the table shows it, in the `wide` form with a row
                // per room type. A schedule that the table passed over, such as the winter one of
                // a load that does not change over the year, is not in `numbers` and goes by its
                // own name.
                const QString name = roomSplit && wide && number != h.numbers.end()
                                         ? QString::number(number->second)
                                         : s->Namn;
                QString head = S(886) + name + S(887) + S(881 + kind);
                if (N > 1) head += S(885) + QString::number(r);
                // `Ntal()` is the index of the last step, not the number of steps: 2 means the
                // three steps 0, 1 and 2.
                t.line(head + S(888) + QString::number(s->Ntal() + 1) + S(889));
                // A step ends where the next begins, so the last one reads `Mat[Ntal() + 1].time`.
                // That entry must hold the closing time.
                for (int i = 0; i <= s->Ntal(); ++i)
                    t.line(S(890) + KlSl(s->Mat[i].time) + S(891) + KlSl(s->Mat[i + 1].time) + tab +
                           n(s->Mat[i].level));
            }
}

// Writes the system, the temperatures, airing, flows, supply air, fans, recovery and cooling for
// one day type, and last the fan schedule. Many lines depend on a setting, so the number of lines
// differs from project to project.
void climateControl(Text& t, const Project& p, DayType day) {
    const ClimateControl& c = p.control(day);
    const SetPoints& set = c.setPoints;
    // The set points are those of the day part; the night's are not written.
    const float minTemp = set.Lv_MinTillatenTemp(DayPart::Day),
                maxTemp = set.Lv_MaxTillatenTemp(DayPart::Day), coolTemp = set.Lv_BörTemp(DayPart::Day);
    const WindowAiring& airing = p.Fönsteröppningar;
    const ActiveNightCooling& night = p.AktivNattKyla;
    const auto one = [](float value) { return pattern(value, u"0.0"); };
    t.line(S(892));  // Climate-control system
    const int system = static_cast<int>(c.Bv_Systemval);
    // Systems 0 to 4 have consecutive texts, 894 to 898. System 5 needs its own branch, because
    // 899 is already the label of the lowest temperature. Another value writes no line.
    if (system >= 0 && system <= 4) t.row(S(893), {S(894 + system)});
    if (system == 5) t.row(S(893), {withinSentence(S(3990))});
    t.row(S(899), {n(minTemp)});
    // A highest temperature of 100 or more leaves out both cooling lines. Below that, a `coolTemp`
    // of -900 or lower gives text 900 in place of a value.
    if (maxTemp < 100) {
        if (coolTemp > -900)
            t.row(S(901), {n(coolTemp)});
        else
            t.line(S(900));
        t.row(S(902), {n(maxTemp)});
    }
    t.row(S(903), {S(481), S(480)});
    t.row(S(904), {n(airing.TempHigh), n(airing.Öppningsgr.atTempHigh(DayPart::Day)),
                   n(airing.Öppningsgr.atTempHigh(DayPart::Night))});
    t.row(S(905), {n(airing.TempLow), n(airing.Öppningsgr.atTempLow(DayPart::Day)),
                   n(airing.Öppningsgr.atTempLow(DayPart::Night))});
    // With `SystemMinTemp` the lower airing limit follows the climate system's lowest temperature,
    // so `minTemp` is written and not the airing's own `TempLow`.
    t.row(S(906), {n(airing.typ != AiringLimit::SystemMinTemp ? airing.TempLow : minTemp)});
    const AirFlowSettings& flows = c.flows;
    if (flows.Bl_UserFlowSel != DesignFlowChoice::ComputedUpToMax)
        t.row(S(907), {n(flows.Bv_SupplyAirFlow_Dim)});
    else
        t.row(S(908), {n(flows.Bv_SupplyAirFlow_Max)});
    t.row(QString(), {S(481), S(480)});
    t.row(S(909), {n(flows.Bv_HygienFlow(DayPart::Day)), n(flows.Bv_HygienFlow(DayPart::Night))});
    const SupplyAirSettings& supply = c.supplyAir;
    t.row(S(910), {n(supply.Bv_UteTempMax_inblås), S(911), n(supply.Bv_SupplyAirTemp_low)});
    t.row(S(912), {n(supply.Bv_UteTempMin_inblås), S(911), n(supply.Bv_SupplyAirTemp_high)});
    // The value of `Bv_FlowSort` picks both the field and the unit written after it, index 4 for
    // the lowest flow and index 5 for the flow break. Field and unit must be changed together. A
    // value other than 0 or 1 leaves the line out.
    if (p.Bv_FlowSort(4) == 0) t.row(S(913), {n(flows.Bv_MinFlow), S(914)});
    if (p.Bv_FlowSort(4) == 1) t.row(S(913), {n(flows.olderMinFlow), "[l/s m²]"});
    if (p.Bv_FlowSort(5) == 0) t.row(S(916), {n(flows.olderFlowBreak), S(917)});
    if (p.Bv_FlowSort(5) == 1) t.row(S(916), {n(flows.Bv_DFlowBreak), S(918)});
    if (flows.Bl_TwoFlow) t.line(S(919));
    if (flows.Bv_NightOnlyLowFlow) t.line(S(920));
    t.line(S(c.fans.Bv_NightFan ? 921 : 922));
    t.line(S(c.recovery.Bv_CoolRegen ? 923 : 924));
    t.line(S(c.fans.Bv_FreqContr ? 925 : 926));
    t.row(S(927), {n(c.fans.Bv_Fantal)});
    t.row(S(3258) + " [%]", {n(c.recovery.Bv_Verkningsgrad)});
    const CoolingSettings& cooling = c.cooling;
    if (cooling.Bl_AC) t.row(S(cooling.Bv_CoolFactor == 1 ? 929 : 930), {n(cooling.Bv_CoolFactor)});
    if (cooling.Bl_FreeCool) t.row(S(931), {n(cooling.Bv_FreeCoolTemp)});
    if (cooling.Bl_ForcedNightCool) {
        // Values 0 to 2 are choices with texts of their own, 932 to 934. Another value is written
        // as a number inside text 936.
        const int start = static_cast<int>(night.IndoorTempStartSet);
        if (start >= 0 && start <= 2)
            t.line(S(932 + start));
        else
            t.line(S(936) + pattern(start, u"0.0") + ")");
        t.row(S(937), {one(night.MinTempUte), "[°C]"});
        t.row(S(938), {one(night.MaxTempUte), "[°C]"});
        t.line(S(night.Lowtempaction == LowTempAction::HeatWithRadiators ? 940 : 939));
        // When `MinInAirTempSet` is on, night cooling borrows its limit from the ordinary
        // supply-air settings, and `MinInAirTemp` is ignored. The upper limit below works the same
        // way.
        t.row(S(941),
              {one(night.MinInAirTempSet ? supply.Bv_SupplyAirTemp_low : night.MinInAirTemp), "[°C]"});
        if (night.UseCoolingset) {
            t.line(S(942));
            t.row(S(943),
                  {one(night.MaxInAirTempSet ? supply.Bv_SupplyAirTemp_high : night.MaxInAirTemp), "[°C]"});
        } else {
            t.line(S(944));
        }
        if (airing.typ == AiringLimit::SystemMinTemp) {
            t.line(QString(" ") + tab + tab + tab + S(945) + tab + S(946));
            t.row(S(947), {one(airing.TempLow), S(948), one(airing.Öppningsgr.atTempLow(DayPart::Day)),
                           one(airing.Öppningsgr.atTempLow(DayPart::Night)), "[°C]"});
            t.row(S(949), {one(airing.TempHigh), S(948), one(airing.Öppningsgr.atTempHigh(DayPart::Day)),
                           one(airing.Öppningsgr.atTempHigh(DayPart::Night)), "[°C]"});
            t.row(S(950), {n(minTemp)});
        }
    }
    // The fan schedule is looked up under summer and room type 1 whatever the season or number of
    // room types. It closes the section, so without one the function can return here.
    const Shema* fan = p.schedules.LShema({day, ScheduleKind::Fan, Season::Summer, 1});
    if (!fan) return;
    t.line(S(951) + QString::number(fan->Ntal() + 1) + S(889));
    for (int i = 0; i <= fan->Ntal(); ++i) {
        const float level = fan->Mat[i].level;
        // Only the exact levels 0 and 1 have their own texts; a level between or above them gets
        // text 954.
        t.line(S(890) + KlSl(fan->Mat[i].time) + S(891) + KlSl(fan->Mat[i + 1].time) +
               S(level == 0   ? 952
                 : level == 1 ? 953
                              : 954));
    }
}

QString flag(bool automatic) { return automatic ? "1" : "0"; }

// The lines depend on `QVV_Type`: 1 and 2 list the quantities with their flags, while 0 starts
// from the typed quantity and goes up to the power.
void hotWater(Text& t, const Project& p) {
    const QVV_Class& w = p.hotWaterRecord;
    const QString areaFlag = w.AreaC ? "-1" : "0";  // the dialogs mark an automatic area so
    t.line(S(818));
    // The flag follows the label without a tab, and the unit follows the value likewise.
    // `plainLine` below has no flag and puts a tab before the unit, so the two are not
    // interchangeable.
    const auto officeLine = [&](int label, const QString& flagText, float value, const QString& unit) {
        t.line(S(label) + flagText + tab + n(value) + unit);
    };
    const auto plainLine = [&](int label, float value, const QString& unit) {
        t.line(S(label) + tab + n(value) + tab + unit);
    };
    const float power = w.Eff(DayPart::WholeDay);
    if (w.QVV_Type == 1 || w.QVV_Type == 2) {
        officeLine(975, areaFlag, w.Area, "m²");
        if (w.QVV_Type == 1) {
            officeLine(976, flag(w.Lägenhc), w.Lägenh, S(962));
            officeLine(977, flag(w.Lägenhc), w.Lägenh, S(962));
        } else {
            officeLine(966, flag(w.Lägenhc), w.Lägenh, S(962));
        }
        officeLine(978, flag(w.NormflperC), w.Normflper, "l/s");
        officeLine(979, flag(w.Normflc), w.Normfl, "l/s");
        officeLine(980, flag(w.sannoflc), w.sannofl, "l/s");
        officeLine(981, flag(w.QtvvPowc), power, "W/m²");
    } else if (w.QVV_Type == 0) {
        // A quantity with two labels: `lowest` when the list starts from it, `above` when it
        // follows from a quantity further down.
        struct Level {
            float value;
            bool automatic;
            QString unit;
            int lowest, above;
        };
        // Ordered from the power down. The search below stops at the first quantity that is not
        // automatic. With power and `sannofl` automatic and `Normfl` typed, `level` becomes 2, and
        // the lines are `Normfl` with label 959, `sannofl` with 970 and power with 971.
        const std::array<Level, 4> levels{{{power, w.QtvvPowc, "W/m²", 957, 971},
                                           {w.sannofl, w.sannoflc, "l/s", 958, 970},
                                           {w.Normfl, w.Normflc, "l/s", 959, 969},
                                           {w.Normflper, w.NormflperC, "l/s", 960, 968}}};
        int level = 0;
        while (level < 4 && levels[level].automatic) ++level;
        if (level < 4) {
            plainLine(levels[level].lowest, levels[level].value, levels[level].unit);
        } else if (!w.Lägenhc) {
            // All four quantities are automatic here, so the list starts from `Lägenh` if that is
            // typed, and otherwise from the area.
            plainLine(961, w.Lägenh, S(962));
        } else {
            plainLine(w.AreaC ? 965 : 964, w.Area, "m²");
            t.line(S(966) + flag(w.Lägenhc) + tab + n(w.Lägenh) + tab + S(962));
            t.line(S(967) + tab + n(w.Lägenh) + tab + S(962));
        }
        // Goes back up from the starting quantity to the power. With `level` 0 the power was the
        // start and nothing follows; with 4 all four are written.
        for (int above = level - 1; above >= 0; --above)
            plainLine(levels[above].above, levels[above].value, levels[above].unit);
    } else {
        // An unknown type leaves the section with its heading alone, without the energy lines
        // below.
        return;
    }
    t.line(S(972) + flag(w.Tvvenergic) + tab + n(w.Ene(DayPart::WholeDay)) + "kWh/m²," + S(735));
    // `ford` is a percentage, and the second value is what remains: 60 gives 40.
    t.line(S(973) + tab + n(w.ford) + tab + S(974) + tab + n(100 - w.ford) + tab + "%");
}

// Lists the users whose `Effekt` is not zero. The pointers refer to the project's own records, so
// the project must stay unchanged until the lines are written.
void extraElectricity(Text& t, const Project& p) {
    QList<const ExtraElUser*> users;
    for (const ExtraElUser& user : p.Bv_ExtraEl)
        if (user.Effekt != 0) users << &user;
    // With nobody to list, a single text takes the place of both the heading and the table.
    if (users.isEmpty()) return t.line(S(982));
    t.line(S(817));
    t.line(S(837) + tab + S(984) + tab + S(985) + tab + S(684) + tab + "Data_1" + tab + "Data_2" + tab +
           "Data_3" + tab + S(989));
    for (const ExtraElUser* u : users)
        t.line(u->Beskriv + tab + n(u->Antal) + tab + n(u->Drifttid) + tab + QString::number(u->typ) + tab +
               n(u->Data_1) + tab + n(u->Data_2) + tab + n(u->Data_3) + tab + n(u->Effekt));
}

}  // namespace

QString KlSl(float minutes) { return clockText(minutes, ClockRounding::MinutesOfTheHour); }

// `dayType` matters only to the internal loads and the climate control; the other sections are the
// same for each day type.
QString inputDataText(const Project& project, const QString& climateName, const InputExportChoice& choice,
                      DayType dayType, Messages* messages) {
    Text t;
    if (choice.identity) identity(t, project);
    if (choice.construction) construction(t, project, climateName);
    // Every value but `None` writes the same section. How it is split comes from `coincidence` and
    // `roomSplit`, not from this value.
    if (choice.internalHeat != InternalHeatExport::None)
        internalHeat(t, project, dayType, choice.coincidence, choice.roomSplit);
    if (choice.climateControl) {
        // Lines added before a failure stay in the text, and the next chosen section follows
        // straight after them. Without `messages` the failure passes in silence.
        try {
            climateControl(t, project, dayType);
        } catch (const std::exception&) {
            if (messages) messages->informPlainly("Error in tKHcc EXPORT INDATA");
        }
    }
    if (choice.designPower) t.line(S(955));
    if (choice.hotWater) hotWater(t, project);
    if (choice.extraElectricity) extraElectricity(t, project);
    return t.text;
}
