#pragma once

#include "project/envelope/graphic/envelope_review.h"
#include "ui/kit/dialog.h"

/// What the drawing gives, beside the values that the user puts in its place: a ticked row takes the user's
/// value. OK gives the reviewed record; Cancel and the close box leave it as it was.
class EnvelopeReviewDialog : public DraftDialog<EnvelopeReview> {
public:
    EnvelopeReviewDialog(const GraphResultClass& calc, const GraphResultClass& rev, QWidget* parent);
    /// The reviewed record, on OK.
    std::optional<GraphResultClass> review();

private:
    void addRevised(Form& form, bool shading);
    void addComputed(Form& form, bool shading);
    QWidget* revisedCell(int row);
};
