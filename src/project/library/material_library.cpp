#include "project/library/material_library.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <span>

#include "core/array.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/text_items.h"
#include "core/texts.h"

namespace {

constexpr int firstNameText = 1361;  // Aluminium

struct BuiltIn {
    float conductivity;     ///< W/mK
    float thickness = 100;  ///< mm
};

/// In the order of their names in the text table.
constexpr BuiltIn builtIns[] = {
    {200, 1}, {1.7F},  {3.85F}, {0.6F},   {0.07F}, {0.06F},  {0.06F},     {1},     {0.07F},  {0.22F, 16},
    {1},      {0.07F}, {0.08F}, {0.24F},  {0.3F},  {0.17F},  {0.22F},     {0.33F}, {0.8F},   {0.65F},
    {0.5F},   {0.42F}, {0.28F}, {0.055F}, {0.06F}, {3},      {0.13F, 16}, {0.08F}, {0.14F},  {0.055F},
    {60},     {20},    {0.14F}, {0.13F},  {0.08F}, {0.065F}, {0.6F},      {0.09F}, {0.055F},
};

/// Stores a number if the item holds one that fits.
template <class Stored, class Field>
bool take(const TextItem& item, Field& field) {
    const std::optional<double> number = parseNumber(item.text);
    if (!number || std::abs(*number) > std::numeric_limits<Stored>::max()) return false;
    field = static_cast<Field>(static_cast<Stored>(*number));
    return true;
}

bool takeColour(const TextItem& item, int& colour) {
    if (item.quoted || !take<int>(item, colour)) colour = LongOfColorName(item.text);
    return true;
}

/// Takes the items in order as far as they go and can be read; the other fields keep their values.
void readRecord(const QList<TextItem>& items, MaterialSpec& spec) {
    const auto has = [&](int index) { return index < items.size(); };
    if (has(0)) spec.Name = items[0].text;
    const bool readable =
        has(1) && take<std::int16_t>(items[1], spec.Types) && has(2) && take<float>(items[2], spec.Lambda) &&
        has(3) && take<float>(items[3], spec.Thickness) && has(4) && takeColour(items[4], spec.BaseColor) &&
        has(5) && takeColour(items[5], spec.FrontColor);
    if (readable && has(6)) take<std::int16_t>(items[6], spec.Pattern);
}

QList<TextItem> tabItems(const QString& line) {
    QList<TextItem> items;
    for (const QString& field : line.split('\t').mid(1)) items << TextItem{field};
    return items;
}

}  // namespace

const MaterialSpec& Material::Lists(int index) const {
    if (!contains(index)) throwRangeError(index, airGapIndex, NrOfMaterial() - 1);
    return index == airGapIndex ? airGap : materials[index];
}

MaterialSpec& Material::Lists(int index) {
    materials.detach();
    return const_cast<MaterialSpec&>(std::as_const(*this).Lists(index));
}

Material builtInMaterials() {
    Material library{
        .airGap = {.Name = Strings(675), .Types = MaterialKind::BuiltInAirGap, .Thickness = 10}};  // Air gap
    for (const BuiltIn& material : builtIns) {
        library.materials << MaterialSpec{.Name = Strings(firstNameText + library.NrOfMaterial()),
                                          .Lambda = material.conductivity,
                                          .Thickness = material.thickness};
    }
    return library;
}

QStringList materialLines(const Material& library) {
    // The count's minus sign marks the layout with tabs, so it is there for a count of 0 too.
    QStringList lines{"-" + numberText(library.NrOfMaterial()), Strings(1277)};  // Material library
    for (int index = Material::airGapIndex; index < library.NrOfMaterial(); ++index) {
        const MaterialSpec& spec = library.Lists(index);
        lines << QStringList{numberText(index),
                             QString(spec.Name).replace('\t', ' '),
                             numberText(static_cast<int>(spec.Types)),
                             formatFixed(spec.Lambda, 4),
                             formatFixed(spec.Thickness, 2),
                             numberText(spec.BaseColor),
                             numberText(spec.FrontColor),
                             numberText(spec.Pattern)}
                     .join('\t');
    }
    return lines;
}

Material parseMaterials(const QStringList& lines, Material library, CommaLayout layout) {
    const std::optional<double> count = parseNumber(lines.value(0));
    if (!count || !std::isfinite(*count)) throw FileError(Strings(10032).arg(1));  // Bad value on line 1
    // A longer list is read as far as the library has room.
    library.materials.resize(static_cast<int>(std::min<double>(std::abs(*count), Material::maxMaterials)));

    const bool tabs = lines.first().trimmed().startsWith('-');
    const QStringList records = lines.mid(2);
    const QList<TextItem> items = tabs ? QList<TextItem>() : splitItems(records);
    const int itemsPerRecord = layout == CommaLayout::Of2002 ? 4 : 7;
    for (int place = 0; place <= library.NrOfMaterial(); ++place)
        readRecord(tabs ? tabItems(records.value(place)) : items.mid(place * itemsPerRecord, itemsPerRecord),
                   library.Lists(place - 1));
    return library;
}

int LongOfColorName(const QString& name) {
    static const QMap<QString, int> colours{
        {"PURPLE", 16711935},     {"RED", 255},           {"GREEN", 65280},        {"YELLOW", 65535},
        {"BLUE", 16711680},       {"MAGENTA", 16711935},  {"CYAN", 16776960},      {"WHITE", 16777215},
        {"BROWN", 4210816},       {"ORANGE", 16576},      {"GREY", 12632256},      {"LIGHTBLUE", 16776960},
        {"LIGHTGREEN", 12648384}, {"LIGHTRED", 12632319}, {"LIGHTGREY", 14737632}, {"DARKGREEN", 32768},
        {"DARKGREY", 8421504},    {"DARKBLUE", 8388608},  {"DARKRED", 128},
    };
    return colours.value(name.toUpper());
}
