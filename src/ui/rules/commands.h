#pragma once

#include "ui/kit/web_pages.h"

class QWidget;
class Workspace;

/// The report of the building-rule check, for the project's rule version.
void showRuleReport(QWidget* parent, Workspace& workspace);

/// The rule settings, answered before going on; their OK calculates anew.
void editRuleSettings(QWidget* parent, Workspace& workspace);
/// The same beside the other windows: one window of them, which calculates anew at its OK.
void showRuleSettings(QWidget* parent, Workspace& workspace);

/// Opens the building authority's page on the building rules.
void showRulesWebPage(QWidget* parent);
