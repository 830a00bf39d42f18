#pragma once

#include <QString>
#include <compare>

#include "core/program_version.h"

struct Version {
    int year = 0;      ///< the program year, which also names the folder on the update server
    int edition = 0;   ///< within the year
    int revision = 0;  ///< within the edition

    QString text() const { return QString("%1.%2.%3").arg(year).arg(edition).arg(revision); }
    /// Field by field, so that every edition and revision orders right: one number made of the three would
    /// mix them beyond edition 32 or revision 999.
    auto operator<=>(const Version&) const = default;
};

/// "Version 2016:21:0". Edition 0 is a test issue ("Version 2016Beta:3"), 999 an internal one.
QString versionCaption(const Version& version);
/// When the version was made, and what sort of issue it is. A released version tells `updateText` instead,
/// what the update check found, when there is one.
QString releaseCaption(const Version& version, const QString& date, const QString& updateText = {});

inline constexpr Version runningVersion{programVersionCode / 100, programVersionCode % 100, 0};
inline constexpr auto releaseDate = "2026-12-26";
