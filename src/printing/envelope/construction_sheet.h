#pragma once

class PrintJob;
struct Building;

/// The envelope as it was entered, on one page: facades, roof, windows, solar protection, doors, the
/// building's size, the slab, the internal mass and the air leakage.
void PrintConstructionSheet(PrintJob& job, const Building& building);
