#pragma once

#include "ui/kit/dialog.h"

class Canvas;

/// Turns heights and a distance into the elevation angles of an obstacle. It changes nothing.
class AngleHelpDialog : public Dialog {
public:
    explicit AngleHelpDialog(QWidget* parent);

private:
    /// Seen from this share of the building's height, degrees.
    float angleFrom(float share) const;
    void drawSituation(const Canvas& canvas) const;

    float buildingHeight_ = 40;  ///< m
    float obstacleHeight_ = 40;  ///< m
    float distance_ = 40;        ///< m
};
