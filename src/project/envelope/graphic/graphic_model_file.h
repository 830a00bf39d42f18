#pragma once

// A graphic model in a file of its own, ".qh5_graph". Both throw a FileError.

#include <QString>

#include "project/envelope/graphic/graphic_model.h"

void saveGraphicModel(const QH5ArchFile& model, const QString& path);
QH5ArchFile loadGraphicModel(const QString& path);
