#pragma once

#include <QDialog>
#include <QStackedWidget>

#include "project/hvac/climate_control_draft.h"
#include "project/project.h"
#include "support/gui/test_workspace.h"

/// Gives both day types a system of that type with its standard settings, and then changes them.
inline void useSystem(TestWorkspace& workspace, SystemType type,
                      const std::function<void(ClimateControlDraft&)>& edit = {}) {
    workspace.change([&](Project& project) {
        ClimateControlDraft draft = draftOf(project);
        selectSystemType(draft.control(DayType::Workday), type);
        splitDayTypes(draft, true);
        if (edit) edit(draft);
        commitDraft(draft, project);
    });
}

/// Whether the control is there and not hidden, on whichever page of the dialog it is.
inline bool isShown(const QDialog& dialog, const QString& name) {
    const auto* widget = dialog.findChild<QWidget*>(name);
    if (!widget) return false;
    for (; widget != &dialog; widget = widget->parentWidget())
        if (widget->isHidden() && !qobject_cast<QStackedWidget*>(widget->parentWidget())) return false;
    return true;
}
