#pragma once

#include "engine/prepare/sun_angles.h"
#include "ui/kit/dialog.h"

/// A day of sun at a latitude, followed in tenths of an hour: altitude, beam on a surface and the day's
/// radiation outside the atmosphere.
class DayRadiationWindow : public Dialog {
public:
    explicit DayRadiationWindow(QWidget* parent);

    DayTable table() const;

private:
    int window_ = 0;          ///< DayTable::Window
    double day_ = 172;        ///< day of the year
    double latitude_ = 60;    ///< degrees
    float surfaceAngle_ = 0;  ///< radians, or DayTable::horizontal
    int surfaceChoice_ = 1;
    int presetChoice_ = 4;  // none of the list
};
