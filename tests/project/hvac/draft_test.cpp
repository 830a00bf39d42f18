#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/ventilation_rules.h"
#include "project/loads/operating_periods_draft.h"
#include "project/project.h"
#include "support/common/recorded_messages.h"

namespace {

using enum DayPart;
using enum DayType;
using enum SystemType;

constexpr BuildingSize size{1000, 3000};

TEST(TypedFlows, EveryUnitStoresTheSameFlowAndSwitchingUnitsChangesNone) {
    for (auto [unit, typed] : {std::pair{AirFlowUnit::m3_h, 3600.0}, {AirFlowUnit::AirChanges, 1.2}}) {
        ClimateControl control;
        changeFlowUnit(control, FlowInput::Max, unit, size);
        typeFlow(control, FlowInput::Max, typed, size);
        const float stored = control.flows.Bv_SupplyAirFlow_Max;
        EXPECT_FLOAT_EQ(stored, 1);
        for (AirFlowUnit other : airFlowUnits) {
            changeFlowUnit(control, FlowInput::Max, other, size);
            EXPECT_EQ(control.flows.Bv_SupplyAirFlow_Max, stored);
            // Shown to five significant digits
            EXPECT_NEAR(AirFlowFromUnit(typedFlow(control, FlowInput::Max), other, flowBasis(control, size)),
                        1, 5e-5);
        }
    }
}

// 1000 m³/h over 1000 m² is 0.27777… l/s·m²: a converted flow keeps five significant digits, one typed in
// l/s·m² all of its own.
TEST(TypedFlows, AConvertedFlowKeepsFiveSignificantDigits) {
    for (auto [unit, typed, stored] : {std::tuple{AirFlowUnit::m3_h, 1000.0, 0.27778F},
                                       {AirFlowUnit::l_min, 100.0, 0.0016667F},
                                       {AirFlowUnit::l_s_m2, 0.123456, 0.123456F}}) {
        ClimateControl control;
        changeFlowUnit(control, FlowInput::Max, unit, size);
        typeFlow(control, FlowInput::Max, typed, size);
        EXPECT_EQ(control.flows.Bv_SupplyAirFlow_Max, stored) << static_cast<int>(unit);
    }
}

// A unit chosen for the hygiene flow of the day is the support flow's of the day too, and the night's
// likewise; the flow stays and both show it in the unit: 0.5 l/s·m² over 1000 m² is 1800 m³/h, or 500 l/s.
TEST(TypedFlows, AHygieneUnitIsChosenForTheSupportFlowOfTheSamePartOfTheDay) {
    using enum FlowInput;
    ClimateControl control;
    for (FlowInput input : {HygieneDay, SupportDay, HygieneNight, SupportNight})
        setFlow(control, input, 0.5F, size);
    chooseHygieneFlowUnit(control, HygieneDay, AirFlowUnit::m3_h, size);
    EXPECT_EQ(unitOf(control, SupportDay), AirFlowUnit::m3_h);
    EXPECT_EQ(typedFlow(control, HygieneDay), 1800);
    EXPECT_EQ(typedFlow(control, SupportDay), 1800);
    EXPECT_EQ(flowOf(control, SupportDay), 0.5F);
    EXPECT_EQ(unitOf(control, HygieneNight), AirFlowUnit::l_s_m2);
    chooseHygieneFlowUnit(control, SupportNight, AirFlowUnit::l_s, size);
    EXPECT_EQ(unitOf(control, HygieneNight), AirFlowUnit::l_s);
    EXPECT_EQ(typedFlow(control, HygieneNight), 500);
    EXPECT_EQ(unitOf(control, HygieneDay), AirFlowUnit::m3_h);
}

// A flow shown in a unit of its own is written to five significant digits, and the flow itself stays:
// 0.123456 l/s·m² over 1000 m² is 444.4416 m³/h, shown as 444.44.
TEST(TypedFlows, AFlowShownInAnotherUnitIsWrittenToFiveSignificantDigits) {
    ClimateControl control;
    setFlow(control, FlowInput::Max, 0.123456F, size);
    changeFlowUnit(control, FlowInput::Max, AirFlowUnit::m3_h, size);
    EXPECT_EQ(control.flows.Bv_FlowExcData(FlowInput::Max), numberText(444.44F));
    EXPECT_EQ(control.flows.Bv_SupplyAirFlow_Max, 0.123456F);
    changeFlowUnit(control, FlowInput::Max, AirFlowUnit::l_s_m2, size);
    EXPECT_EQ(control.flows.Bv_FlowExcData(FlowInput::Max), numberText(0.123456F));
}

// A unit whose reference, area or volume is 0 would show a flow of 0, which OK would then store: the flow
// stays, in l/s·m².
TEST(TypedFlows, AUnitThatCannotHoldTheFlowTurnsBackToPerSquareMetreAndTheFlowStays) {
    for (const auto& [unit, basis] : {std::pair{AirFlowUnit::Percent, size},
                                      {AirFlowUnit::AirChanges, BuildingSize{1000, 0}},
                                      {AirFlowUnit::l_s, BuildingSize{0, 3000}}}) {
        ClimateControl control;
        control.flows.Bv_SupplyAirFlow_Max = 0;
        control.flows.Bv_MinFlow = 0.5F;
        matchFlowTexts(control, basis);
        changeFlowUnit(control, FlowInput::Min, unit, basis);
        EXPECT_EQ(unitOf(control, FlowInput::Min), AirFlowUnit::l_s_m2) << static_cast<int>(unit);
        EXPECT_DOUBLE_EQ(typedFlow(control, FlowInput::Min), 0.5);
        matchFlowTexts(control, basis);
        EXPECT_FLOAT_EQ(control.flows.Bv_MinFlow, 0.5F);
    }
}

// The hygiene flow and the support ventilation of natural draught hold the same flow of a day part, each in
// a unit of its own.
TEST(TypedFlows, TheHygieneFlowAndTheSupportVentilationKeepTheirOwnUnits) {
    ClimateControl control;
    control.flows.Bv_HygienFlow = {1.5F, 0.5F};
    matchFlowTexts(control, size);
    changeFlowUnit(control, FlowInput::HygieneDay, AirFlowUnit::m3_h, size);
    EXPECT_DOUBLE_EQ(typedFlow(control, FlowInput::HygieneDay), 5400) << "1.5 l/s·m² on 1000 m²";
    EXPECT_EQ(unitOf(control, FlowInput::SupportDay), AirFlowUnit::l_s_m2);
    changeFlowUnit(control, FlowInput::SupportNight, AirFlowUnit::l_s, size);
    EXPECT_EQ(unitOf(control, FlowInput::HygieneNight), AirFlowUnit::l_s_m2);
    control.Bv_Systemval = SystemType::NaturalDraught;
    matchFlowTexts(control, size);
    EXPECT_DOUBLE_EQ(typedFlow(control, FlowInput::SupportDay), 1.5) << "shown in its own unit";
    EXPECT_DOUBLE_EQ(typedFlow(control, FlowInput::SupportNight), 500);
}

// 100 % is the full flow to two decimals.
TEST(TypedFlows, APercentIsAShareOfTheFullFlowToHundredths) {
    ClimateControl control;
    control.flows.Bv_SupplyAirFlow_Max = 3.7528F;
    matchFlowTexts(control, size);
    changeFlowUnit(control, FlowInput::Min, AirFlowUnit::Percent, size);
    typeFlow(control, FlowInput::Min, 50, size);
    EXPECT_FLOAT_EQ(control.flows.Bv_MinFlow, 1.875F) << "50 % of 3.75, not 1.8764 of 3.7528";
    typeFlow(control, FlowInput::Max, 5.0039, size);
    EXPECT_FLOAT_EQ(control.flows.Bv_MinFlow, 2.5F) << "the reference follows the full flow, to 5.00";
}

TEST(TypedFlows, AFlowInPercentFollowsTheFullFlow) {
    ClimateControl control;
    matchFlowTexts(control, size);
    changeFlowUnit(control, FlowInput::Min, AirFlowUnit::Percent, size);
    typeFlow(control, FlowInput::Min, 50, size);
    EXPECT_FLOAT_EQ(control.flows.Bv_MinFlow, 2);
    for (double onTheWay : {0.0, 0.6}) typeFlow(control, FlowInput::Max, onTheWay, size);
    EXPECT_FLOAT_EQ(control.flows.Bv_MinFlow, 0.3F);
}

TEST(SetPoints, BothDayPartsAreCheckedAndCorrected) {
    SetPoints points{{22, 21}, {20, 18}, {20, 18}, {notSet, notSet}};
    ASSERT_EQ(findDisorder(points), (Disorder{Disorder::Kind::LowestAboveHighest, Day}));
    correct(points, *findDisorder(points), Correction::Swap);
    ASSERT_EQ(findDisorder(points), (Disorder{Disorder::Kind::LowestAboveHighest, Night}));
    correct(points, *findDisorder(points), Correction::RaiseTheSecond);
    EXPECT_THAT(points.Lv_MinTillatenTemp, testing::ElementsAre(20, 21));
    EXPECT_THAT(points.Lv_MaxTillatenTemp, testing::ElementsAre(22, 21));
    EXPECT_FALSE(findDisorder(points)) << "a set-point that is not in use may lie anywhere";

    points.Lv_BörTemp2 = points.Lv_BörTemp;
    EXPECT_EQ(findDisorder(points), (Disorder{Disorder::Kind::LowestAboveSetPoint, Night}));
}

// Under control by the set-point, the set-point is checked where a highest temperature is required, by day
// only too. A project without one keeps a set-point that the window does not show, so that OK without changes
// keeps the year; controlled by the highest and lowest temperatures, a set-point above the highest is
// accepted.
TEST(SetPoints, TheSetPointIsCheckedWhereAHighestTemperatureIsRequired) {
    using enum Disorder::Kind;
    const struct {
        SetPoints points;
        std::optional<Disorder> found;
    } cases[] = {
        {{{20, 18}, {24, noUpperLimit}, {26, noUpperLimit}, {26, noUpperLimit}},
         Disorder{SetPointAboveHighest, Day}},
        {{{20, 18}, {24, noUpperLimit}, {23, noUpperLimit}, {23, noUpperLimit}}, std::nullopt},
        {{{21, 18}, {24, noUpperLimit}, {20, noUpperLimit}, {20, noUpperLimit}},
         Disorder{LowestAboveSetPoint, Day}},
        {{{21, 21}, {noUpperLimit, noUpperLimit}, {20, 20}, {20, 20}}, std::nullopt},
        {{{20, 18}, {24, 24}, {26, 26}, {notSet, notSet}}, std::nullopt},
    };
    for (const auto& [points, found] : cases) EXPECT_EQ(findDisorder(points), found);
}

// Split off, the weekend starts as the whole working day, its night set-back and fan schedule too, so that
// the split alone changes no figure.
TEST(ClimateControlDraft, SplittingGivesTheWeekendTheWholeWorkingDay) {
    Project project;
    ClimateControlDraft draft = draftOf(project);
    draft.control(Workday).setPoints.Lv_MinTillatenTemp = {21, 18};
    draft.control(Weekend).fans.Bv_Fantal = 3;
    draft.schedules.Tilldela_PShema(fanScheduleKey(Workday), {.Vag = true});
    splitDayTypes(draft, true);
    EXPECT_EQ(draft.control(Weekend), draft.control(Workday));
    EXPECT_TRUE(draft.schedules.LShema(fanScheduleKey(Weekend)));
}

TEST(ClimateControlDraft, CommitsBothDayTypesWithWhatFollowsFromThem) {
    Project project;
    ClimateControlDraft draft = draftOf(project);
    splitDayTypes(draft, true);
    selectSystemType(draft.control(Workday), NaturalDraught);
    draft.leakage = {0.5, 0.7F};
    selectSystemType(draft.control(Weekend), ExhaustAir);
    draft.control(Weekend).fans.Bv_Fantal = 2;
    draft.schedules.Tilldela_PShema(fanScheduleKey(Weekend), {.Vag = true});
    commitDraft(draft, project);

    const ClimateControl& weekend = project.control(Weekend);
    EXPECT_NEAR(project.building.leakage.Bv_Leakfakt, 8.944, 0.001);
    EXPECT_EQ(weekend.fans.Bv_Sfp_HygDay, 0);
    EXPECT_EQ(weekend.fans.Bv_SFP_HygNight, 2);
    EXPECT_EQ(weekend.flows.Bv_SupplyAirFlow_Dim, 0.5);
    EXPECT_EQ(typedFlow(weekend, FlowInput::HygieneDay), 0.5);
    EXPECT_EQ(weekend.setPoints.Lv_BörTemp(Night), noUpperLimit);
    EXPECT_TRUE(project.schedules.ExistShema(fanScheduleKey(Weekend)));
}

// Each day type of its own keeps its whole heat recovery through an OK that changes nothing: the watched
// exhaust temperature, the full running, every switch and the values of the ducts, the weekend's as the
// working day's.
TEST(ClimateControlDraft, AnOkKeepsTheAdvancedHeatRecoveryOfEachDayType) {
    for (const DayType dayType : {Workday, Weekend}) {
        Project project;
        project.HVACDAY = true;
        for (ClimateControl& control : project.control) selectSystemType(control, ConstantAirVolume);
        HeatRecoverySettings& recovery = project.control(dayType).recovery;
        recovery.Bv_Verkningsgrad = 75;
        recovery.Bv_VerkningsgradLimit = true;
        recovery.Bv_VerkningsgradFull = true;
        recovery.Bv_VerkningsgradVariUse.advanced = true;
        recovery.Bv_VerkningsgradVariUse.reducedAtLowExhaust = true;
        recovery.Bv_VerkningsgradVariUse.duct.fill(true);
        recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp = 2;
        recovery.Bv_VerkningsgradVariabel.supplyDuctFixedTemp = 15;
        const HeatRecoverySettings kept = recovery;
        commitDraft(draftOf(project), project);
        EXPECT_EQ(project.control(dayType).recovery, kept) << static_cast<int>(dayType);
    }
}

// Each day type of its own takes its own fan curve into the project: a linear curve from 1 kW/(m³/s) at
// 0.5 l/s·m², given to one day type, stands there after the OK and the other keeps the standard one.
TEST(ClimateControlDraft, CommitsTheFanCurveOfEachDayType) {
    for (const DayType dayType : {Workday, Weekend}) {
        Project project;
        ClimateControlDraft draft = draftOf(project);
        splitDayTypes(draft, true);
        FanSettings& fans = draft.control(dayType).fans;
        fans.Bv_SFP_SI = FanCurveKind::Linear;
        fans.Bv_SFP_SV.breakSfp = 1;
        fans.Bv_SFP_SV.breakFlow = 0.5;
        const FanSettings other = draft.control(dayType == Workday ? Weekend : Workday).fans;
        commitDraft(draft, project);
        const FanSettings& committed = project.control(dayType).fans;
        EXPECT_EQ(committed.Bv_SFP_SI, FanCurveKind::Linear) << static_cast<int>(dayType);
        EXPECT_EQ(committed.Bv_SFP_SV.breakSfp, 1) << static_cast<int>(dayType);
        EXPECT_EQ(committed.Bv_SFP_SV.breakFlow, 0.5) << static_cast<int>(dayType);
        EXPECT_EQ(project.control(dayType == Workday ? Weekend : Workday).fans.Bv_SFP_SI, other.Bv_SFP_SI);
    }
}

// A changed system of any type brings a leakage factor that is out of step with the leakage back into step;
// an OK that changes nothing leaves it.
TEST(ClimateControlDraft, AChangedSystemPutsTheLeakageFactorInStep) {
    Project project;
    ClimateControlDraft cav = draftOf(project);
    for (ClimateControl& control : cav.control) selectSystemType(control, ConstantAirVolume);
    commitDraft(cav, project);
    project.building.leakage = {0.5, 0.7F};
    project.building.leakage.Bv_Leakfakt = 3;
    commitDraft(draftOf(project), project);
    EXPECT_EQ(project.building.leakage.Bv_Leakfakt, 3);
    ClimateControlDraft draft = draftOf(project);
    selectSystemType(draft.control(Workday), VariableAirVolume);
    commitDraft(draft, project);
    EXPECT_NEAR(project.building.leakage.Bv_Leakfakt, 8.944, 0.001);
}

// A highest temperature of 150 °C is no limit in the window, and an OK writes it as the 999 °C that the
// calculation takes for none; the cooling set-point that the project holds stays.
TEST(ClimateControlDraft, AHighestTemperatureOfAHundredOrMoreIsWrittenAsNoLimit) {
    Project project;
    selectSystemType(project.control(Workday), ConstantAirVolume);
    SetPoints& setPoints = project.control(Workday).setPoints;
    setPoints.Lv_MaxTillatenTemp = {150, 100};
    setPoints.Lv_BörTemp = {21, 21};
    commitDraft(draftOf(project), project);
    EXPECT_EQ(setPoints.Lv_MaxTillatenTemp, (PerDayPart<float>{noUpperLimit, noUpperLimit}));
    EXPECT_EQ(setPoints.Lv_BörTemp, (PerDayPart<float>{21, 21}));
}

// The fan-detail record names a fan of the library that the climate-control window does not choose: its OK
// leaves the project's record as it is.
TEST(ClimateControlDraft, LeavesTheFanDetailRecordAsTheProjectHasIt) {
    Project project;
    project.control(Weekend).fans.Bl_DetaljFan = {.IsSet = 1, .nr = 3};
    ClimateControlDraft draft = draftOf(project);
    for (ClimateControl& control : draft.control) control.fans.Bl_DetaljFan = {.IsSet = 1, .nr = 7};
    commitDraft(draft, project);
    EXPECT_EQ(project.control(Workday).fans.Bl_DetaljFan, fanDetalj_Class{});
    EXPECT_EQ(project.control(Weekend).fans.Bl_DetaljFan, (fanDetalj_Class{.IsSet = 1, .nr = 3}));
}

TEST(ClimateControlDraft, CarriesTheFlowSettingsOfTheOlderLayoutAndOkBringsThemBack) {
    Project project;
    ClimateControlDraft draft = draftOf(project);
    EXPECT_EQ(draft.Hvac2012Project, project.Hvac2012Project);

    QH5_2012_HVAC& wizard = draft.Hvac2012Project(Weekend);
    wizard.Fantype = FanSpeeds::Two;
    wizard.DiffDayAndNight = true;
    wizard.period(Night).StartTimeHour = 22;
    const auto before = project.Hvac2012Project;
    ClimateControlDraft untouched = draftOf(project);
    commitDraft(untouched, project);
    EXPECT_EQ(project.Hvac2012Project, before);
    commitDraft(draft, project);
    EXPECT_EQ(project.Hvac2012Project(Weekend), wizard);
    EXPECT_EQ(project.Hvac2012Project(Workday), before(Workday));
}

TEST(FlowSettings2012, GiveTheFanTypeBackAsTwoFlowSteps) {
    for (auto [fan, before, after] : {std::tuple{FanSpeeds::Single, true, false},
                                      {FanSpeeds::Two, false, true},
                                      {FanSpeeds::Variable, true, false},
                                      {static_cast<FanSpeeds>(3), true, true},
                                      {static_cast<FanSpeeds>(-1), false, false}}) {
        ClimateControl control;
        control.flows.Bl_TwoFlow = before;
        QH5_2012_HVAC{.Fantype = fan}.SetOldData(control);
        EXPECT_EQ(control.flows.Bl_TwoFlow, after) << static_cast<int>(fan);
    }
}

TEST(Ventilation, AsksOnceAboutWarmSupplyAirAndAboutFallingAirChange) {
    ClimateControlDraft draft = draftOf(Project());
    SupplyAirSettings& air = draft.control(Workday).supplyAir;
    air.Bv_SupplyAirTemp_high = 22;
    air.Bv_SupplyAirTemp_low = 23;
    RecordedMessages messages;
    messages.answer = Answer::No;
    finishVentilation(draft, Workday, true, messages);
    EXPECT_EQ(air.Bv_SupplyAirTemp_high, 20);
    EXPECT_EQ(air.Bv_SupplyAirTemp_low, 23);
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_EQ(messages.asked[0], Strings(5571) + "20" + Strings(5572) + "\n" + Strings(5573));

    selectSystemType(draft.control(Workday), NaturalDraught);
    draft.leakage = {0.3F, 0.2F};
    finishVentilation(draft, Workday, true, messages);
    EXPECT_EQ(draft.leakage.Bv_Leaking2, 0.3F);
}

// With the advanced heat recovery in force and no curve, the year takes the efficiency from the flat curve:
// the OK lays it at the efficiency typed last, even when that was typed after the advanced dialog closed.
TEST(Ventilation, TheOkLaysTheAdvancedFlatCurveAtTheEfficiencyTypedLast) {
    ClimateControlDraft draft = draftOf(Project());
    selectSystemType(draft.control(Workday), ConstantAirVolume);
    HeatRecoverySettings& recovery = draft.control(Workday).recovery;
    recovery.Bv_Verkningsgrad = 70;
    useAdvancedRecovery(recovery, true);
    completeAdvancedRecovery(recovery);
    recovery.Bv_Verkningsgrad = 80;
    RecordedMessages messages;
    finishVentilation(draft, Workday, true, messages);
    EXPECT_EQ(recovery.Bv_VerkningsgradVariabel.efficiency1, 80);
    EXPECT_EQ(recovery.Bv_VerkningsgradVariabel.efficiency2, 80);
    EXPECT_EQ(recovery.Bv_VerkningsgradVariabel.nominalEfficiency, 80);
}

// Ticked, the demand-controlled temperature writes -99 in both break points, which the OK takes at its limit
// of -50 °C; unticked, it puts back what they held as it was ticked, or 18 °C where it was ticked at opening.
TEST(Ventilation, ADemandControlledTemperatureSetsBothBreakPointsToMinus99AndPutsThemBackWhenSwitchedOff) {
    ClimateControlDraft draft = draftOf(Project());
    selectSystemType(draft.control(Workday), ConstantAirVolume);
    SupplyAirSettings& air = draft.control(Workday).supplyAir;
    air.Bv_UteTempMin_inblås = 10;
    air.Bv_UteTempMax_inblås = 12;
    KeptBreakPoints kept = breakPointsToKeep(air);
    setDemandTemp(air, true, kept);
    EXPECT_EQ(air.Bv_UteTempMin_inblås, -99);
    EXPECT_EQ(air.Bv_UteTempMax_inblås, -99);
    setDemandTemp(air, false, kept);
    EXPECT_EQ(air.Bv_UteTempMin_inblås, 10);
    EXPECT_EQ(air.Bv_UteTempMax_inblås, 12);

    setDemandTemp(air, true, kept);
    RecordedMessages messages;
    finishVentilation(draft, Workday, true, messages);
    EXPECT_EQ(air.Bv_UteTempMin_inblås, -50);
    EXPECT_EQ(air.Bv_UteTempMax_inblås, -50);
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_TRUE(messages.told.empty());

    KeptBreakPoints atOpening = breakPointsToKeep(air);
    setDemandTemp(air, false, atOpening);
    EXPECT_EQ(air.Bv_UteTempMin_inblås, 18);
    EXPECT_EQ(air.Bv_UteTempMax_inblås, 18);

    // Only a chiller or temperature control gives the supply air its highest temperature, with demand control
    // or without.
    ClimateControl& control = draft.control(Workday);
    setDemandTemp(air, true, kept);
    control.cooling.Bl_AC = false;
    air.temperatureControl = false;
    EXPECT_FALSE(hasSupplyAirLaw(control));
    air.temperatureControl = true;
    EXPECT_TRUE(hasSupplyAirLaw(control));
}

// Only the OK puts the two outdoor break points in order: it asks, and whatever the answer both hold the
// lower one.
TEST(Ventilation, BreakPointsOutOfOrderAreAskedAboutAtOkAndMadeEqualWhateverTheAnswer) {
    const QString question = Strings(3321) + "\n" + Strings(3322) + "\n" + Strings(5573);
    struct Case {
        float cold, warm;
        Answer answer;
        QStringList asked;
        float warmAfter;
    };
    for (const auto& [cold, warm, answer, asked, warmAfter] :
         {Case{15, 10, Answer::Yes, {question}, 15}, Case{15, 10, Answer::No, {question}, 15},
          Case{10, 15, Answer::No, {}, 15}}) {
        ClimateControlDraft draft = draftOf(Project());
        selectSystemType(draft.control(Workday), ConstantAirVolume);
        SupplyAirSettings& air = draft.control(Workday).supplyAir;
        air.Bv_UteTempMin_inblås = cold;
        air.Bv_UteTempMax_inblås = warm;
        RecordedMessages messages;
        messages.answer = answer;
        finishVentilation(draft, Workday, true, messages);
        EXPECT_EQ(messages.asked, asked);
        EXPECT_EQ(air.Bv_UteTempMin_inblås, cold);
        EXPECT_EQ(air.Bv_UteTempMax_inblås, warmAfter);
    }
}

TEST(Ventilation, TemperatureControlIsOnlyForACavSystemWithoutAChiller) {
    struct Case {
        SystemType type;
        bool chiller, kept;
    };
    for (const auto [type, chiller, kept] :
         {Case{ConstantAirVolume, false, true}, Case{ConstantAirVolume, true, false},
          Case{VariableAirVolume, false, false}, Case{WaterBorneCooling, false, false}}) {
        ClimateControlDraft draft = draftOf(Project());
        ClimateControl& control = draft.control(Workday);
        selectSystemType(control, type);
        control.cooling.Bl_AC = chiller;
        control.supplyAir.temperatureControl = true;
        settleVentilation(draft, Workday, true);
        EXPECT_EQ(control.supplyAir.temperatureControl, kept) << static_cast<int>(type) << " " << chiller;
    }
}

// Ticking a temperature-controlled flow clears "only the low flow at night", except for the outdoor curve of
// water-borne cooling, and leaves the low flow as typed, above the full flow too.
TEST(Ventilation, ATemperatureControlledFlowKeepsTheLowFlowAndOnlyWaterCoolingKeepsTheNightsLowFlow) {
    struct Case {
        SystemType type;
        FlowControl kind;
        bool nightKept;
    };
    for (const auto [type, kind, nightKept] : {Case{ConstantAirVolume, FlowControl::ByOutdoorTemp, false},
                                               Case{ConstantAirVolume, FlowControl::ByIndoorTemp, false},
                                               Case{ExhaustAir, FlowControl::ByOutdoorTemp, false},
                                               Case{WaterBorneCooling, FlowControl::ByOutdoorTemp, true}}) {
        ClimateControl control;
        control.Bv_Systemval = type;
        control.flows.Bv_NightOnlyLowFlow = true;
        control.flows.Bv_SupplyAirFlow_Max = control.flows.Bv_SupplyAirFlow_Dim = 1;
        control.flows.Bv_MinFlow = 3;
        KeptBreakPoints kept;
        setFlowControl(control, kind, kept);
        ASSERT_EQ(flowControlOf(control), kind);
        EXPECT_EQ(control.flows.Bv_NightOnlyLowFlow, nightKept) << static_cast<int>(type);
        EXPECT_EQ(control.flows.Bv_MinFlow, 3) << static_cast<int>(type);
    }
}

TEST(OperatingPeriods, ANewProjectHasThemNeverSetAndTheDialogsFirstOpeningGivesTheStandard) {
    using enum OperatingRow;
    const OperatingPeriods periods;
    EXPECT_FALSE(periods.MonthDistrub_Control.inUse);
    EXPECT_EQ(periods.MonthDistrub_Control.input, OperatingInput::NeverSet);
    EXPECT_EQ(periods.MonthDistrub_Control.follows, (Array<std::int16_t, OperatingRows>{}));
    for (OperatingRow row : OperatingRows{})
        for (int month : months) {
            EXPECT_EQ(periods.MonthDistrub_Factors(row, month), 0);
            EXPECT_EQ(periods.MonthDistrub_FactorsInd(row, month), TypedOperation{});
        }
    // Every row is in operation for the whole of each month.
    EXPECT_EQ(periods.DaysOnMonth(Lighting, 2), 28);
    EXPECT_EQ(periods.DaysOnMonth(AirFlow, 0), 365);
    // The first opening shows full operation in percent, the standard rows following the lighting.
    const OperatingPeriodsDraft draft = draftOf(periods);
    EXPECT_EQ(draft.input, OperatingInput::Percent);
    EXPECT_EQ(draft.values(Persons, 7), 100);
    EXPECT_EQ(draft.follows(Machines), 2);
}

TEST(OperatingPeriods, APeriodIsCountedInDaysAndNeverExceedsItsMonth) {
    struct Case {
        PeriodKind kind;
        CalendarDay start, stop;
        std::array<float, 4> februaryToMay;
    };
    using enum PeriodKind;
    for (const Case& c : {Case{Break, {3, 10}, {3, 20}, {28, 20, 30, 31}},
                          {Break, {3, 10}, {4, 20}, {28, 9, 10, 31}},
                          {Operation, {3, 10}, {5, 20}, {0, 22, 30, 20}},
                          {Operation, {5, 1}, {9, 30}, {0, 0, 0, 31}},
                          {Break, {3, 20}, {3, 5}, {28, 30, 30, 31}},
                          {Operation, {3, 20}, {1, 5}, {0, 1, 0, 0}}}) {
        OperatingPeriodsDraft draft = draftOf(OperatingPeriods());
        enterPeriod(draft, OperatingRow::Total, c.kind, c.start, c.stop);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(draft.values(OperatingRow::Total, 2 + i), c.februaryToMay[i]);
    }
}

TEST(OperatingPeriods, RowsFollowEachOtherButNotInARing) {
    using enum OperatingRow;
    OperatingPeriodsDraft draft = draftOf(OperatingPeriods());
    draft.values(Sun, 1) = 40;
    setFollowed(draft, HotWater, 5);
    setFollowed(draft, Lighting, 6);
    setFollowed(draft, Sun, 2);
    EXPECT_EQ(draft.follows(Sun), 0);
    changeInput(draft, OperatingInput::Days);
    OperatingPeriods periods;
    usePeriods(periods, draft);
    EXPECT_FLOAT_EQ(periods.MonthDistrub_Factors(Lighting, 1), 12.0F / 31);
    EXPECT_FLOAT_EQ(periods.DaysOnMonth(Lighting, 0), 365 - 19);
}

TEST(OperatingPeriods, APeriodEnteredIntoAFollowingRowGivesItValuesOfItsOwn) {
    using enum OperatingRow;
    OperatingPeriodsDraft draft = draftOf(OperatingPeriods());
    enterPeriod(draft, Persons, PeriodKind::Operation, {.month = 6, .day = 10}, {.month = 8, .day = 20});
    copyFollowedRows(draft);
    EXPECT_EQ(draft.follows(Persons), 0);
    EXPECT_EQ(draft.values(Persons, 6), 21);
    EXPECT_EQ(draft.values(Lighting, 6), 30);
    EXPECT_EQ(draft.follows(Machines), 2) << "the others still follow the lighting";
}

TEST(OperatingPeriods, NotUsingThemPutsTheStandardBackButTheLastTwoRowsKeepWhatTheyFollow) {
    using enum OperatingRow;
    OperatingPeriodsDraft draft = draftOf(OperatingPeriods());
    setFollowed(draft, Persons, 0);
    setFollowed(draft, IndoorTemp, 2);
    setFollowed(draft, AirFlow, 1);
    draft.values(Lighting, 3) = 50;
    OperatingPeriods periods;
    usePeriods(periods, draft);
    stopUsingPeriods(periods, draft);
    EXPECT_FALSE(periods.MonthDistrub_Control.inUse);
    EXPECT_EQ(periods.MonthDistrub_Control.follows,
              (Array<std::int16_t, OperatingRows>{0, 0, 2, 2, 0, 2, 2, 2, 1}));
    EXPECT_EQ(periods.MonthDistrub_Factors(Lighting, 3), 1);
    EXPECT_EQ(periods.MonthDistrub_Factors(Lighting, 0), 12);
}

TEST(OperatingPeriods, ARowRunningAllYearIsOneBarAndOtherwiseEachMonthIsMeasuredAgainstTheBuildingsDays) {
    using enum OperatingRow;
    OperatingPeriodsDraft draft = draftOf(OperatingPeriods());
    PerMonth<float> operatingDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    EXPECT_EQ(monthBars(draft, operatingDays, Lighting), QList<QRectF>{QRectF(0, 0, 12, 1)});
    draft.values(Lighting, 2) = 50;
    const QList<QRectF> inPercent = monthBars(draft, operatingDays, Lighting);
    ASSERT_EQ(inPercent.size(), 12);
    EXPECT_EQ(inPercent[1], QRectF(1, 0, 1, 0.5)) << "twelve bars side by side";
    EXPECT_EQ(inPercent[11], QRectF(11, 0, 1, 1));
    // In days, against the days kept for the whole building, not those typed since; for the total row too.
    changeInput(draft, OperatingInput::Days);
    draft.values(Total, 1) = 10;
    operatingDays(1) = 20;
    operatingDays(3) = 0;
    for (OperatingRow row : {Total, Lighting}) {
        const QList<QRectF> inDays = monthBars(draft, operatingDays, row);
        ASSERT_EQ(inDays.size(), 12);
        EXPECT_FLOAT_EQ(inDays[0].height(), draft.values(row, 1) / 20);
        EXPECT_EQ(inDays[2].height(), 0) << "a month in which the building does not run";
    }
}

TEST(OperatingPeriods, ARowChosenToFollowItselfHasValuesOfItsOwn) {
    OperatingPeriodsDraft draft = draftOf(OperatingPeriods());
    setFollowed(draft, OperatingRow::Persons, 3);
    EXPECT_EQ(draft.follows(OperatingRow::Persons), 0);
}

}  // namespace
