#pragma once

#include <optional>
#include <set>

#include "project/envelope/graphic/envelope_review.h"
#include "project/envelope/graphic/graphic_model.h"
#include "project/envelope/graphic/plan/outline.h"
#include "ui/kit/dialog.h"

class Canvas;
class CanvasView;
class QListWidget;

/// What the drawing gives, beside the values that the user puts in its place: a ticked row takes the user's
/// value. OK gives the reviewed record; Cancel and the close box leave it as it was. With the measured
/// drawing it shows the building at a slant and, for the storey band picked in its list, the band from above
/// on the lot and from the side among the others.
class EnvelopeReviewDialog : public DraftDialog<EnvelopeReview> {
public:
    EnvelopeReviewDialog(const GraphResultClass& calc, const GraphResultClass& rev, QWidget* parent,
                         std::optional<DrawnBuilding> drawing = {}, const BuildingLot& lot = {});
    /// The reviewed record, on OK.
    std::optional<GraphResultClass> review();

    /// The band that the views show, from 1; the lowest when the dialog opens.
    int band() const { return band_; }
    void showBand(int band);
    /// Shows again what the two records hold, and the bodies' corners of `plan` in place of the slanted
    /// view. Nothing calls it: the review shows the drawing at a slant.
    void DrawBuilding(const Plan& plan);

private:
    void addRevised(Form& form, bool shading);
    void addComputed(Form& form, bool shading);
    QWidget* revisedCell(int row);
    void addViews(Form form);
    /// Shows what the two records hold, as at the opening.
    void restore();
    /// Bands 1 and 2 in grey and `band` in black, from above. Nothing calls it: the top view draws band 1
    /// and the band picked.
    void DrawLowerPlanSlices(const Canvas& canvas, int band) const;

    std::optional<DrawnBuilding> drawing_;
    BuildingLot lot_;
    int band_ = 1;
    QListWidget* bandList_ = nullptr;
    QList<CanvasView*> views_;
    CanvasView* slanted_ = nullptr;
    std::set<int> tickedByHand_;  ///< rows ticked by hand since the values were last shown
};

/// The views of the review, for a band from 1.
void drawSlantedView(const Canvas& canvas, const DrawnBuilding& building);
void drawBandFromAbove(const Canvas& canvas, const DrawnBuilding& building, const BuildingLot& lot, int band);
void drawBandsFromTheSide(const Canvas& canvas, const DrawnBuilding& building, const BuildingLot& lot,
                          int band);
/// Each body's four corners at the ground and at its top as rings of 1 m, joined round at both levels; a
/// plan point (x, y) lies at (x + y/5, y/2), on a scale of −2 to 40 m each way.
void drawBodyCorners(const Canvas& canvas, const Plan& plan);
