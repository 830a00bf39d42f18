#pragma once

#include <QColor>
#include <array>

#include "project/loads/load_input.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Lighting, persons and machines, shown for one room type and one day type at a time.
class InternalLoadsDialog : public DraftDialog<LoadsDraft> {
public:
    InternalLoadsDialog(const LoadsDraft& loads, Workspace& workspace, QWidget* parent);
    /// The dialog was left for the internal loads in entries, keeping nothing of its edits.
    bool advancedRequested() const { return advanced_; }
    /// The colours of lighting, persons and machines, which OK hands back to the energy diagrams.
    const std::array<QColor, 3>& swatchColours() const { return swatches_; }

private:
    bool confirm() override;
    bool confirmPlausible(const InternalLoads& loads);

    void addRoomTypes(Form form);
    void addRoomArea(Form form);
    void addOptions(Form form);
    void addPersonOptions(Form form);
    /// Gives the line of the day types.
    QWidget* addDayTypes(Form form);
    void addLoad(Form form, LoadKind kind);
    Row addValueRow(Form& form, LiveText label, LoadKind kind, LoadRow row, const NumberOptions& options);
    void addFooter();

    void addRoomType();
    /// One room type becomes two.
    void divideBuilding();
    void removeRoomType();

    InternalLoads& loads() { return draft().loads; }
    RoomType& room() { return loads().roomType(roomType_); }
    LoadKey key(LoadKind kind) const { return {dayType_, kind, roomType_}; }
    bool severalRooms() const { return draft().loads.Ll_Max_rumstyper() > 1; }
    /// Schedules give all the values of the load, and with them factors of 1.
    bool followsSchedulesOnly(LoadKind kind) const;

    Workspace& workspace_;
    const LoadsDraft opened_;
    int roomType_ = 1;
    bool advanced_ = false;
    std::array<QColor, 3> swatches_;
    DayType dayType_ = DayType::Workday;
    /// These come back, the latest first, when a room type is added. An option that converts all room types
    /// would miss them, and so forgets them.
    std::vector<LooseRoomType> removed_;
};
