#pragma once

#include "ui/kit/dialog.h"

class Canvas;

/// What was last typed into the help with elevation angles, kept while its horizon dialog stays open.
struct AngleHelpValues {
    float buildingHeight = 40;  ///< m
    float obstacleHeight = 40;  ///< m
    float distance = 40;        ///< m
    /// The angles have been worked out once: until then each caption reads "Vinkel".
    bool shown = false;
};

/// Turns heights and a distance into the elevation angles of an obstacle. It changes nothing of the project.
/// (The angle from a height difference and a distance, elevationCaption, is not shown here.)
class AngleHelpDialog : public Dialog {
public:
    /// `update` works the angles out at once; otherwise the captions stay as they were until a box changes or
    /// the dialog is clicked.
    AngleHelpDialog(QWidget* parent, AngleHelpValues& values, bool update);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// The caption of an angle: "Vinkel är 26,6 grader", or "Vinkel" before the first update.
    QString angleText(float share) const;
    /// A height or the distance, whose every change works the angles out.
    Bound<double> updating(float& length);

    /// Seen from this share of the building's height, degrees.
    float angleFrom(float share) const;
    void drawSituation(const Canvas& canvas) const;

    AngleHelpValues& values_;
};
