#pragma once

// QH5's text files: Windows-1252, written with CR LF, read with CR LF, LF or CR.

#include <QByteArray>
#include <QStringList>

QStringList linesFromAnsi(QByteArrayView bytes);

/// A line break inside a line becomes a blank: it would put every later line out of step.
QByteArray linesToAnsi(const QStringList& lines);

/// Both throw a FileError that names the file. Reading refuses a file larger than `mostTextFileBytes`.
QStringList readLines(const QString& path);
void writeLines(const QString& path, const QStringList& lines);
