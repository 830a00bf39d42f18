#pragma once

#include <functional>
#include <optional>

#include "project/envelope/building.h"
#include "project/envelope/graphic/graphic_model.h"
#include "project/envelope/graphic/plan/outline.h"
#include "ui/envelope/graphic/body_dialog.h"
#include "ui/kit/dialog.h"

class PlanPicture;
class PlotOverview;
class QCheckBox;
class QComboBox;
class QFrame;
class QScrollBar;
class Workspace;

/// The building drawn as bodies on the lot. It edits its own copy of the graphic model: the mouse moves a
/// body, the list and the buttons reach every command from the keyboard too. It has no OK: Calculate hands
/// the model back with its figures for the envelope, and Avbryt, Escape and the close box hand back the
/// drawing as it stands, its figures left out of the envelope.
class BuildingEditor : public DraftDialog<QH5ArchFile> {
public:
    /// `building` gives the heat storage and leakage that the settings show beside the drawing's own. With a
    /// workspace the editor also prints the model, reads and writes model files and calculates the
    /// constructions' U-values.
    BuildingEditor(const QH5ArchFile& model, QWidget* parent, const Building& building = {},
                   Workspace* workspace = nullptr);
    /// The building's heat storage and leakage as the settings left them.
    const Building& building() const { return building_; }
    const Building& openedWith() const { return openedWith_; }

    int chosen() const { return chosen_; }
    /// The drawing as the mouse sees it.
    PlanPicture& picture() { return *picture_; }
    void choose(int body);
    void addBody();
    void copyBody(int body);
    void removeBody(int body);
    /// The window of a body, beside the drawing.
    void editBody(int body);
    /// Fills the list of the bodies and shows it, for a choice that shows the chosen body's menu.
    void showBodyList();
    /// Takes a body as the mouse left it, and lets it go.
    void reshapeBody(int body, const CubeClass& changed);
    /// The constructions that the surface descriptions are made of.
    void editConstructions();
    /// The lot and its grid.
    void editLot();
    /// Turns the building by the step anticlockwise (`left`) or clockwise.
    void turn(bool left);
    /// Measures the building as drawn and draws the outline of its lowest band.
    void calculate();
    const std::optional<DrawnBuilding>& figures() const { return figures_; }
    /// Reviews what the drawing gives for the envelope; on OK the reviewed record becomes the model's and the
    /// editor closes, to transfer it. Cancel leaves the editor open. Gives whether it was accepted.
    bool transfer();
    /// The review was accepted: the model's reviewed record is to go into the envelope.
    bool transferred() const { return transferred_; }
    /// Prints the description of the model as it stands.
    void printModel();
    /// Puts the model of a file in place of the drawing. A file that cannot be read changes nothing.
    void loadModel();
    /// Shows the review; the developer's tests put a review of their own in its place.
    std::function<std::optional<GraphResultClass>(const GraphResultClass& calc, const GraphResultClass& rev)>
        reviewer;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changedDrawing();
    /// Lays the lot out in the drawing as the fill box and the scroll bar say.
    void showView();
    /// The menu of a body, at a point of the screen where the drawing lets it lie, or one menu height below
    /// it when it is a choice in the list of the bodies.
    void showMenu(int body, QPoint global, bool belowList = false);
    void bodyChosenInList(int row);
    /// The panel over the drawing that shows how far the drawing's figures have been worked out for the
    /// envelope, its bar `share` full.
    void showTransferProgress(double share);

    PlanPicture* picture_;
    QFrame* transferPanel_;  ///< hidden but while the figures are worked out
    QWidget* transferBar_;
    QCheckBox* side_;
    QScrollBar* scroll_;
    PlotOverview* overview_;
    QComboBox* bodyList_;
    bool bodyListShown_ = false;  ///< the list of the bodies waits for a choice
    bool fill_ = false;           ///< the drawing filled with the lot, rather than the whole lot fitted in it
    bool scrollShown_ = false;    ///< the scroll bar and the overview, since the drawing was first filled
    int chosen_ = 0;
    double turnStep_ = 5;  ///< degrees
    std::optional<DrawnBuilding> figures_;
    bool transferred_ = false;
    Building building_;
    Building openedWith_;
    Workspace* workspace_;
};

/// The graphic model of the project in the editor beside the other windows; OK takes it into the project and
/// recalculates.
void editGraphicModel(QWidget* parent, Workspace& workspace);
