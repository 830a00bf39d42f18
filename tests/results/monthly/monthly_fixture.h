#pragma once

#include <memory>

#include "project/project.h"
#include "results/run.h"

/// A run made by hand: 1000 m², and as many supply units as asked, named "P1", "P2" … Its figures are all 0.
inline Run handMadeRun(int units = 0) {
    auto project = std::make_shared<Project>();
    project->building.Bv_Totalyta = 1000;
    project->HeatingSystem.units.clear();
    Run run;
    for (int unit = 1; unit <= units; ++unit) {
        PrimärEnergiUnits own;
        own.Name = "P" + QString::number(unit);
        own.Energy = 1;  // kWh per bought unit of fuel
        project->HeatingSystem.units.push_back(own);
        run.supply.units.emplace_back();
    }
    run.inputs = project;
    return run;
}

/// Gives a supply unit (1 the first) a year's produced heat in kWh, spread over the months by `shares`.
inline void setProduced(Run& run, int unit, HeatConsumer consumer, float kwh, float monthShare = 1.0f / 12) {
    UnitResults& results = run.supply.units.at(unit - 1);
    for (EnergyStep step : {EnergyStep::Need, EnergyStep::Produced, EnergyStep::Bought}) {
        for (HeatConsumer each : {consumer, HeatConsumer::All}) {
            results.Energy(DayPart::WholeDay, each, step) += kwh;
            for (int month : months)
                results.EnergyMonth(month)(DayPart::WholeDay, each, step) += kwh * monthShare;
        }
    }
}
