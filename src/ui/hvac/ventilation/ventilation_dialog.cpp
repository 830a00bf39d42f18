#include "ui/hvac/ventilation/ventilation_dialog.h"

#include <QTabWidget>

#include "core/arithmetic.h"
#include "core/index_names.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "engine/ventilation/design_flow.h"
#include "project/hvac/set_point_rules.h"
#include "project/project.h"
#include "ui/kit/workspace.h"

namespace {

QString titleOf(SystemType type) {
    switch (type) {
        case SystemType::ConstantAirVolume: return Strings(3385);  // CAV system
        case SystemType::VariableAirVolume: return Strings(3386);  // VAV system
        case SystemType::WaterBorneCooling: return Strings(2460);  // System with water-borne cooling
        case SystemType::ExhaustAir: return Strings(2436);         // Exhaust-air system
        case SystemType::NaturalDraught: return Strings(3991);     // Natural draught
        default: return Strings(3336);                             // Climate-control system
    }
}

/// The system's name over the dialog, and the day type it is for. Without the split the working day goes
/// unnamed; the weekend is always named.
QString nameplateOf(const ClimateControlDraft& draft, DayType dayType) {
    QString system;
    switch (draft.control(dayType).Bv_Systemval) {
        case SystemType::ConstantAirVolume: system = Strings(3281); break;           // CAV system
        case SystemType::VariableAirVolume: system = Strings(896).toUpper(); break;  // VAV system
        case SystemType::WaterBorneCooling: system = Strings(2460); break;  // System with water-borne cooling
        case SystemType::ExhaustAir: system = Strings(3284); break;         // Exhaust-air system
        case SystemType::NaturalDraught: system = Strings(3990); break;     // Natural draught
        default: break;
    }
    // Weekend day; working day
    const QString day = dayType == DayType::Weekend ? Strings(24713)
                        : draft.HVACDAY             ? Strings(24712)
                                                    : QString();
    return system + "   " + day;
}

/// The first layout's demand on the highest indoor temperature, ticked while either day part has one.
bool isCooledInEither(const SetPoints& setPoints) {
    return isCoolingRequiredIn(setPoints, DayPart::Day) || isCoolingRequiredIn(setPoints, DayPart::Night);
}

}  // namespace

VentilationDialog::VentilationDialog(Workspace& workspace, ClimateControlDraft edited, DayType dayType,
                                     QWidget* parent)
    : VentilationDialog(workspace, edited, dayType, isCooledInEither(edited.control(dayType).setPoints),
                        parent) {}

VentilationDialog::VentilationDialog(Workspace& workspace, ClimateControlDraft edited, DayType dayType,
                                     bool coolingDemanded, QWidget* parent)
    : DraftDialog(titleOf(edited.control(dayType).Bv_Systemval), edited, parent),
      workspace_(workspace),
      dayType_(dayType),
      coolingDemanded_(coolingDemanded) {
    matchFlowTexts(control(), draft().size);
    // The parameters of a variable flow keep the flag of two fan speeds, which no flow of that system reads.
    if (type() == SystemType::VariableAirVolume) control().flows.Bl_TwoFlow = true;
    nightCoolingOffered_ = control().fans.Bv_NightFan;
    keptBreakPoints_ = breakPointsToKeep(control().supplyAir);
    // A demand-controlled temperature shows -99 in both break points, whatever they were stored as.
    if (SupplyAirSettings& air = control().supplyAir;
        offersSupplyAirChoices(type()) && air.Bv_DiffrentInAirTemp.DemandTemp)
        air.Bv_UteTempMin_inblås = air.Bv_UteTempMax_inblås = demandBreakPoint;
    // A highest temperature that settling alone, before any change, would drop.
    ClimateControlDraft settled = draft();
    settleVentilation(settled, dayType_, coolingDemanded_);
    if (const float high = control().supplyAir.Bv_SupplyAirTemp_high;
        high != notSet && !hasSupplyAirLaw(settled.control(dayType_)))
        heatedWithoutLaw_ = high;
    settle();
    bindings().afterEdit([this] { settle(); });
    form().heading(nameplateOf(draft(), dayType_).trimmed()).named("sysnamn");

    if (type() == SystemType::NaturalDraught) {
        addNaturalDraughtPage(form());
    } else if (type() == SystemType::ExhaustAir) {
        addFlowPage(form());
        addOutdoorSupplyAir(form());
        addFans(form().group(Strings(14156)));  // Fan
        addAiringWarning(form());
    } else {
        QTabWidget* tabs = form().tabs();
        addFlowPage(form().page(tabs, Strings(14157)));   // Air flows
        Form supply = form().page(tabs, Strings(14232));  // Supply air and cooling
        addSupplyAir(supply);
        addCooling(supply);
        addFanPage(form().page(tabs, Strings(14158)));  // Heat recovery and fans
    }
}

void VentilationDialog::settle() {
    settleVentilation(draft(), dayType_, coolingDemanded_);
    if (heatedWithoutLaw_ && !hasSupplyAirLaw(control()))
        control().supplyAir.Bv_SupplyAirTemp_high = *heatedWithoutLaw_;
    if (!hasFullFlow(type()) || control().flows.Bl_UserFlowSel != DesignFlowChoice::Computed) return;
    if (const std::optional<float> flow = automaticFlow())
        setFlow(control(), FlowInput::Max, *flow, draft().size);
}

const Run& VentilationDialog::lastRun() {
    if (const Run* run = workspace_.run()) return *run;
    if (!firstRun_)
        firstRun_ = calculate(workspace_.project(), workspace_.climate(), {.mode = RunMode::Automatic});
    return *firstRun_;
}

std::optional<float> VentilationDialog::neededFlow() {
    if (!coolingDemanded_) return {};
    if (!neededFlow_) try {
            neededFlow_.emplace();
            *neededFlow_ = CalcFlowForMaxTemp(workspace_.project(), workspace_.climate(), lastRun(), dayType_,
                                              control().setPoints.Lv_MaxTillatenTemp(DayPart::Day));
        } catch (const Error&) {
            // A project that cannot be calculated has no such flow. The real calculation reports why.
        }
    return *neededFlow_;
}

std::optional<float> VentilationDialog::automaticFlow() {
    if (!coolingDemanded_) return {};
    const float supplyTemp = control().supplyAir.Bv_SupplyAirTemp_low;
    const auto [entry, isNew] = automaticFlows_.try_emplace(supplyTemp);
    if (isNew) try {
            entry->second = static_cast<float>(
                RoundSignificant(automaticFullFlow(workspace_.project(), workspace_.climate(), lastRun(),
                                                   dayType_, supplyTemp),
                                 5));
        } catch (const Error&) {
            // A temperature that is half typed may make no sense. The real calculation reports what remains.
        }
    return entry->second;
}

bool VentilationDialog::confirm() {
    Prompts questions(this, Strings(5574));  // Check the input
    finishVentilation(draft(), dayType_, coolingDemanded_, questions);
    // An answer may have changed the supply-air temperature, and with it the flow that is needed.
    settle();
    return true;
}
