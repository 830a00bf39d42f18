#pragma once

#include <optional>

#include "climate/climate.h"

class QWidget;
struct ProgramSettings;

/// Loads a climate with the user's help: asks where its file is while it is missing, and for its zone
/// where the settings say so. A folder that helps goes into `settings`. Gives nothing after a failure, which
/// the user has then been told of.
std::optional<ClimateClass> findClimate(QWidget* parent, const ClimateIdentity& identity,
                                        ProgramSettings& settings);
