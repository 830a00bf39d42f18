#pragma once

/// The program's year and, in the last two digits, its edition. Project files and settings are marked with
/// it.
inline constexpr int programVersionCode = 201621;
