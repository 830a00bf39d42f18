#pragma once

// The shorter layout of the project files of 1996 and 1997 (version codes 199601 up to 199800). The program
// reads it and never writes it.

#include <QStringList>

class BinaryReader;
struct Project;

inline constexpr int firstLayoutVersion = 199601;
inline constexpr int secondLayoutVersion = 199801;

/// Reads on from behind the leading version code into `project`, which holds the new-project defaults for all
/// that such a file lacks. The working day takes the day-type values. A heated area, U-values or areas of 0
/// are mended and told in `notices`. Throws a FileError when the file breaks off or is damaged, and when its
/// closing version code differs from the leading one.
void ReadProject1996(BinaryReader& file, Project& project, int version, QStringList& notices);
