#pragma once

#include "results/figures/figure_table.h"

/// The pieces of a run's bars, for the whole day. They come from the key figures, which project files hold.
struct BarFigures {
    float heat = 0;
    float boughtCooling = 0;
    float electricity = 0;  ///< all of it, less that from solar cells

    // The uses of electricity
    float chillers = 0;
    float fans = 0;  ///< for a run read from a file: all that the others leave
    float lighting = 0;
    float equipment = 0;
    float extra = 0;
};

BarFigures barFiguresOf(const StoredRun& run, const FigureScale& scale);
