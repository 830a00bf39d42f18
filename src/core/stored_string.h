#pragma once

// A text in a binary file: one 16-bit code of QH5's own character code per character, ended by a 0.

#include <QString>

#include "core/binary_filing.h"

/// Control characters, line breaks among them, come back as "~".
void WriteCodedString(BinaryWriter& file, const QString& text);
QString ReadCodedString(BinaryReader& file);

/// A text of several lines. The breaks are stored as "</br>" and come back as "\n".
void WriteCodedLines(BinaryWriter& file, const QString& text);
QString ReadCodedLines(BinaryReader& file);
/// How many bytes WriteCodedLines takes for `text`.
qsizetype codedLinesBytes(QStringView text);

/// The same in a field list.
inline void codedLines(BinaryWriter& file, const QString& text) { WriteCodedLines(file, text); }
inline void codedLines(BinaryReader& file, QString& text) { text = ReadCodedLines(file); }
