/*
 * Edits a draft of the building's windows; at OK the values are checked, and windows that differ
 * from those handed in stop counting as standard.
 */
#pragma once

#include "project/envelope/building.h"
#include "ui/kit/dialog.h"

class FacadeGroup;
class Workspace;

/// The windows of the four facades, and the way to their solar protection.
class WindowDialog : public DraftDialog<Building> {
public:
    WindowDialog(const Building& building, Workspace& workspace, QWidget* parent);

private:
    bool confirm() override;
    Windows& windows() { return draft().windows; }
    std::function<float&(Facade)> valueOf(float Window::*quantity);

    FacadeGroup groupFor(Form form, FacadeInputMode& mode, const QString& name);
    void addValues(Form form);
    void addShading(Form form);
    void addReflection(Form form);
    bool valuesAreAcceptable();

    Workspace& workspace_;
    // Const, so that confirm can hold the edited draft against the values the dialog was given.
    const Windows before_;
};
