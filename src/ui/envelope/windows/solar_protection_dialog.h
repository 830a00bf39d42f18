#pragma once

#include <optional>

#include "project/envelope/bridges/thermal_bridges.h"
#include "project/envelope/standard_shades.h"
#include "ui/kit/dialog.h"

class Workspace;
struct Run;

/// Where the standard solutions put a shade's temperatures: where 20 % and 80 % of the run's daytime hours
/// are colder, °C. Without a run, those of a new shade.
ShadePoints siteLimitsOf(const Run* run);

/// How the movable solar protection of the roof and the facades changes with the outdoor temperature.
///
/// The advanced tab's values are meant for the ticked surfaces, and reach them at OK (or in the table of all
/// surfaces, when the user wants them there). A standard solution, a value typed on the standard tab or in
/// the table changes its surface at once.
class SolarProtectionDialog : public DraftDialog<SolarProtection> {
public:
    SolarProtectionDialog(const SolarProtection& protection, EnvelopeSurface first,
                          const Workspace& workspace, QWidget* parent);

    /// The protection of one construction alone: its shares on the advanced tab, its temperature limits
    /// passed through as they are, since the building's surfaces and their standard solutions are not its
    /// own. Empty on Cancel.
    static std::optional<MovableShade> editSingle(const MovableShade& shade, QWidget* parent);
    SolarProtectionDialog(const MovableShade& single, QWidget* parent);

private:
    void addPages();

    using Surfaces = Range<EnvelopeSurface::Roof, EnvelopeSurface::North>;
    struct Parameter;
    using Field = std::function<Bound<double>(const Parameter&)>;

    bool confirm() override;

    void addStandardPage(Form page);
    void addAdvancedPage(Form page);
    void addSurfaceChoice(Form form);
    void addOverviewPage(Form page);
    void addParameters(Form form, const QString& name, const Field& field);
    /// `own`: a typed value makes the surface's standard solution Own.
    Bound<double> surfaceField(const std::function<EnvelopeSurface()>& surface, const Parameter& parameter,
                               bool own);
    void checkShare(const Parameter& parameter, double value) const;

    /// The draft with the advanced values on the ticked surfaces.
    SolarProtection pending() const;
    /// Changes one surface alone; the advanced tab stays as it is.
    void changeSurface(EnvelopeSurface surface, const std::function<void(MovableShade&)>& change);
    /// The advanced tab shows the surface's values, for no surface until one is ticked.
    void showSurface(EnvelopeSurface surface);
    /// Before the table of all surfaces shows them, asks whether the advanced values go to the ticked ones.
    void lookAtAll();

    EnvelopeSurface current_ = EnvelopeSurface::Roof;
    MovableShade advanced_;
    Array<bool, Surfaces> ticked_;
    bool reasonableOnly_ = false;         ///< shares outside 0..1 are refused as they are typed
    std::optional<MovableShade> copied_;  ///< the overview's row that was read last
    QPushButton* lookAtAll_ = nullptr;
    EnvelopeSurface overviewRow_ = EnvelopeSurface::Roof;  ///< drawn on top of the others in the overview
    ShadePoints siteLimits_;       ///< 20 % and 80 % of the daytime hours are colder, °C
    bool single_ = false;          ///< one construction's protection, not the building's surfaces
    bool standardChosen_ = false;  ///< a standard solution has been chosen since the opening
};
