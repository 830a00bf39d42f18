#pragma once

#include <QString>
#include <QStringList>

#include "climate/climate.h"

class Messages;

/// Folders that hold climate files, in the order in which they are searched: as a rule the one in the
/// settings, then the one beside the program.
using ClimateFolders = QStringList;

/// The climate that `identity` names, with all its companions. Throws an Error with one message, naming
/// the file where one is at fault. Oddities that do not stop the load go to `messages`, if given.
ClimateClass LoadClimate(const ClimateIdentity& identity, const ClimateFolders& folders,
                         Messages* messages = nullptr);
