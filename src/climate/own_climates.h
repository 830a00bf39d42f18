#pragma once

// The user's own climates: numbered climate files in the user's climate folder, each with a small text file
// beside it that tells how it was made. The shipped climates are never written.

#include <optional>

#include "climate/climate.h"
#include "climate/own_climate.h"

/// How an own climate was made.
struct OwnClimateRecord {
    /// 10 + the mode of the monthly grid for one made from monthly values; 1 for a moved mean temperature.
    std::int16_t Kl_OwnClimateMode = 0;
    float shift = 0;            ///< the move of the mean temperature, K
    ClimateIdentity base;       ///< the climate that it was made from
    MonthInputs Kv_MonthTable;  ///< the monthly grid it was made from

    bool operator==(const OwnClimateRecord&) const = default;
};

/// The first number from which own climates are numbered.
inline constexpr int firstOwnClimateNr = 990001;

/// Where own climates are written.
QString ownClimateFolder();

/// Writes `climate` as a new numbered climate file of the user's climate folder, with `record` beside it, and
/// gives its identity. The number is the first that no climate folder uses. Throws a FileError.
ClimateIdentity saveOwnClimate(const ClimateClass& climate, const OwnClimateRecord& record,
                               const QStringList& folders);

/// Makes the site's radiation correction part of the solar curves: an own climate has no hourly year to take
/// it from, so that the sun stays the same.
void foldRadiationCorrection(ClimateClass& climate);

/// The record beside a climate file, where it is an own climate.
std::optional<OwnClimateRecord> ownClimateRecord(const ClimateClass& climate);

/// The companion text of a record, and back. Reading gives none for a text that is not one.
QByteArray formatOwnClimateRecord(const OwnClimateRecord& record);
std::optional<OwnClimateRecord> parseOwnClimateRecord(const QByteArray& text);

/// Ending of the record beside an own climate's file.
inline constexpr char ownClimateEnding[] = ".own";
