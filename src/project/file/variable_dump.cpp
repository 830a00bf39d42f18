/*
 * Turns a project into a list of text lines and leaves the project as it was. DumpProjectVariables
 * picks the climate control of one day type and passes a single Dump through the helpers, writing
 * the lines between their blocks itself. That Dump is the only state they share, and it only
 * appends, so the order of the calls is the order of the lines. Some names come more than once,
 * with index letters in place of numbers, so there a line is told apart by its position and not by
 * its name.
 */
#include "project/file/variable_dump.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"

namespace {

/// The version code that heads and ends the dump: that of the project files whose layout it follows.
constexpr float dumpVersion = currentFileVersion;

/// Coincidence figure and operating hours of the hot-water heating. The project holds neither: these are
/// the values that every project has.
constexpr float Bv_HotWaterSamman = 1;
// 365 days of 24 hours make 8760, so the heating counts as running all year. The number fits the
// 16-bit type, which ends at 32767.
constexpr std::int16_t Bv_HeatHotWaterDrifttid = 8760;

/// One line a variable, each number in the general form of its type.
class Dump {
public:
    // The value goes in unchanged, without quotes or the blanks that numbers get, so an empty text
    // leaves a line that ends with the equals sign.
    void text(const QString& label, const QString& value) { lines_ << label + '=' + value; }
    void single(const QString& label, float value) { number(label, numberText(value)); }
    void integer(const QString& label, std::int32_t value) { number(label, QString::number(value)); }
    // For fields that are double in the project. Through `single` such a value would first be
    // rounded to a float, which keeps about seven digits.
    void real(const QString& label, double value) { number(label, numberText(value)); }
    /// A flag as the project holds it: the number it was read or set with (-1 or 1 for on), 0 off.
    void flag(const QString& label, const KeptFlag auto& value) { integer(label, value.stored()); }

    // Qt's lists are implicitly shared, so returning this one by value does not copy the texts of
    // the lines.
    QStringList lines() const { return lines_; }

private:
    // The one place where numbers get their blanks: `single`, `integer` and `real` come here
    // directly and `flag` by way of `integer`. The leading blank takes the place of the minus
    // sign, so digits line up: with the label X, 5 gives "X= 5 " and -1 gives "X=-1 ".
    void number(const QString& label, const QString& digits) {
        lines_ << label + '=' + (digits.startsWith('-') ? QString() : QString(' ')) + digits + ' ';
    }

    // Nothing is sorted, merged or dropped, so a name that is written twice stays as two lines.
    QStringList lines_;
};

// The head brings its own opening bracket and the tail the closing one. A tail of ") " also puts a
// blank before the equals sign: "Bv_Roof(", 2 and ") " give the label "Bv_Roof(2) ", and the value
// 0.5 then makes the line "Bv_Roof(2) = 0.5 ".
QString indexed(const char* head, int index, const char* tail = ")") {
    return QString(head) + QString::number(index) + tail;
}

// Walls and windows go out property by property and not facade by facade: one area for each
// facade, then the input mode of the areas, then the next property. The calls below are therefore
// a fixed sequence, and moving one moves a whole group of lines.
void envelope(Dump& dump, const Building& building) {
    const auto& walls = building.walls.Bv_Wall;
    const auto& windows = building.windows.Bv_Window;
    // The member pointer picks the property to read and `kind` is the number printed for it.
    // Nothing ties the two together, so each call has to pair them rightly. The facade is the
    // first index of the label and the kind the second.
    const auto wallRow = [&](int kind, float Wall::*member) {
        for (Facade facade : facades)
            dump.single(QString("Bv_Wall(%1, %2) ").arg(static_cast<int>(facade)).arg(kind),
                        walls(facade).*member);
    };
    const auto windowRow = [&](int kind, float Window::*member) {
        for (Facade facade : facades)
            dump.single(QString("Bv_Window(%1, %2) ").arg(static_cast<int>(facade)).arg(kind),
                        windows(facade).*member);
    };
    // A mode holds for all facades together, so its label has one index, where the values have
    // two.
    const auto mode = [&](const char* name, int index, FacadeInputMode value) {
        dump.integer(indexed(name, index, ") "), static_cast<int>(value));
    };
    wallRow(0, &Wall::area);
    mode("Bl_Wall(", 0, building.walls.Bl_Wall.area);
    wallRow(1, &Wall::heaviness);
    mode("Bl_Wall(", 1, building.walls.Bl_Wall.heaviness);
    wallRow(2, &Wall::uValue);
    wallRow(3, &Wall::spare);
    // The mode of the U-values follows the spare values, not the U-values themselves, and has
    // index 2 like them. The spare values have no mode line, and neither do the glass shares of
    // the windows.
    mode("Bl_Wall(", 2, building.walls.Bl_Wall.uValue);
    windowRow(0, &Window::area);
    mode("Bl_Window(", 0, building.windows.Bl_Window.area);
    windowRow(1, &Window::solarFactor);
    mode("Bl_Window(", 1, building.windows.Bl_Window.solarFactor);
    windowRow(2, &Window::uValue);
    mode("Bl_Window(", 2, building.windows.Bl_Window.uValue);
    windowRow(3, &Window::glassShare);
    for (Facade facade : facades)
        dump.flag(indexed("Bl_Avskuggning(", static_cast<int>(facade)),
                  building.windows.Bl_Avskuggning(facade));

    const Roof& roof = building.Bv_Roof;
    const BaseSlab& base = building.Bv_Base;
    const Storeys& storeys = building.Bv_Floor;
    // The place in the braces is the printed index, counted from 0. In the roof's row the U-value
    // is third and so becomes "Bv_Roof(2) ". A value put in the middle would renumber all that
    // follow it.
    const auto row = [&](const char* name, std::initializer_list<float> values) {
        int index = 0;
        for (const float value : values) dump.single(indexed(name, index++, ") "), value);
    };
    row("Bv_Roof(", {roof.area, roof.heaviness, roof.uValue, roof.windows.area});
    row("Bv_Base(", {base.area, base.activeDepth, base.uValue, base.groundTemp, base.spare});
    row("Bv_Floor(", {storeys.areaPerStorey, storeys.activeDepth, storeys.belowGround, storeys.aboveGround,
                      storeys.spare});
}

// Lines read from `control` or `flows` depend on the day type, while those read from `building` or
// `project` are the same for each of them. Where the day type matters, its name stands in the
// label as a word and not as a number.
void choicesAndVentilation(Dump& dump, const Project& project, const ClimateControl& control) {
    const Building& building = project.building;
    const AirFlowSettings& flows = control.flows;
    dump.integer("Bl_BaseArea", building.Bl_BaseArea);
    for (StandardPart part : StandardParts{})
        dump.flag(indexed("Pl_stdkomp(", static_cast<int>(part)), building.Pl_stdkomp(part));
    // Choices go out as the numbers of their enumerators: Computed gives -1 and so no leading
    // blank, ComputedUpToMax gives 0 and Max gives 1.
    dump.integer("Bl_UserFlowSel(userday_i)", static_cast<int>(flows.Bl_UserFlowSel));
    dump.integer("Bv_Systemval(USERDAY_I)", static_cast<int>(control.Bv_Systemval));
    dump.single("Bv_Verkningsgrad(userday_i)", control.recovery.Bv_Verkningsgrad);
    dump.single("Bv_SupplyAirTemp_low(userday_i)", control.supplyAir.Bv_SupplyAirTemp_low);
    dump.single("Bv_SupplyAirTemp_high(USERDAY_I)", control.supplyAir.Bv_SupplyAirTemp_high);
    // Index 0 is the flow in use and index 1 its older form. Untouched settings give 100 and 2
    // here.
    dump.single("Bv_MinFlow(USERDAY_I,0)", flows.Bv_MinFlow);
    dump.single("Bv_MinFlow(USERDAY_I,1)", flows.olderMinFlow);
    dump.single("Bv_SupplyAirFlow_Max(USERDAY_I)", flows.Bv_SupplyAirFlow_Max);
    dump.single("Lv_MaxStoreEffekt", building.Lv_MaxStoreEffekt);
    dump.flag("Pl_NoSimp", building.walls.Pl_NoSimp);
    dump.integer("Pv_SimpVal", building.walls.Pv_SimpVal);
    dump.flag("Bl_TwoFlow(userday_i)", flows.Bl_TwoFlow);
    dump.single("Bv_SupplyAirFlow_Dim(USERDAY_I)", flows.Bv_SupplyAirFlow_Dim);
    // Here the older form has index 0 and the value in use index 1, the other way round from
    // Bv_MinFlow.
    dump.single("Bv_DFlowBreak(userday_i,0)", flows.olderFlowBreak);
    dump.single("Bv_DFlowBreak(userday_i,1)", flows.Bv_DFlowBreak);
    dump.single("Bv_Max_int_Belastning(userday_i)", control.Bv_Max_int_Belastning);
    dump.single("Kv_MarkReflektion", building.Kv_MarkReflektion);
    // Qt reads a plain literal as UTF-8, so the å comes out right as long as this source is stored
    // and compiled as UTF-8.
    dump.single("Bv_UteTempMax_inblås(userday_i)", control.supplyAir.Bv_UteTempMax_inblås);
    dump.single("Bv_UteTempMin_inblås(userday_i)", control.supplyAir.Bv_UteTempMin_inblås);
    dump.single("Bv_HygienFlow(userday_i,1)", flows.Bv_HygienFlow(DayPart::Day));
    dump.single("Bv_HygienFlow(userday_i,2)", flows.Bv_HygienFlow(DayPart::Night));
    // The three entries go out from the last to the first, and entry 0 carries the bare name
    // without an index.
    dump.integer("Bv_FlowSort(2)", project.Bv_FlowSort(2));
    dump.integer("Bv_FlowSort(1)", project.Bv_FlowSort(1));
    dump.integer("Bv_FlowSort", project.Bv_FlowSort(0));
}

void airHandlingAndCooling(Dump& dump, const Project& project, const ClimateControl& control) {
    const Building& building = project.building;
    const CoolingSettings& cooling = control.cooling;
    dump.flag("Bv_CoolRegen(userday_i)", control.recovery.Bv_CoolRegen);
    dump.single("Bv_Fantal(userday_i)", control.fans.Bv_Fantal);
    dump.flag("Bv_FreqContr(userday_i)", control.fans.Bv_FreqContr);
    // The blanks that pad these four names belong to the label and stand before the equals sign,
    // so a search for the name with the sign right after it does not find them.
    dump.single("Bv_Wallalfa   ", building.walls.Bv_Wallalfa);
    dump.single("Bv_Flooralfa  ", building.Bv_Flooralfa);
    dump.single("Bv_Roofalfa   ", building.Bv_Roof.Bv_Roofalfa);
    dump.single("Bv_Basealfa   ", building.Bv_Basealfa);
    dump.flag("Bl_AC(USERDAY_I)", cooling.Bl_AC);
    dump.single("Bv_Leaking", building.leakage.Bv_Leaking);
    dump.single("Bv_Leakfakt", building.leakage.Bv_Leakfakt);
    dump.single("Bv_Walldeep", building.walls.Bv_Walldeep);
    dump.single("Bv_Wallsunheat", building.walls.Bv_Wallsunheat);
    dump.single("Bv_Roofdeep", building.Bv_Roof.Bv_Roofdeep);
    dump.single("Bv_Roofsunheat", building.Bv_Roof.Bv_Roofsunheat);
    dump.single("Bl_CoolLimit", project.carried.Bl_CoolLimit);
    // This flag is kept as a real number, so its stored value goes out through `single` and not
    // through `flag`, which would hand it on as a whole number.
    dump.single("Bl_ForcedNightCool(userday_i)", cooling.Bl_ForcedNightCool.stored());
    dump.single("Bv_ForcedNightCool_ON(USERDAY_I)", cooling.Bv_ForcedNightCool_ON);
    dump.single("Bv_ForcedNightCool_OFF(userday_i)", cooling.Bv_ForcedNightCool_OFF);
    for (int option : Range<0, 5>{}) dump.flag(indexed("popt.Partdesk(", option), project.Partdesk(option));
    dump.single("Bv_CoolFactor(USERDAY_I)", cooling.Bv_CoolFactor);
    dump.single("Bv_FreeCoolTemp(USERDAY_I)", cooling.Bv_FreeCoolTemp);
    dump.single("Bv_VOLYM", building.Bv_VOLYM);
    dump.flag("Bl_VolChange", building.Bl_VolChange);
}

void roomTypes(Dump& dump, const InternalLoads& loads, DayType dayType) {
    const int count = loads.Ll_Max_rumstyper();
    dump.single("I ", 0);
    dump.flag("Ll_diff_area_m2", loads.Ll_diff_area_m2);
    dump.single("Ll_Max_rumstyper", static_cast<float>(count));
    // Room types are numbered from 1, so the last one has the number `count`.
    for (int number = 1; number <= count; ++number) {
        const RoomType& room = loads.roomType(number);
        dump.single("Lv_diff_area(I)", room.Lv_diff_area);
        dump.text("Ps_Typename(I)", room.Ps_Typename);
        for (LoadKind kind : LoadKinds{}) {
            const RoomLoad& load = room.load(dayType, kind);
            dump.flag("LI_Different_in_Year(USERDAY_I,j, I)", load.LI_Different_in_Year);
            // The pairs hold pointers, so the load tables are read in place. Each table is
            // finished before the next begins, and within it the day part changes fastest,
            // although the season is the outer loop and the second index.
            for (const auto& [name, values] :
                 {std::pair{"Lv_Load", &load.Lv_Load}, std::pair{"Lv_SamEne", &load.Lv_SamEne},
                  std::pair{"Lv_SamEff", &load.Lv_SamEff}})
                for (Season season : seasons)
                    for (DayPart part : dayParts)
                        dump.single(QString("%1(USERDAY_I,j, %2, %3, I) ")
                                        .arg(name)
                                        .arg(static_cast<int>(part))
                                        .arg(static_cast<int>(season)),
                                    (*values)(part, season));
        }
    }
    // The value a counter has after running from 1 to `count`: three room types give 4, and none
    // gives 1.
    dump.single("I ", static_cast<float>(count + 1));
}

void shadingAndElectricity(Dump& dump, const Project& project) {
    const SolarProtection& shading = project.building.shading;
    // Surface 0 is the roof, and 1 to 4 are the facades, whose own numbers begin at 0, hence the
    // minus 1: surface 3 reads facade 2.
    for (int surface = 0; surface <= 4; ++surface) {
        const MovableShade& shade =
            surface == 0 ? shading.roof : shading.facade(static_cast<Facade>(surface - 1));
        for (const auto& [name, points] : {std::pair{"Bv_ShadeOnTemp(", &shade.Bv_ShadeOnTemp},
                                           std::pair{"Bv_ShadeFaktorDir(", &shade.Bv_ShadeFaktorDir},
                                           std::pair{"Bv_ShadeFaktorDiff(", &shade.Bv_ShadeFaktorDiff}}) {
            // In the labels 0 stands for winter and 1 for summer.
            dump.single(indexed(name, surface, ",0)"), points->winter);
            dump.single(indexed(name, surface, ",1)"), points->summer);
        }
    }
    dump.flag("Bv_Ene_Eff", project.loads.Bv_Ene_Eff);
    dump.flag("Bv_A_Sam", project.loads.Bv_A_Sam);
    // The count comes from the list itself, so the line always agrees with the number of entries
    // below it. An empty list gives 0 and no entries.
    const auto count = static_cast<int>(project.Bv_ExtraEl.size());
    dump.integer("Bv_Antal_ExtraEl", count);
    for (int i = 0; i < count; ++i) {
        const ExtraElUser& user = project.Bv_ExtraEl[static_cast<std::size_t>(i)];
        dump.text(indexed("Bv_ExtraEl(", i, ").Beskriv"), user.Beskriv);
        dump.single(indexed("Bv_ExtraEl(", i, ").Antal"), user.Antal);
        dump.single(indexed("Bv_ExtraEl(", i, ").Drifttid"), user.Drifttid);
        dump.integer(indexed("Bv_ExtraEl(", i, ").typ"), user.typ);
        dump.single(indexed("Bv_ExtraEl(", i, ").Data_1"), user.Data_1);
        dump.single(indexed("Bv_ExtraEl(", i, ").Data_2"), user.Data_2);
        dump.single(indexed("Bv_ExtraEl(", i, ").Data_3"), user.Data_3);
        dump.single(indexed("Bv_ExtraEl(", i, ").Effekt"), user.Effekt);
    }
    // These entries are counted from 0, so the counter ends at `count` itself: two users have the
    // indices 0 and 1 and leave 2. The room types, counted from 1, end one higher.
    dump.single("I ", static_cast<float>(count));
}

}  // namespace

// A new line belongs at the place its value has in the file's fixed part, since the sequence of
// calls here is all that sets the layout.
QStringList DumpProjectVariables(const Project& project, const QString& projectPath, DayType dayType) {
    const Building& building = project.building;
    const ClimateControl& control = project.control(dayType);
    Dump dump;
    // Taken from `currentFileVersion`, so a new file version changes the first and the last line
    // without an edit here.
    dump.single("v", dumpVersion);
    dump.text("Ps_AktuelProjectFile ", projectPath);
    envelope(dump, building);

    dump.single("Lv_FlyttTemp ", building.Lv_FlyttTemp);
    // The 1 and 2 are typed into the labels, apart from the DayPart that picks the value, so the
    // two have to be changed together.
    dump.single("Lv_MinTillatenTemp(USERDAY_I,1) ", control.setPoints.Lv_MinTillatenTemp(DayPart::Day));
    dump.single("Lv_MinTillatenTemp(USERDAY_I,2) ", control.setPoints.Lv_MinTillatenTemp(DayPart::Night));
    dump.single("Lv_MaxTillatenTemp(USERDAY_I,1) ", control.setPoints.Lv_MaxTillatenTemp(DayPart::Day));
    dump.single("Lv_MaxTillatenTemp(USERDAY_I,2) ", control.setPoints.Lv_MaxTillatenTemp(DayPart::Night));

    dump.text("Ps_Lic_Name ", project.carried.Ps_OwnerText);
    // This label comes from the program's text table, so changing that text renames the line.
    dump.flag(Strings(1608), project.freeHeat.SOLBELASTNING);  // Solar load
    dump.single("Bv_Totalyta", building.Bv_Totalyta);
    dump.single(Strings(1610), building.Omgivning.ByggnadsVinkel);  // Angle of the building
    dump.flag("Bl_Vind", building.Bl_Vind);
    dump.single("Bv_TotalOmgivningsyta", building.Bv_TotalOmgivningsyta);
    // Read from the same field as before, so the dump holds two equal lines of this name.
    dump.single("Bv_Totalyta", building.Bv_Totalyta);

    choicesAndVentilation(dump, project, control);
    airHandlingAndCooling(dump, project, control);
    roomTypes(dump, project.loads, dayType);

    dump.single("Lv_InternalShade", building.windows.Lv_InternalShade);
    dump.integer("Pv_BrytPunkt(USERDAY_I)", control.flows.Pv_BrytPunkt);
    dump.flag("Bv_NUTEK", project.carried.Bv_NUTEK);
    for (int i = 0; i <= 9; ++i)
        dump.text(indexed("Bs_beskriv(", i), project.identification.Bs_beskriv(static_cast<IdText>(i)));

    dump.flag("Bv_NightFan(userday_i)", control.fans.Bv_NightFan);
    dump.flag("Bl_FreeCool(USERDAY_I)", control.cooling.Bl_FreeCool);
    dump.integer("MyClimate.SiteNr", project.site.climate.Kl_SiteNr);
    // This line and the two after it are constants and read nothing from the project. 10 is also
    // where a counter stands after the ten texts 0 to 9 above.
    dump.integer("L", 0);
    dump.single("I", 10);
    dump.single("I", 10);
    dump.real("Pv_ChangeTime", project.Pv_ChangeTime);
    dump.flag("Bv_NightOnlyLowFlow(userday_i)", control.flows.Bv_NightOnlyLowFlow);
    dump.single("Bv_CoolingDimTemp(USERDAY_I)", control.cooling.Bv_CoolingDimTemp);

    shadingAndElectricity(dump, project);

    dump.single("Lv_BörTemp(USERDAY_I,1)", control.setPoints.Lv_BörTemp(DayPart::Day));
    dump.single("Lv_BörTemp(USERDAY_I,2)", control.setPoints.Lv_BörTemp(DayPart::Night));
    dump.integer("Bl_DetaljFan(USERDAY_I).IsSet", control.fans.Bl_DetaljFan.IsSet);
    dump.integer("Bl_DetaljFan(USERDAY_I).nr", control.fans.Bl_DetaljFan.nr);
    dump.text("Bl_DetaljFan(USERDAY_I).Text", control.fans.Bl_DetaljFan.Text);
    dump.flag("Bl_ACnight(USERDAY_I)", control.cooling.Bl_ACnight);
    // The index in the label is the part's own number, and power and energy alternate, part by
    // part.
    for (DayPart part : DayPartsAndWhole{}) {
        const int i = static_cast<int>(part);
        dump.single(indexed("QVV.Eff(", i), project.hotWaterRecord.Eff(part));
        dump.single(indexed("QVV.Ene(", i), project.hotWaterRecord.Ene(part));
    }
    dump.single("Bv_HotWaterSamman", Bv_HotWaterSamman);
    dump.integer("Bv_HeatHotWaterDrifttid", Bv_HeatHotWaterDrifttid);
    dump.single("v", dumpVersion);
    return dump.lines();
}
