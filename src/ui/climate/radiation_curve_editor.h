#pragma once

#include "climate/solar_curve.h"
#include "printing/canvas/canvas.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The curves of one set of glass for both kinds of radiation and the five directions.
using CurveSet = Array<SolarCurve, RadiationKinds, Directions>;

/// Edits the site's solar radiation curves of the building's kind of glass. OK, or storing them in a file,
/// makes the climate with these curves a climate of the user's own and the project's site.
class RadiationCurveEditor : public DraftDialog<CurveSet> {
public:
    RadiationCurveEditor(Workspace& workspace, QWidget* parent);

    /// The built-in curves of the four facades; the horizontal ones stay.
    void restoreDefaults();
    void zeroAll();
    /// Adopts the edited curves; with a path, writes the climate's body there first.
    void adopt(const QString& bodyFile = {});
    /// Writes the climate's body with the edited curves to `path`, adopts them and closes.
    void saveTo(const QString& path);
    /// The value that the diagram shows: of the diffuse, the direct or both curves.
    double shownValue(Direction direction, double temperature) const;

    int& kind() { return kind_; }
    int& direction() { return direction_; }

    /// The diagram of the chosen direction and kind, over the whole canvas.
    void draw(const Canvas& canvas) const;

private:
    Workspace& workspace_;
    GlassReflection reflection_;
    int kind_ = 0;          ///< 0 diffuse, 1 direct, 2 both
    int direction_ = 0;     ///< 0 horizontal, 1 south, 2 east, 3 west, 4 north
    bool adopted_ = false;  ///< the save button has kept the curves already
};
