#pragma once

class QWidget;
class Workspace;

/// The report of the building-rule check, for the project's rule version.
void showRuleReport(QWidget* parent, Workspace& workspace);

void editRuleSettings(QWidget* parent, Workspace& workspace);

/// The building authority's page on the building rules.
inline constexpr const char* rulesWebPage = "https://www.boverket.se/bbr";

/// Opens the building authority's page on the building rules.
void showRulesWebPage(QWidget* parent);
