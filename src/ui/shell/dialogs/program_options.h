#pragma once

#include "core/settings/program_settings.h"
#include "project/project.h"
#include "ui/kit/developer_word.h"
#include "ui/shell/update/update_server.h"

class Workspace;

/// What the options dialog edits: the settings, and a few inputs of the open project.
struct ProgramOptions {
    ProgramSettings settings;
    QString language;  ///< to change to
    WebAddresses addresses;
    bool Pl_ViewTextCodes = false;  ///< texts show as their numbers
    float workdays = 5;             ///< in a week
    FreeHeat freeHeat;
    bool guideLines = false;  ///< the diagrams have a line for each internal load
};

ProgramOptions optionsOf(Workspace& workspace);
Project withOptions(Project project, const ProgramOptions& options);

/// The options `now`, with what was changed from `opened` to `edited` in a dialog that stood open meanwhile:
/// what others changed while it was open stays, unless the dialog changed the same.
ProgramOptions optionsEditedSince(ProgramOptions now, const ProgramOptions& opened,
                                  const ProgramOptions& edited);
