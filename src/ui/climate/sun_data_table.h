#pragma once

#include "ui/kit/dialog.h"

class Workspace;

/// The sun per compass direction at one outdoor temperature, and what the windows of each facade let in.
/// It edits the building's angle and the ground's reflectance.
struct SunDataChoice {
    double temperature = 50;  ///< °C
    double angle = 0;         ///< the building's, degrees
    double reflectance = 0;   ///< of the ground, 0..1
    bool operator==(const SunDataChoice&) const = default;
};

class SunDataTable : public DraftDialog<SunDataChoice> {
public:
    SunDataTable(const Workspace& workspace, QWidget* parent);

    /// The temperature that the table is for: its class, floored; 0 °C outside ±50 °C.
    double tableTemperature() const;
    /// Direct and diffuse (with the ground's reflection) radiation from a direction, W/m².
    double radiation(Direction direction, Radiation kind) const;
    /// What the windows of a facade let in from a direction, W per m² of floor.
    double gain(Facade facade, Direction direction, Radiation kind) const;

private:
    const Workspace& workspace_;
    QString test_;  ///< typed, and read by nothing
};

/// The place and the moment of a sun's height: five boxes that the dialog only asks for.
class SunHeight : public Dialog {
public:
    explicit SunHeight(QWidget* parent);

private:
    double Lattitud_ = 100;   ///< degrees north
    double Longiitud_ = 100;  ///< degrees east
    double Månad_ = 1;
    double Dag_ = 1;
    double timma_ = 12;
};
