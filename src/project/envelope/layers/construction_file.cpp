// Record k holds the name and thickness of layer k, but the settings of position k + 1. So the last record
// has the inner surface, and the outermost layer is known only by its name and thickness.

#include "project/envelope/layers/construction_file.h"

#include <algorithm>
#include <optional>

#include "core/binary_filing.h"
#include "core/coded_text.h"
#include "project/library/material_library.h"

namespace {

constexpr std::int16_t recordCount = 12;
constexpr int shortNameLength = 22;  ///< some files have their names cut here
const QString noLayer = "-";

bool isNamed(const Material& library, int index, const QString& name) {
    if (!library.contains(index)) return false;
    const QString& own = library.Lists(index).Name;
    return own == name || own.left(shortNameLength) == name;
}

std::optional<int> materialNamed(const Material& library, const QString& name) {
    for (int index = Material::airGapIndex; index < library.NrOfMaterial(); ++index)
        if (isNamed(library, index, name)) return index;
    return std::nullopt;
}

/// The name decides, as the library may have been sorted since. A name in another language leaves the number.
std::optional<int> materialOf(const Material& library, const QString& name, std::optional<int> number) {
    if (number && isNamed(library, *number, name)) return number;
    if (const std::optional<int> named = materialNamed(library, name)) return named;
    return number && library.contains(*number) ? number : std::nullopt;
}

template <class Filer>
void surfaceFields(Filer& file, Filed<Filer, LayerMaterials> layers) {
    for (int position : {LayerMaterials::outerSurface, LayerMaterials::innerSurface}) {
        file.template as<std::int16_t>(layers.LagerMaterial(position).Exist);
        file(layers.LagerMaterial(position).Tjocklek);
    }
}

template <class Filer>
void settingFields(Filer& file, Filed<Filer, LagerMaterialTyp> layer) {
    file(layer.nr, layer.Exist, layer.Editerad, layer.Tjocklek);
}

}  // namespace

QByteArray constructionBytes(const LayerMaterials& layers, const Material& library) {
    BinaryWriter file;
    surfaceFields(file, layers);
    file(recordCount);
    for (int place : LayerMaterials::layerPlaces) {
        const LagerMaterialTyp& layer = layers.LagerMaterial(place);
        const bool present = layer.Exist && library.contains(layer.nr);
        WriteCodedText(file, present ? library.Lists(layer.nr).Name : noLayer);
        file(present ? layer.Tjocklek : 0.0F);
        settingFields(file, layers.LagerMaterial(place + 1));
    }
    return file.bytes();
}

LoadedConstruction parseConstruction(const QByteArray& bytes, const Material& library) {
    BinaryReader file(bytes);
    LoadedConstruction loaded;
    surfaceFields(file, loaded.layers);
    std::int16_t count = 0;  // a negative count holds no record; twelve at most are read
    file(count);
    for (int place = 0; place < std::min(count, recordCount); ++place) {
        const QString name = ReadCodedText(file);
        const auto thickness = file.next<float>();
        settingFields(file, loaded.layers.LagerMaterial(place + 1));

        LagerMaterialTyp& layer = loaded.layers.LagerMaterial(place);
        if (place == 0 && name != noLayer && !name.trimmed().isEmpty())
            layer = {.Tjocklek = thickness, .Exist = true};
        if (!layer.Exist) continue;
        if (const auto index =
                materialOf(library, name, place == 0 ? std::nullopt : std::optional<int>(layer.nr))) {
            layer.nr = static_cast<std::int16_t>(*index);
        } else {
            layer = {};
            loaded.missingMaterials << name;
        }
    }
    return loaded;
}
