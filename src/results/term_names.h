#pragma once

#include <QString>
#include <optional>

#include "results/result_set.h"

/// A term's name in the chosen language; empty for the terms that are never shown by name.
QString Namn(Term term);
/// The same, short enough for a column head.
QString sNamn(Term term);

/// The term that files and reports call `key`, such as "HeatRad". Letter case counts.
std::optional<Term> termOfKey(const QString& key);
