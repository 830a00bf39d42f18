// The thermal-bridge block of the project file.

#include "core/binary_filing.h"
#include "core/coded_text.h"
#include "core/texts.h"
#include "project/envelope/bridges/thermal_bridges.h"

namespace {

constexpr int versionWithLeadingVersion = 201010;
constexpr int versionWithTwoLeadingVersions = 201200;
constexpr int smallestGroupSize = 1 + 7 * sizeof(float);

/// The block cannot be read on from here, nor the project after it. `place` counts the block's version
/// copies from the first.
[[noreturn]] void outOfStep(int place) {
    throw FileError(QString("Error in loading umclass! pos %1").arg(place));
}

void leadingVersions(BinaryWriter& file) {
    if (file.version() >= versionWithLeadingVersion) file.as<float>(file.version());
    if (file.version() >= versionWithTwoLeadingVersions) file.as<float>(file.version());
}

void leadingVersions(BinaryReader& file) {
    if (file.version() < versionWithLeadingVersion) return;
    // A first copy of 201010 may be followed by a small count or by a second copy. From 201200 on there are
    // always two, so a second that is not the version is a damage. Older projects come with one copy or two.
    const float first = file.next<float>();
    const qsizetype afterFirst = file.position();
    const float second = file.next<float>();
    const auto version = static_cast<float>(file.version());
    const bool twoCopies =
        first != versionWithLeadingVersion && file.version() >= versionWithTwoLeadingVersions;
    if (twoCopies) {
        if (second != version) outOfStep(1);
    } else if (second <= 1000) {
        file.seek(afterFirst);
    } else if (first != versionWithLeadingVersion && second != version) {
        outOfStep(1);
    }
}

template <class Filer>
void separator(Filer& file, int place) {
    if (file.version() <= versionWithTwoLeadingVersions) return;
    auto version = static_cast<float>(file.version());
    file(version);
    if constexpr (Filer::reading)
        if (version != static_cast<float>(file.version())) outOfStep(place);
}

template <class Filer>
void groupFields(Filer& file, Filed<Filer, UmClass> bridges, BridgeKind kind) {
    auto& groups = bridges.groups(kind);
    if constexpr (Filer::reading) {
        std::int16_t count = 0;
        file.bounded(count, 0, file.remaining() / smallestGroupSize, "number of thermal bridges");
        groups.resize(count);
    } else {
        if (groups.size() > INT16_MAX) throw FileError(Strings(22205));  // Too many thermal bridges
        file.template as<std::int16_t>(groups.size());
    }
    for (auto& group : groups) {
        codedText(file, group.Name);
        file(group.Uvalue);
        if (kind != BridgeKind::Point) file(group.size);
        file(group.NumberPerDirection);
    }
}

// The spare numbers are the counts and sums of a summary that is no longer kept.
template <class Filer>
void fields(Filer& file, Filed<Filer, UmClass> bridges) {
    leadingVersions(file);
    file.template spare<float>();
    separator(file, 2);
    file.template spare<float>(2);
    int place = 3;
    for (BridgeKind kind : {BridgeKind::Area, BridgeKind::Linear, BridgeKind::Point}) {
        separator(file, place++);
        file.template spare<float>();
        groupFields(file, bridges, kind);
    }
    file.template spare<float>(2);

    // A wrong end mark is told and passed over: the version copy after it shows whether the reading is still
    // in step.
    QString endMark = "BreakUm";
    codedText(file, endMark);
    if constexpr (Filer::reading)
        if (endMark != "BreakUm") file.notice("Error in loading umclass!");
    separator(file, 6);
}

/// The simplest spread that holds the numbers, so that the editor shows all that differs.
BridgeSpread spreadOf(const PerSurface<float>& number) {
    using enum EnvelopeSurface;
    if (number(South) != number(North) || number(East) != number(West)) return BridgeSpread::AllDifferent;
    if (number(South) != number(East)) return BridgeSpread::SameOnOppositeWalls;
    if (number(Roof) != number(South) || number(Base) != number(South)) return BridgeSpread::SameOnWalls;
    return BridgeSpread::SameOnAll;
}

}  // namespace

void write(BinaryWriter& file, const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces) {
    UmClass counted = bridges;
    for (auto& groups : counted.groups)
        for (BridgeGroup& group : groups)
            for (EnvelopeSurface surface : envelopeSurfaces)
                group.NumberPerDirection(surface) =
                    group.NumberPerDirectionC(surface, surfaces(surface).opaqueArea());
    fields(file, counted);
}

void read(BinaryReader& file, UmClass& bridges) {
    bridges = {};
    fields(file, bridges);
    for (auto& groups : bridges.groups)
        for (BridgeGroup& group : groups) group.Detalj = spreadOf(group.NumberPerDirection);
    bridges.BridgesIncluded = bridges.TotalNrBridge() == 0;
}
