#pragma once

// The binary climate files. A ".clm" file is a header and a body; an older ".klm" file is the body alone.

#include <QByteArray>
#include <QString>

#include "climate/climate.h"

class Messages;

/// Size of a body that holds one set of radiation curves and nothing more, bytes.
inline constexpr int plainClimateBodySize = 4720;

/// The climate in a ".clm" or a ".klm" file, without its companions. Each throws a FileError that names the
/// file; wrong markers are reported to `messages`, if given.
ClimateClass readClmFile(const QString& path, Messages* messages = nullptr);
ClimateClass readKlmFile(const QString& path, Messages* messages = nullptr);

/// The contents of a ".clm" file with all three sets of radiation curves. Its id text is `climate.Name`.
QByteArray formatClmFile(const ClimateClass& climate);

/// Writes a ".klm" file, whose one set of radiation curves is that of `reflection`.
void SaveClimateTables(const QString& path, const ClimateClass& climate, GlassReflection reflection);
