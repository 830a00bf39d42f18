#pragma once

// Formatted notes are kept as rich text (RTF), so that any word processor can open them. These read and write
// what the notes editor can show: paragraphs with their alignment, indents and bullets, fonts, sizes,
// colours, bold, italic, underlined and struck-out text, raised and lowered text, and pictures.

#include <QByteArray>
#include <QString>
#include <optional>

class QTextDocument;

/// Replaces the content of `document` by the rich text `rtf`. What it cannot show is left out. Bytes that are
/// not rich text are taken as 8-bit text.
void readRichText(const QByteArray& rtf, QTextDocument& document);

/// The content of `document` as rich text.
QByteArray writeRichText(const QTextDocument& document);
/// The same, or nothing where it would take more than `mostBytes`; the writing then stops there.
std::optional<QByteArray> writeRichText(const QTextDocument& document, qsizetype mostBytes);

/// Twips (a twentieth of a point) and the editor's pixels, of which there are 96 to the inch.
inline double pixelsOfTwips(double twips) { return twips / 15; }
inline int twipsOfPixels(double pixels) { return qRound(pixels * 15); }

/// How far a list indents its paragraphs, twips.
constexpr int bulletIndent = 360;
