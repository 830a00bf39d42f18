#pragma once

#include "project/envelope/facade/facade_walls.h"
#include "project/envelope/standard_shades.h"
#include "ui/kit/dialog.h"

class Workspace;

/// What the window of one facade wall edits.
struct SingleFacadeDraft {
    XX_Walls_Class walls;  ///< the list, whose walls the parts can take their values from
    int WallIndex = 1;     ///< the wall edited, 1..4
    XX_Wall_Class wall;    ///< its name and figures
    SolarProtection shading;
    std::optional<ShadeStandard> picked;  ///< the solar protection last chosen, whose values are shown
    /// The facade's values opened by taking the whole wall's own values again, while the facade's list may
    /// still name another wall.
    bool facadeOpened = false;
};

/// Takes for `part` (0 all, 1 facade, 2 windows, 3 doors) the values of wall `source`, or the wall's own with
/// 0; the wall itself counts as its own.
void chooseSameAs(SingleFacadeDraft& draft, int part, int source);

/// One facade wall: its name, and for the facade, windows and doors values of their own or those of
/// another wall, with ready-made solar protection for its direction and its thermal bridges.
class SingleFacadeDialog : public DraftDialog<SingleFacadeDraft> {
public:
    SingleFacadeDialog(SingleFacadeDraft draft, const Workspace& workspace, QWidget* parent);

private:
    ShadePoints siteLimits_;
};

/// A wall described by parts. The window has its controls and no actions yet: it is closed by its close box.
class WallPartsDialog : public Dialog {
public:
    explicit WallPartsDialog(QWidget* parent);

    int wallNumber = 0;  ///< the wall whose parts it shows, from 1

private:
    QString name_, parts_ = QStringLiteral("NrOfFacades"), angle_;
    int chosen_ = -1;
};

/// The four facade walls, each opened in its own window. What is changed there stays in the list while it is
/// open, but for the solar protection picked there, which goes into the envelope's shading; the envelope
/// itself is edited in the building dialog.
class FacadeListDialog : public Dialog {
public:
    FacadeListDialog(Workspace& workspace, QWidget* parent);

    const XX_Walls_Class& walls() const { return walls_; }
    XX_Walls_Class& walls() { return walls_; }
    int selected() const { return selected_; }
    /// Opens the chosen wall.
    void editSelected();

private:
    Workspace& workspace_;
    std::uint64_t opening_;  ///< of the project whose walls these are
    XX_Walls_Class walls_;
    SolarProtection shading_;
    int selected_ = 3;  ///< from 0; −1 for none
    QString count_;     ///< the number of facades as it opened; what is typed is kept by nothing
};
