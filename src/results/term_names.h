#pragma once

#include <QString>
#include <optional>

#include "core/messages.h"
#include "results/result_set.h"

/// A term's name in the chosen language; empty for the terms that are never shown by name. The load and
/// exchange grids are never listed by name, so their elements have none.
QString Namn(Term term);
/// The same, short enough for a column head.
QString sNamn(Term term);

/// The term that files and reports call `key`, such as "HeatRad". Letter case counts.
std::optional<Term> termOfKey(const QString& key);

/// The term of `set` that `key` names: a single term's key, or "Transmission" (flow `first`, element
/// `second`), "User" and "Exch" (load kind `first`, season `second`), "Vent" and "OfriVent" (flow `first`).
/// Single terms pass the indexes over; an index outside its table throws. An unknown key is told, and gives
/// no term.
FysikalClass* Unit(ResultatClass& set, const QString& key, int first, int second, Messages& messages);
/// Stores `term` under `key` in `set`, as Unit finds it. An unknown key is told, and nothing is stored.
void setUnit(ResultatClass& set, const QString& key, int first, int second, const FysikalClass& term,
             Messages& messages);
