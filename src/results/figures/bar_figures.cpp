/*
 * Splits a run's heat, cooling and electricity into the pieces of its bars, each read from a key
 * figure and passed through the scale, with the fans taking what the other uses of electricity
 * leave.
 */
#include "results/figures/bar_figures.h"

#include "core/rounding.h"

BarFigures barFiguresOf(const StoredRun& run, const FigureScale& scale) {
    using enum StoredQuantity;
    const bool energy = scale.kind == FigureKind::Energy;
    const auto key = [&](StoredQuantity quantity, Carrier carrier = Carrier::Electricity) {
        const std::optional<StoredFigure> figure =
            energy ? figureRow(quantity).keyEnergy : figureRow(quantity).keyPower;
        return figure ? scale.shown(run.StoredData(*figure), carrier, run.floorArea) : 0;
    };

    BarFigures bars{.heat = key(TotalHeat, Carrier::Heat),
                    .electricity = key(ElTotal),
                    .lighting = key(LightPart),
                    .equipment = key(AuxPart),
                    .extra = key(ExtraEl)};
    // A cooling factor of exactly 1 means that the cooling is bought; any other is a chiller's.
    const float coolFactor = run.StoredData(StoredFigure::CoolFactor);
    if (coolFactor == 1)
        bars.boughtCooling = key(CoolTotal, Carrier::Cooling);
    else
        bars.chillers = divideOr(key(CoolTotal), coolFactor);
    // The electricity is net of the solar cells', so theirs is added back first: 50 + 10 - 5 - 20
    // - 15 - 5 leaves 15. Solar cells have no key figure for power, so there they add 0.
    bars.fans =
        bars.electricity + key(SolCellPart) - bars.chillers - bars.lighting - bars.equipment - bars.extra;
    return bars;
}
