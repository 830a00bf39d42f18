#pragma once

// A unit of the project's heating system to and from a part file of its own. The list's order is the order
// of service, so where a unit is put in decides its priority.

#include <optional>

#include "project/supply/heating_system.h"
#include "ui/kit/dialog.h"

class Workspace;

struct PartInsertion {
    Primärenergi system;                    ///< as it stands
    std::optional<PrimärEnergiUnits> part;  ///< the unit of the file that was read last
    QString fileName;                       ///< of that file, without its folder
    int place = 1;                          ///< where it goes, 1 to the count + 1
};

/// Reads a unit from a part file and puts it in at a chosen place. Insert is offered once a file has been
/// read whole; a file that cannot be read changes nothing.
class LoadHeatSystemParForm : public DraftDialog<PartInsertion> {
public:
    LoadHeatSystemParForm(const Primärenergi& system, Workspace& workspace, QWidget* parent);

    /// The list as it will be, the new unit at its place.
    QStringList listed() const;
    void readPart(const QString& path);

protected:
    bool confirm() override;

private:
    Workspace& workspace_;
};

/// Stores one of the project's units in a part file.
class SaveHeatSystemParForm : public DraftDialog<int> {
public:
    SaveHeatSystemParForm(const Primärenergi& system, Workspace& workspace, QWidget* parent);

private:
    Workspace& workspace_;
};

/// The menu's entries, windows beside the others: inserting marks the project changed and calculates it
/// again.
void addHeatingSystemPart(QWidget* parent, Workspace& workspace);
void chooseHeatingSystemPartToSave(QWidget* parent, Workspace& workspace);
