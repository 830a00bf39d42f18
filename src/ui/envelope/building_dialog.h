#pragma once

#include "project/envelope/envelope_draft.h"
#include "ui/kit/dialog.h"

class QLabel;
class Workspace;

/// The building as a whole. The dialogs for its parts open from here and edit the same draft.
class BuildingDialog : public DraftDialog<EnvelopeDraft> {
public:
    BuildingDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent);

    /// The parts whose dialogs were confirmed, in the order they were: "Fönster - Fasad - Tak". The change
    /// is named by them among the backups, in the words the backups have always had.
    const QString& changedParts() const { return changedParts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool confirm() override;
    Building& building() { return draft().building; }
    /// A part's dialog was confirmed: its word opens the list, a shorter one follows another's.
    void noteConfirmed(const QString& first, const QString& later);

    /// The panel of floor area and volume, which covers the dialog while it is open.
    void addAreasPanel();
    void showAreas();
    void addFloorArea(Form form);
    void addVolume(Form form);
    void addParts(Form form);
    void addHeaviness(Form form);
    void addSurroundings(Form form);
    void addLeakage(Form form);
    /// `field`, with floor area, volume and room height following when it is set.
    template <class T>
    Bound<T> resizing(const Bound<T>& field);

    /// The orientation check as the angle box is left: a turn further than 45° either way is told once, and
    /// dropped to 0 if the box is left so again before the dialog comes to the front anew.
    void checkAngle();

    /// The hidden figures of the envelope: the UA of roof, facades, windows and doors and the outer
    /// heaviness, each time worked out as its occasion has it (the dialog coming to the front, the floor area
    /// changed, the facades confirmed).
    void envelopeFiguresOnActivation();
    void envelopeFiguresOnFloorArea();
    void envelopeFiguresOnFacades();
    void envelopeFiguresOverTheWholeRoof(bool withDoors);
    void showEnvelopeFigures();

    Workspace& workspace_;
    QWidget* angleBox_ = nullptr;
    QWidget* areas_ = nullptr;
    bool areasConfirmed_ = false;  ///< the areas panel was closed with its OK once
    QList<QWidget*> beneath_;      ///< what the open areas panel hides
    bool orientationWarned_ = false;
    bool telling_ = false;   ///< the message of a turn too large is open
    bool toldAway_ = false;  ///< that message took the dialog from the front
    double roomHeight_ = 0;  ///< m; the project holds only the volume
    QString changedParts_;
    QLabel* uaText_[2] = {};
    float uaOpaque_ = 1;    ///< W/°C: roof and opaque facades, at times windows and doors too
    float uaOpenings_ = 1;  ///< W/°C: windows, roof windows and doors
    float outerHeaviness_ = 0.05F;
};
