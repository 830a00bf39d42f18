#pragma once

#include "ui/kit/dialog.h"

struct PrimEnergyData;
struct Primärenergi;

/// The heater types that a unit can have, by their numbers.
Options heaterOptions(const PrimEnergyData& catalogue);

struct NewUnit {
    int heaterNr = 0;
    QString name;
    int neighbour = 1;   ///< the place of the unit that it is put next to
    bool after = false;  ///< after that unit, not before it

    int place() const { return neighbour + after; }
};

/// Asks for the type, name and place of a unit to add.
class NewUnitDialog : public DraftDialog<NewUnit> {
public:
    NewUnitDialog(const Primärenergi& system, const PrimEnergyData& catalogue, QWidget* parent);

private:
    bool nameIsTyped_ = false;  ///< until then it follows the type
};
