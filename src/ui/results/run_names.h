#pragma once

#include "ui/kit/form.h"

class Workspace;
struct StoredRuns;

/// The shown slots by number and name.
Options runOptions(const StoredRuns& runs);

/// A name field for each shown slot.
void addNameFields(Form form, StoredRuns& runs);

void renameRuns(QWidget* parent, Workspace& workspace);
