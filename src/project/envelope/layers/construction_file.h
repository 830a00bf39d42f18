#pragma once

// A file (.qhm) with one layered construction.

#include <QByteArray>
#include <QStringList>

#include "project/envelope/layers/layer_materials.h"

struct Material;

QByteArray constructionBytes(const LayerMaterials& layers, const Material& library);

struct LoadedConstruction {
    LayerMaterials layers;
    QStringList missingMaterials;  ///< of layers that are left out because the library lacks them
};

/// Throws a FileError for a damaged file.
LoadedConstruction parseConstruction(const QByteArray& bytes, const Material& library);
