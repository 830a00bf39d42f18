#pragma once

// The text of tagged file sections (graphic model, templates, constructions): one Windows-1252 byte per
// character, ended by a 0. Not to be confused with the 16-bit strings of stored_string.h.

#include <QString>

#include "core/binary_filing.h"

void WriteCodedText(BinaryWriter& file, const QString& text);

/// The end of the file ends a text too.
QString ReadCodedText(BinaryReader& file);

/// The same in a field list.
inline void codedText(BinaryWriter& file, const QString& text) { WriteCodedText(file, text); }
inline void codedText(BinaryReader& file, QString& text) { text = ReadCodedText(file); }
