#pragma once

#include "ui/kit/form.h"

class Workspace;
struct StoredRuns;

/// A slot's run by its name.
QString runCaption(const StoredRuns& runs, int slot);
/// The shown slots by their captions.
Options runOptions(const StoredRuns& runs);

/// A name field for each shown slot. That of a slot which the program names is disabled.
void addNameFields(Form form, StoredRuns& runs, const std::function<bool(int slot)>& isNamedByProgram = {});

/// The names of the shown slots in a list, with one box for the name of the entry chosen, at first `chosen`,
/// in a panel over `within` below its views.
void renameRuns(QWidget* within, Workspace& workspace, int chosen);
