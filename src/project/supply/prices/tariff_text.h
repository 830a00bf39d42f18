#pragma once

// A tariff and its bill as text.

#include <QStringList>

#include "project/supply/prices/tariff.h"

/// The lines of a tariff file, and the file itself. Writing throws a FileError.
QStringList tariffLines(const Taxesystem_Class& tariff);
void SaveTextFile(const QString& path, const Taxesystem_Class& tariff);

/// `base` with what the lines say. Unknown lines are passed over. One with too few values, or with values
/// that are not numbers, throws a FileError.
Taxesystem_Class tariffFromLines(const QStringList& lines, Taxesystem_Class base = {});
Taxesystem_Class LoadTextFile(const QString& path, Taxesystem_Class base = {});

/// The bill as a table for the clipboard, with tabs between its cells.
QString CopyData(const Taxesystem_Class& tariff, const TariffCost& cost);
