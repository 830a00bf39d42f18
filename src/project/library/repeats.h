#pragma once

#include <QStringList>

/// What a library gives more than once, each line telling one repeat with its place, in one message: a file
/// with thousands of repeated lines is one message to read, not thousands. A single repeat is told as it
/// stands; more are headed by the file and their count, and only the first few are shown. Empty without any.
QString repeatsMessage(const QString& path, const QStringList& repeats);
