#pragma once

// The choices of the three result tables, as both print selections show them.

class Bindings;
class QGridLayout;
class Workspace;
struct PrintChoices;

/// The results window shows several stored runs, so a table can print one of them or all.
bool severalRunsShown(Workspace& workspace);

/// Headings of the units and the run, from `column` on.
void addResultTableHeadings(QGridLayout* grid, int row, int column, Workspace& workspace);
/// How the run lists name all runs and a run without a name.
enum class RunListTexts { Language, Fixed };

/// The runs and units last chosen for the result tables, each time a print selection comes up: a run where
/// several are shown and it is still stored, else all runs, which is then remembered.
void recallResultTableChoices(PrintChoices& choices, Workspace& workspace);
/// Keeps the lists' choices for the next time: the print selections do this after every change.
void rememberResultTableChoices(const PrintChoices& choices, Workspace& workspace);

/// The units and the run of result table `table`, 0 to 2, from `column` on. Table 0 has the results window's
/// units.
void addResultTableChoices(QGridLayout* grid, int row, int column, int table, Bindings& bindings,
                           PrintChoices& choices, Workspace& workspace,
                           RunListTexts texts = RunListTexts::Language);
