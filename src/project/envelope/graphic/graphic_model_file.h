#pragma once

// A graphic model in a file of its own, ".qh5_graph". Both throw a FileError.

#include <QString>
#include <QStringList>

#include "project/envelope/graphic/graphic_model.h"

void saveGraphicModel(const QH5ArchFile& model, const QString& path);
/// What was passed over in reading, such as a tag that the reader does not know, goes to `notices`.
QH5ArchFile loadGraphicModel(const QString& path, QStringList* notices = nullptr);
