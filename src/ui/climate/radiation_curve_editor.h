#pragma once

#include "climate/solar_curve.h"
#include "printing/canvas/canvas.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The curves of one set of glass for both kinds of radiation and the five directions.
using CurveSet = Array<SolarCurve, RadiationKinds, Directions>;

/// Edits the site's solar radiation curves of the building's kind of glass. OK stores them among the loaded
/// climate's curves, which the project file does not hold: they stand until a climate is next loaded, and the
/// results show them from the next calculation on. Storing them in a file makes the climate with these curves
/// a climate of the user's own and the project's site. The built-in curves go among the loaded climate's as
/// soon as they are restored; what was typed and not stored by OK is dropped.
class RadiationCurveEditor : public DraftDialog<CurveSet> {
public:
    RadiationCurveEditor(Workspace& workspace, QWidget* parent);

    /// Stores the built-in curves of the four facades at once; the boxes then show the curves as stored.
    void restoreDefaults();
    void zeroAll();
    /// Stores the curves of the boxes, as OK does.
    void store();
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
    /// The curves of the climate in use, as the window keeps them.
    CurveSet keptCurves() const;

    Workspace& workspace_;
    GlassReflection reflection_;
    int kind_ = 0;          ///< 0 diffuse, 1 direct, 2 both
    int direction_ = 0;     ///< 0 horizontal, 1 south, 2 east, 3 west, 4 north
    bool adopted_ = false;  ///< the save button has kept the curves already
};
