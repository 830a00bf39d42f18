#pragma once

#include <QString>

/// Sends the toolkit's own remarks (missing runtime folders, desktop launchers and the like) to a log file
/// in the temporary folder instead of the terminal, where a user who started QH5 from a shell would read them
/// as faults of the program. Fatal messages still reach the terminal too. Call before the application object
/// is made, so that nothing said while it starts is lost.
void sendMessagesToLog();

/// The file that sendMessagesToLog writes, emptied at each start.
QString messageLogPath();
