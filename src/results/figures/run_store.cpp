#include "results/figures/run_store.h"

#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "project/project.h"
#include "results/figures/figure_rows.h"
#include "results/figures/result_view.h"
#include "results/run.h"

namespace {

void replaceFigures(StoredRun& target, StoredRun figures) {
    figures.name = target.name;
    figures.fileName = target.fileName;
    target = std::move(figures);
}

using enum StoredQuantity;
constexpr Array<StoredQuantity, HeatConsumersAndAll> boughtQuantityOf{
    PrimEnergy_Total, PrimEnergy_Radiator, PrimEnergy_Ventilation, PrimEnergy_Hotwater};

/// The result set has no powers of bought heat. The supply has them, in kW.
void setBoughtPowers(StoredRun& stored, const SupplyResults& supply) {
    for (HeatConsumer consumer : heatConsumersAndAll)
        for (DayPart part : dayPartsAndWhole)
            stored.StoredDataMem(boughtQuantityOf(consumer)).MaxEff(part) =
                divideOr(supply.MaxPower_Tot(part, consumer) * 1000, stored.floorArea);
}

/// What the electric units buy for heat, so that costs can price it as electricity.
void setBoughtElectricity(StoredRun& stored, const SupplyResults& supply, const Primärenergi& system) {
    PeakTable peaks;
    for (std::size_t index = 0; index < system.units.size() && index < supply.units.size(); ++index)
        if (system.units[index].isElectric())
            addScaled(peaks, supply.units[index].MaxPower_Tot, system.units[index].kwhPerAmount());
    for (HeatConsumer consumer : heatConsumersAndAll)
        for (DayPart part : dayPartsAndWhole) {
            StoredTerm& term = stored.boughtElectricity(boughtQuantityOf(consumer));
            const float energy = supply.Combined.electricity(part, consumer, EnergyStep::Bought);
            term.Ene(part) = divideOr(energy * 1000, stored.floorArea);
            term.MaxEff(part) = divideOr(peaks(part, consumer) * 1000, stored.floorArea);
        }
}

/// The shown slot whose figures from the file are those of `run`, while no slot has been stored in since.
std::optional<int> slotSavedWith(const StoredRuns& runs, const Run& run, int preferred) {
    if (std::ranges::any_of(runs.slot, &StoredRun::complete)) return std::nullopt;
    const StoredRun latest = snapshotOf(run);
    const auto holdsRun = [&](int slot) {
        for (StoredFigure key : Range<StoredFigure::HeatPower, StoredFigure::LightingEnergy>{})
            if (std::abs(runs.slot(slot).StoredData(key) - latest.StoredData(key)) >
                1e-4f * std::abs(latest.StoredData(key)))
                return false;
        return true;
    };
    std::optional<int> found;
    for (int slot = 1; slot <= runs.StaplesPropNrOfCol; ++slot)
        if (holdsRun(slot) && found != preferred) found = slot;
    return found;
}

}  // namespace

StoredRun snapshotOf(const Run& run) {
    StoredRun stored{.complete = true, .floorArea = run.inputs->building.Bv_Totalyta};
    for (const FigureRow& row : figureRows()) {
        const FysikalClass& term = run.RunResult[row.term];
        stored.StoredDataMem(row.quantity) = {term.MaxEff, term.Ene};
        if (row.keyPower) stored.StoredData(*row.keyPower) = term.MaxEff(DayPart::WholeDay);
        if (row.keyEnergy) stored.StoredData(*row.keyEnergy) = term.Ene(DayPart::WholeDay);
    }
    setBoughtPowers(stored, run.supply);
    setBoughtElectricity(stored, run.supply, run.inputs->HeatingSystem);
    stored.StoredData(StoredFigure::CoolFactor) = run.CoolFactorUsed;
    return stored;
}

void StoreData(StoredRuns& runs, int slot, const Run& run) {
    StoredRun figures = snapshotOf(run);
    if (figures.StoredDataMem == runs.slot(slot).StoredDataMem &&
        figures.floorArea == runs.slot(slot).floorArea)
        return;
    // A run that names no run before it keeps what the slot holds.
    figures.StoredData(StoredFigure::PreviousCoolFactor) =
        run.formerCoolFactor.value_or(runs.slot(slot).StoredData(StoredFigure::PreviousCoolFactor));
    replaceFigures(runs.slot(slot), std::move(figures));
}

void copyStoredRun(StoredRuns& runs, int from, int to) { replaceFigures(runs.slot(to), runs.slot(from)); }

float StapelValue(const StoredRun& run) {
    using enum StoredFigure;
    float sum = 0;
    for (StoredFigure row : {CoolFactor, HeatEnergy, CoolingEnergy, ElectricEnergy, MachineEnergy,
                             LightingEnergy, ExtraElectricEnergy})
        sum += run.StoredData(row);
    return sum;
}

bool isEmpty(const StoredRun& run) { return StapelValue(run) == 0; }

std::optional<int> automaticSlot(const StoredRuns& runs, const BarChartSettings& bars) {
    if (runs.StaplesPropNrOfCol > 1 && !bars.StaplesPropAutoStore) return std::nullopt;
    return std::clamp<int>(bars.StaplesPropAutoStoreInCol, 1, runs.StaplesPropNrOfCol);
}

void fileRun(StoredRuns& runs, const Run& run, ProgramSettings& settings) {
    if (const auto saved = slotSavedWith(runs, run, settings.bars.StaplesPropAutoStoreInCol))
        settings.bars.StaplesPropAutoStoreInCol = static_cast<std::int16_t>(*saved);

    // Runs from the file keep the area that the project was opened with, whatever is changed later.
    for (StoredRun& stored : runs.slot)
        if (!isEmpty(stored) && stored.floorArea == 0) stored.floorArea = run.inputs->building.Bv_Totalyta;

    // One bar takes every run, and from then on runs are stored by themselves into the first, also once more
    // bars are shown; beside the energy supply the settings stay as they are.
    if (runs.StaplesPropNrOfCol == 1 && viewOf(settings.results) != ResultView::Supply) {
        settings.bars.StaplesPropAutoStore = true;
        settings.bars.StaplesPropAutoStoreInCol = 1;
    }
    // Beside the energy supply the bars are not shown, and no run goes into them but into an empty first one.
    if (const auto slot = automaticSlot(runs, settings.bars);
        slot && viewOf(settings.results) != ResultView::Supply)
        StoreData(runs, *slot, run);
    if (isEmpty(runs.slot(1)) && !showsBars(viewOf(settings.results))) StoreData(runs, 1, run);
}

QList<StoredRun> shownRuns(const Project& project) {
    return shownRuns(project.storedRuns, project.building.Bv_Totalyta);
}

QList<StoredRun> shownRuns(const StoredRuns& runs, float floorArea) {
    QList<StoredRun> shown;
    for (int slot = 1; slot <= runs.StaplesPropNrOfCol; ++slot) {
        shown << runs.slot(slot);
        if (shown.last().floorArea == 0) shown.last().floorArea = floorArea;
    }
    return shown;
}
