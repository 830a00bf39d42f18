/*
 * Holds an editable copy of the material library in which each entry remembers its library index
 * as origin, however the list is reordered. Layers still carry the old indices, so renumber has to
 * run before applied, which overwrites the origins with the new positions.
 */
#include "project/envelope/layers/material_table.h"

#include <QCollator>
#include <algorithm>
#include <utility>

#include "core/rounding.h"
#include "project/envelope/layers/layer_materials.h"

MaterialTable::MaterialTable(const Material& library) {
    for (MaterialSpec spec : library.materials) {
        spec.Thickness = static_cast<float>(roundToInt(spec.Thickness));
        if (spec.isAirGap()) spec.Types = MaterialKind::AirGap;
        entries << Entry{spec, static_cast<int>(entries.size())};
    }
}

void MaterialTable::restoreBuiltIn() {
    // The fresh table numbers its own entries; the loop replaces those origins with the ones from
    // the old table, or with none where no name matches exactly.
    const QList<Entry> before = std::exchange(entries, MaterialTable(builtInMaterials()).entries);
    for (Entry& entry : entries) {
        const auto same =
            std::ranges::find(before, entry.spec.Name, [](const Entry& old) { return old.spec.Name; });
        entry.origin = same == before.end() ? std::nullopt : same->origin;
    }
}

void MaterialTable::sort() {
    // Swedish order puts å, ä and ö after z, which a plain comparison of characters would not do.
    const QCollator swedish{QLocale(QLocale::Swedish)};
    std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) {
        return swedish.compare(a.spec.Name.toUpper(), b.spec.Name.toUpper()) < 0;
    });
}

QList<MaterialSpec> MaterialTable::materials() const {
    QList<MaterialSpec> specs;
    for (const Entry& entry : entries) specs << entry.spec;
    return specs;
}

void MaterialTable::applied() {
    for (int position = 0; position < entries.size(); ++position) entries[position].origin = position;
}

void MaterialTable::renumber(LayerMaterials& layers) const {
    for (int place : LayerMaterials::layerPlaces) {
        // A layer numbered 7 whose material now stands at position 3 gets number 3. Without a
        // match it gets 0 and is switched off.
        LagerMaterialTyp& layer = layers.LagerMaterial(place);
        // A place that is not in use is renumbered too, so that taking it back into use finds its material.
        if (layer.nr == Material::airGapIndex) continue;
        const auto found = std::ranges::find(entries, std::optional<int>(layer.nr), &Entry::origin);
        if (found == entries.end()) layer.Exist = false;
        layer.nr = static_cast<std::int16_t>(found != entries.end() ? found - entries.begin() : 0);
    }
}
