#include "project/defaults/quick_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/arithmetic.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/file/project_file.h"
#include "project/project.h"

namespace {

/// The areas of the quick start are kept to four significant digits, as the library's constructions are.
float R(double value) { return static_cast<float>(RoundSignificant(value, 4)); }

/// `part` of `whole` carried over to `newWhole`; nothing where there was no whole to be a part of.
double scaled(double part, double whole, double newWhole) { return whole > 0 ? newWhole * part / whole : 0; }

}  // namespace

void RescaleEnvelope(Project& project, const MainDimensions& size) {
    using enum Facade;
    Building& building = project.building;
    const float height = building.Bv_Totalyta > 0 ? building.Bv_VOLYM / building.Bv_Totalyta : 0;
    const float storeys = building.Bv_Floor.aboveGround;
    const float floorArea = building.Bv_Floor.areaPerStorey;
    PerFacade<Wall>& walls = building.walls.Bv_Wall;
    PerFacade<Window>& windows = building.windows.Bv_Window;
    PerFacade<float>& doors = building.doors.Bv_PortArea;
    const double storeyHeight = height * storeys;

    // The facades along the length face south and north, those along the width east and west.
    const struct {
        Facade facade, opposite;
        float side;
    } sides[] = {{South, North, size.length}, {East, West, size.width}};
    for (const auto& [facade, opposite, side] : sides) {
        const float oldWall = walls(facade).area;
        const double oldLength = storeyHeight > 0 ? oldWall / storeyHeight : 0;
        const float wall = R(double(height) * size.storeys * side);
        // The new wall times the old window is a single-precision product.
        const float product = wall * windows(facade).area;
        const float window = R(scaled(product, oldWall, 1));
        const float door = R(scaled(doors(facade), oldLength, side));
        for (Facade each : {facade, opposite}) {
            walls(each).area = wall;
            windows(each).area = window;
            doors(each) = door;
        }
    }

    const double footprint = double(size.length) * size.width;
    const auto followsFloor = [&](float area) {
        return floorArea > 0 ? R(area * footprint / floorArea) : R(footprint);
    };
    building.Bv_Roof.area = followsFloor(building.Bv_Roof.area);
    building.Bv_Base.area = followsFloor(building.Bv_Base.area);
    building.Bv_Floor.areaPerStorey = R(footprint);
    building.Bv_Floor.aboveGround = R(size.storeys);
    building.Bv_Totalyta = R(size.storeys * footprint);
    building.Bv_VOLYM = R(size.storeys * double(height) * footprint);
}

QStringList libraryTypes(const QString& libraryFolder) {
    return listEntries(libraryFolder).mid(0, largestLibraryList);
}

QStringList constructionsOf(const QString& typeFolder) {
    QStringList names;
    for (const QString& file : listFiles(typeFolder, "*.qh5").mid(0, largestLibraryList))
        names << file.left(file.toUpper().indexOf(".QH5"));
    return names;
}

QString constructionFile(const QString& constructionBase) { return resolvePath(constructionBase + ".qh5"); }
QString descriptionFile(const QString& constructionBase) { return resolvePath(constructionBase + ".qhi"); }

QString constructionDescription(const QString& constructionBase) {
    const QString path = descriptionFile(constructionBase);
    return fileExists(path) ? readLines(path).join('\n') : QString();
}

QString checkedLibraryName(const QString& name) {
    const QString trimmed = name.trimmed();
    // A name is one entry of its folder, never a way into another.
    if (trimmed.isEmpty() || trimmed == "." || trimmed.contains("..") || trimmed.contains('/') ||
        trimmed.contains('\\') || trimmed.contains(':'))
        throw Error(Strings(31420).arg(name));  // "%1" cannot be the name of a type or construction
    return trimmed;
}

namespace {

[[noreturn]] void nameInUse() { throw Error(Strings(5035) + '!'); }  // The name is already in use

QString entryOf(const QString& folder, const QString& name) {
    return folder + '/' + checkedLibraryName(name);
}

/// A construction's files are its name with an ending "qh" and one letter more. The names are compared as
/// they stand: brackets or a star in a name are letters of it, and no pattern.
bool anyFileNamed(const QString& base) {
    const QString name = namePart(base) + ".qh";
    for (const QString& file : listFiles(folderPart(base)))
        if (file.size() == name.size() + 1 && file.startsWith(name, Qt::CaseInsensitive)) return true;
    return false;
}

void renameOrFail(const QString& from, const QString& to) {
    if (!QDir().rename(from, to)) throw FileError(QDir::toNativeSeparators(from) + ": " + Strings(31421));
}

}  // namespace

QString makeType(const QString& libraryFolder, const QString& name) {
    const QString folder = entryOf(libraryFolder, name);
    if (QFileInfo::exists(resolvePath(folder))) nameInUse();
    makeFolder(folder);
    return resolvePath(folder);
}

QString renameType(const QString& typeFolder, const QString& name) {
    const QString folder = entryOf(folderPart(typeFolder), name);
    if (QFileInfo::exists(resolvePath(folder))) nameInUse();
    renameOrFail(typeFolder, folder);
    return resolvePath(folder);
}

QStringList filesOfType(const QString& typeFolder) { return listFiles(typeFolder, "*"); }

void removeFile(const QString& path) {
    if (!QFile::remove(resolvePath(path)))
        throw FileError(QDir::toNativeSeparators(path) + ": " + Strings(31421));
}

void removeType(const QString& typeFolder) {
    if (!QDir().rmdir(resolvePath(typeFolder)))
        throw FileError(QDir::toNativeSeparators(typeFolder) + ": " + Strings(31421));
}

QString makeConstruction(const QString& typeFolder, const QString& name, const Project& project,
                         const QString& description) {
    const QString base = entryOf(typeFolder, name);
    if (anyFileNamed(base)) nameInUse();
    writeDescription(base, description);
    WriteProjectFile(project, constructionFile(base));
    return base;
}

QString renameConstruction(const QString& constructionBase, const QString& name) {
    const QString base = entryOf(folderPart(constructionBase), name);
    if (anyFileNamed(base)) nameInUse();
    renameOrFail(constructionFile(constructionBase), base + ".qh5");
    if (fileExists(descriptionFile(constructionBase)))
        renameOrFail(descriptionFile(constructionBase), base + ".qhi");
    return base;
}

void removeConstruction(const QString& constructionBase) {
    removeFile(constructionFile(constructionBase));
    if (fileExists(descriptionFile(constructionBase))) removeFile(descriptionFile(constructionBase));
}

void writeDescription(const QString& constructionBase, const QString& description) {
    writeLines(descriptionFile(constructionBase), description.split('\n'));
}

void storeOverConstruction(const QString& constructionBase, const Project& project) {
    WriteProjectFile(project, constructionFile(constructionBase));
}
