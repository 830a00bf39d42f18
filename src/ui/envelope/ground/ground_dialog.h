#pragma once

#include "project/envelope/envelope_draft.h"
#include "ui/envelope/ground/zone_dialogs.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Whether the user's settings folder holds the marker file that unlocks input which is still being tried
/// out.
bool isExploring();

/// The slab on ground, with walls of a basement that the building has or has not; or the ground construction,
/// in which each part of the basement walls is ticked on its own.
enum class GroundLayout { Slab, Construction };

/// The slab, the basement walls, and the switches for a basement zone and floor heating.
class GroundDialog : public DraftDialog<EnvelopeDraft> {
public:
    /// Without a layout, the marker file chooses the ground construction.
    GroundDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent,
                 bool exploring = isExploring(), std::optional<GroundLayout> layout = {});

private:
    bool confirm() override;
    BaseOfBuilding_Class& ground() { return draft().groundConstructions.Base; }

    void addSlab(Form form);
    void addBasement(Form form);
    /// Says so when the basement is a zone of its own but has nothing to calculate it by.
    void warnOfAnEmptyZone(const Basement_Class& basement);
    /// A part of the basement walls behind a tick of its own. Unticked, it holds no area or U-value, but
    /// ticking it again brings back what it had.
    void addWallPart(Form form, Area_Class& walls, int caption, const QString& name,
                     std::pair<int, int> helps);
    void addZoneSwitch(Form form);
    void addFloorHeat(Form form);
    /// Through the slab at the working days' indoor temperature, W.
    float slabLoss();
    ClassSpans classSpans() const;

    struct WallPart {
        bool ticked = false;
        Area_Class kept;  ///< what it held before it was unticked
    };

    Workspace& workspace_;
    std::array<WallPart, 2> wallParts_;  ///< above and below ground
    bool specialist_ = false;            ///< "Specialist" ticked: the active depth is shown
    double activeDepth_ = 0;             ///< as typed; only its change is read
    const bool exploring_;
    const GroundLayout layout_;
};
