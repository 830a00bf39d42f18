#pragma once

#include "climate/climate.h"
#include "climate/climate_folders.h"

class Messages;

/// A climate whose file is in none of the folders. Another folder may mend it.
class MissingClimate : public FileError {
public:
    using FileError::FileError;
};

/// The climate that `identity` names, with all its companions. Its own `identity` differs where a Sveby site
/// was found again by its name. Throws an Error with one message, naming the file where one is at fault.
/// Oddities that do not stop the load go to `messages`, if given.
ClimateClass LoadClimate(const ClimateIdentity& identity, const ClimateFolders& folders,
                         Messages* messages = nullptr);
