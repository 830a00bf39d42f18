#include "project/supply/units/unit_files.h"

#include "core/binary_filing.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "project/library/standard_units.h"
#include "project/project.h"

namespace {

constexpr int oldestVersion = 199000;
constexpr int lastWithoutTrailingVersion = 201200;

bool isVersion(int code) { return code >= oldestVersion && code <= currentFileVersion; }

[[noreturn]] void refuse() { throw FileError(Strings(20030)); }  // Not such a file, or from a later version

void readVersion(BinaryReader& file) {
    file.setVersion(file.next<std::int32_t>());
    if (!isVersion(file.version())) refuse();
}

/// The trailing version code shows that the reading has kept in step.
Primärenergi readCheckedSystem(BinaryReader& file) {
    Primärenergi system = readSeparateHeatingSystem(file);
    if (file.version() <= lastWithoutTrailingVersion) return system;
    file.seek(file.position() - static_cast<qsizetype>(sizeof(std::int32_t)));
    if (file.next<std::int32_t>() != file.version()) refuse();
    return system;
}

/// The oldest heating-system files name no version. Their layout is the one that takes up the whole file.
Primärenergi readUnversionedSystem(const QByteArray& bytes) {
    for (int version : {200800, 200700}) {
        try {
            BinaryReader file(bytes, version);
            Primärenergi system = readSeparateHeatingSystem(file);
            if (file.atEnd()) return system;
        } catch (const FileError&) {
            // Not this layout.
        }
    }
    refuse();
}

Primärenergi readSystem(const QByteArray& bytes, SystemFile kind) {
    BinaryReader file(bytes);
    if (kind == SystemFile::Combination) {
        readVersion(file);
    } else {
        const int version = BinaryReader(bytes).next<std::int32_t>();
        if (!isVersion(version)) return readUnversionedSystem(bytes);
        file.setVersion(version);
    }
    return readCheckedSystem(file);
}

template <class Block>
void save(const QString& path, bool withVersion, const Block& block) {
    BinaryWriter file(currentFileVersion);
    if (withVersion) file(std::int32_t{currentFileVersion});
    write(file, block);
    writeFile(path, file.bytes());
}

}  // namespace

QString suffixOf(SystemFile kind) { return kind == SystemFile::HeatingSystem ? "qhh" : "hsu"; }
QString suffixOf(UnitFile kind) {
    switch (kind) {
        case UnitFile::Part: return "qhp";
        case UnitFile::Unit: return "huu";
        case UnitFile::HeatPlant: return "qh5heatp";
    }
    return {};
}

void saveSystemFile(const QString& path, SystemFile kind, const Primärenergi& system) {
    save(path, kind == SystemFile::Combination, system);
}

Primärenergi loadSystemFile(const QString& path, SystemFile kind, const PrimEnergyData& catalogue) {
    Primärenergi system = readSystem(readFile(path), kind);
    restoreFromCatalogue(system, catalogue);
    return system;
}

void saveUnitFile(const QString& path, UnitFile kind, const PrimärEnergiUnits& unit) {
    if (kind != UnitFile::HeatPlant) return save(path, kind == UnitFile::Unit, unit);
    BinaryWriter file(currentFileVersion);
    writeHeatPlantRecord(file, unit);
    writeFile(path, file.bytes());
}

PrimärEnergiUnits loadUnitFile(const QString& path, UnitFile kind, const PrimEnergyData& catalogue) {
    const QByteArray bytes = readFile(path);
    BinaryReader file(bytes, currentFileVersion);
    // A heat-plant record begins with the unit's name; one written by earlier versions of this program, with
    // a version code, is read as a unit file.
    const bool record = kind == UnitFile::HeatPlant && !isVersion(BinaryReader(bytes).next<std::int32_t>());
    if (!record && kind != UnitFile::Part) readVersion(file);
    PrimärEnergiUnits unit = record ? readHeatPlantRecord(file) : readSeparateUnit(file);
    restoreFromCatalogue(unit, catalogue);
    return unit;
}
