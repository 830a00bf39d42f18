#pragma once

#include "project/envelope/solar_load_table.h"
#include "ui/kit/dialog.h"

class Workspace;

/// How much of the sun that the building takes in heats it by day, by component, surface, season, storage
/// and latitude, and how much it stores between days. OK makes it the project's and recalculates.
class SolarLoadWindow : public DraftDialog<SolarLoadTable> {
public:
    SolarLoadWindow(const Workspace& workspace, QWidget* parent);

    /// The day shares of the older way of reckoning, %.
    static int olderDayShare(StorageClass storage, SolarSurface surface);
    /// The sun on the chosen surface in the warmest and the coldest fifth of the hours, kWh: direct and
    /// diffuse of the warm fifth, then of the cold.
    std::optional<std::array<double, 4>> seasonSums() const;
    /// The storage that suits the chosen surface of this building.
    StorageClass recommended() const;

    void loadOld();
    void resetToBuiltIn();
    void sameInAllDirections();
    void choose(SolarSurface surface, StorageClass storage) {
        surface_ = static_cast<int>(surface);
        storage_ = static_cast<int>(storage);
    }

private:
    const Workspace& workspace_;
    int surface_ = static_cast<int>(SolarSurface::South);
    int storage_ = static_cast<int>(StorageClass::Normal);
};
