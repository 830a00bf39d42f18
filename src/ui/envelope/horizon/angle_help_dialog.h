#pragma once

#include "ui/kit/dialog.h"

class Canvas;

/// What was last typed into the help with elevation angles, kept while its horizon dialog stays open.
struct AngleHelpValues {
    float buildingHeight = 40;  ///< m
    float obstacleHeight = 40;  ///< m
    float distance = 40;        ///< m
};

/// Turns heights and a distance into the elevation angles of an obstacle. It changes nothing of the project.
class AngleHelpDialog : public Dialog {
public:
    AngleHelpDialog(QWidget* parent, AngleHelpValues& values);

private:
    /// Seen from this share of the building's height, degrees.
    float angleFrom(float share) const;
    void drawSituation(const Canvas& canvas) const;

    AngleHelpValues& values_;
};
