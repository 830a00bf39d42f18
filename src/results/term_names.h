#pragma once

#include <QString>
#include <optional>

#include "results/result_set.h"

/// A term's name in the chosen language; empty for the terms that are never shown by name. The load and
/// exchange grids are never listed by name, so their elements have none.
QString Namn(Term term);
/// The same, short enough for a column head.
QString sNamn(Term term);

/// The term that files and reports call `key`, such as "HeatRad". Letter case counts. Nothing reads or sets
/// a term, a grid element or a loss by key in the program, so an unknown key is not reported.
std::optional<Term> termOfKey(const QString& key);
