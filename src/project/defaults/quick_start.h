#pragma once

// A project started from a construction of the typical-building library, made to the user's main
// dimensions.

#include <QStringList>

struct Project;

// The library is a folder of building types, each a folder of constructions: project files, each with an
// optional description of the same name ending in ".qhi".

/// The library shows at most this many types, and this many constructions of a type.
inline constexpr int largestLibraryList = 100;

/// The entries of the library's folder, which are its types.
QStringList libraryTypes(const QString& libraryFolder);
/// The names of a type's constructions: their project files' names up to the first ".qh5".
QStringList constructionsOf(const QString& typeFolder);
/// A construction's project file and description, from its path without an ending.
QString constructionFile(const QString& constructionBase);
QString descriptionFile(const QString& constructionBase);
/// Its description, or an empty text without one.
QString constructionDescription(const QString& constructionBase);

// Changes of the library. Each works on the disk at once, and throws an Error that says why it cannot.

/// A name for a type or construction: refused when it is empty or could lead out of its folder.
QString checkedLibraryName(const QString& name);
/// The new type's folder.
QString makeType(const QString& libraryFolder, const QString& name);
QString renameType(const QString& typeFolder, const QString& name);
/// The plain files of a type, which must go before the type can.
QStringList filesOfType(const QString& typeFolder);
void removeFile(const QString& path);
void removeType(const QString& typeFolder);
/// A construction of `project` with `description`, under a name that no file of the type has.
QString makeConstruction(const QString& typeFolder, const QString& name, const Project& project,
                         const QString& description);
QString renameConstruction(const QString& constructionBase, const QString& name);
void removeConstruction(const QString& constructionBase);
void writeDescription(const QString& constructionBase, const QString& description);
/// Writes `project` over the construction's project file.
void storeOverConstruction(const QString& constructionBase, const Project& project);

/// The size of a building of the quick start.
struct MainDimensions {
    float length = 40;  ///< along the south and north facades, m
    float width = 20;   ///< along the east and west facades, m
    float storeys = 3;  ///< above ground; may have decimals
};

/// Gives a loaded construction these dimensions. The room height is that of the construction. Facades,
/// windows and doors of the south and north take the length and those of the east and west the width,
/// windows keeping their share of the facade and doors their share of its length; roof and base follow the
/// floor area. All else of the construction stays.
void RescaleEnvelope(Project& project, const MainDimensions& size);
