#pragma once

// The material library while it is being edited.

#include <optional>

#include "project/library/material_library.h"

struct LayerMaterials;

struct MaterialTable {
    static constexpr int mostAfterAdding = 250;

    struct Entry {
        MaterialSpec spec;
        std::optional<int> origin;  ///< its index in the library; nothing for an added material
    };
    QList<Entry> entries;

    /// Thicknesses become whole millimetres.
    explicit MaterialTable(const Material& library);

    /// The built-in list. Its materials stand for those of the same name in the library.
    void restoreBuiltIn();
    /// By name, whatever the letter case. Equal names keep their order.
    void sort();
    QList<MaterialSpec> materials() const;
    /// Once the library holds the table, each material stands for the library's at its own position.
    void applied();
    /// Lets layers that are numbered by the library keep their materials. One whose material is gone is
    /// taken out.
    void renumber(LayerMaterials& layers) const;
};
