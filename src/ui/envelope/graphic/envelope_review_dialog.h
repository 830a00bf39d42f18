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

private:
    void addRevised(Form& form, bool shading);
    void addComputed(Form& form, bool shading);
    QWidget* revisedCell(int row);
    void addViews(Form form);

    std::optional<DrawnBuilding> drawing_;
    BuildingLot lot_;
    int band_ = 1;
    QListWidget* bandList_ = nullptr;
    QList<CanvasView*> views_;
    std::set<int> tickedByHand_;  ///< rows ticked by hand since the values were last shown
};

/// The views of the review, for a band from 1.
void drawSlantedView(const Canvas& canvas, const DrawnBuilding& building);
void drawBandFromAbove(const Canvas& canvas, const DrawnBuilding& building, const BuildingLot& lot, int band);
void drawBandsFromTheSide(const Canvas& canvas, const DrawnBuilding& building, const BuildingLot& lot,
                          int band);
