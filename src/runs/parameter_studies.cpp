/*
 * Builds the variants that a parameter study calculates and the texts that present them. Each
 * variant starts as a full copy of the project, then gets its one value either in the copied data
 * or in the run options, and carries that value as its label. The open project comes in as a const
 * reference and stays as it was. Results are read back from a finished run by unit and consumer.
 */
#include "runs/parameter_studies.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "project/supply/units/supply_unit.h"

QStringList studyQuantityNames() {
    // U-value, angle, solar factor, internal heat and air flow corrections
    return {Strings(32732), Strings(25950), Strings(32733), Strings(32734), Strings(32735)};
}

QStringList studyDiagramNames() {
    return {Strings(32625), Strings(32707), Strings(32708)};  // Produced, all produced, all added up
}

// The order must match studyTermLabels entry by entry, since a label is tied to its term by
// position alone. Both "all produced" choices share one set of terms.
std::array<Term, 5> studyTerms(StudyDiagram diagram) {
    if (diagram == StudyDiagram::ProducedEnergy)
        return {Term::HeatBatt, Term::HeatRad, Term::CoolTotal, Term::CoolBatt, Term::ElTotal};
    return {Term::TotalHeat, Term::CoolTotal, Term::ElTotal, Term::AuxPart, Term::LightPart};
}

QStringList studyTermLabels(StudyDiagram diagram) {
    // The result terms by the names they have in the result set, the same in every language.
    if (diagram == StudyDiagram::ProducedEnergy)
        return {"HeatBatt", "HeatRad", "CoolTotal", "CoolBatt", "ElTotal"};
    return {"TotalHeat.Ene(0)", "CoolTotal.Ene(0)", "ElTotal.Ene(0)", "AuxPart.Ene(0)", "LightPart.Ene(0)"};
}

AngleStep angleStep(float value) {
    float a = value;
    while (a < 0) a += 360;
    while (a >= 360) a -= 360;
    // A value of 100 gives one turn and an angle of 10, 300 gives three turns and 30, and 350
    // stays 350 with no turn. Just past a limit the rest is negative: 46 gives one turn and -44.
    const int turns = a <= 45 || a > 315 ? 0 : a <= 135 ? 1 : a <= 225 ? 2 : 3;
    return {a - 90.0F * static_cast<float>(turns), turns};
}

void TurnFacades(Building& building, int turns) {
    // One quarter turn: facade f takes what facade from(f) had.
    constexpr std::array<int, 4> from{1, 3, 0, 2};
    for (int turn = 0; turn < turns; ++turn) {
        // The snapshot is needed because the loop overwrites facades that later ones still have to
        // take from: south is replaced first, yet west needs the old south.
        const Building before = building;
        for (int f = 0; f < 4; ++f) {
            const Facade to = static_cast<Facade>(f);
            const Facade source = static_cast<Facade>(from[static_cast<std::size_t>(f)]);
            building.walls.Bv_Wall(to) = before.walls.Bv_Wall(source);
            building.windows.Bv_Window(to) = before.windows.Bv_Window(source);
            building.doors.Bv_PortArea(to) = before.doors.Bv_PortArea(source);
            building.doors.Bv_PortUVal(to) = before.doors.Bv_PortUVal(source);
        }
    }
}

Variant buildingStudyVariant(const Project& project, StudyQuantity quantity, float value, DayType day) {
    // The label shows the value asked for, even where the angle is split into turns or the U-value
    // factor is clamped.
    Variant variant{project, {}, stepText(value)};
    RunOptions& options = variant.options;
    switch (quantity) {
        // A step of 0 runs with 0.00001, so the factor stays above zero.
        case StudyQuantity::UValue: options.Bv_UAFactor = std::clamp(value, 0.00001F, 100000.0F); break;
        case StudyQuantity::Angle: {
            const AngleStep step = angleStep(value);
            variant.project.building.Omgivning.ByggnadsVinkel = step.angle;
            TurnFacades(variant.project.building, step.turns);
            break;
        }
        case StudyQuantity::SolarGain: options.ParamStudySolarFactor = value; break;
        case StudyQuantity::InternalHeat: options.ParamStudyIntLoadFactor = value; break;
        case StudyQuantity::AirFlow:
            options.Lv_FlowFactor = value;
            // The factor goes together with the choice of the maximum flow, set for the studied
            // day type only.
            variant.project.control(day).flows.Bl_UserFlowSel = DesignFlowChoice::Max;
            break;
    }
    return variant;
}

bool canStudy(const PrimärEnergiUnits& unit) {
    return unit.Heater_TypeNr != UnitKind::HeatPump && unit.Heater_TypeNr != UnitKind::Solar;
}

Variant supplyStudyVariant(const Project& project, int unit, KeyValue key, float value) {
    Variant variant{project, {}, stepText(value)};
    auto& units = variant.project.HeatingSystem.units;
    // An index outside the list leaves the copy unchanged, and it is still returned with its
    // label.
    if (unit >= 0 && unit < static_cast<int>(units.size()))
        setValueOf(units[static_cast<std::size_t>(unit)], key, value);
    return variant;
}

float producedByUnit(const Run& run, int unit, HeatConsumer consumer) {
    // A unit that the run does not have counts as 0 kWh.
    if (unit < 0 || unit >= static_cast<int>(run.supply.units.size())) return 0;
    return run.supply.units[static_cast<std::size_t>(unit)].Energy(DayPart::WholeDay, consumer,
                                                                   EnergyStep::Produced);
}

QString runCountText(int runs, bool stepUsable) {
    if (!stepUsable) return Strings(32736);  // No simulation needed
    return Strings(32737).arg(runs);         // The number of simulations
}

QString stepText(float value) { return numberText(value); }
