#pragma once

#include <optional>

#include "climate/solar_curve.h"
#include "printing/canvas/canvas.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The curves of one set of glass for both kinds of radiation and the five directions.
using CurveSet = Array<SolarCurve, RadiationKinds, Directions>;

/// Edits the site's solar radiation curves of the building's kind of glass. OK, or storing them in a file,
/// makes the climate with these curves a climate of the user's own and the project's site. The built-in
/// curves, once restored, stay however the window is closed; what was typed and not kept by OK is dropped.
class RadiationCurveEditor : public DraftDialog<CurveSet> {
public:
    RadiationCurveEditor(Workspace& workspace, QWidget* parent);

    /// The built-in curves of the four facades, which the boxes then show with the kept horizontal ones.
    void restoreDefaults();
    /// Closing without OK keeps the curves as the last restoring left them, and drops what was typed.
    void reject() override;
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
    /// The curves of the climate in use, as the window keeps them.
    CurveSet keptCurves() const;

    Workspace& workspace_;
    GlassReflection reflection_;
    int kind_ = 0;                      ///< 0 diffuse, 1 direct, 2 both
    int direction_ = 0;                 ///< 0 horizontal, 1 south, 2 east, 3 west, 4 north
    bool adopted_ = false;              ///< the save button or a closing has kept the curves already
    std::optional<CurveSet> restored_;  ///< the curves as the last restoring left them
};
