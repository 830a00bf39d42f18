#pragma once

#include "project/hvac/heat_recovery_settings.h"
#include "ui/kit/dialog.h"

/// The conditions at which the ducts' losses are tried. Temperatures in °C.
struct DuctTest {
    float flow = 1;  ///< l/s·m²
    float outdoor = -20;
    float supplyDuct = 18;
    float ground = 6;
    float exhaustDuct = 24;
};

class Workspace;

/// The test conditions of the program: kept from one opening of the dialog to the next, the defaults again
/// with each new project.
DuctTest& ductTestOf(const Workspace& workspace);

/// How far one loss cools the air in its duct, K; 0 for a loss that is switched off.
float ductTempDrop(const HeatRecoverySettings& recovery, DuctLoss loss, const DuctTest& test,
                   float floorArea);

/// The advanced settings of the heat recovery, and the transmission through the duct walls.
class HeatExchangerDialog : public DraftDialog<HeatRecoverySettings> {
public:
    HeatExchangerDialog(HeatRecoverySettings recovery, DuctTest test, float floorArea, QWidget* parent);

    const DuctTest& test() const { return test_; }

private:
    void addEfficiency(Form form);
    /// The duct's three losses, from `first` on, with their captions, and their sum.
    void addDuct(Form form, const QStringList& captions, const QString& sum, DuctLoss first,
                 float& fixedTemp);
    void addTest(Form form);
    /// Switched off, the curve shows 0 and 20 °C at the one efficiency, until the curve is taken.
    void showOneEfficiency();

    DuctTest test_;
    const float floorArea_;
};
