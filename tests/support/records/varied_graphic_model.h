#pragma once

#include "project/envelope/graphic/graphic_model.h"

/// Two members in each list, with every stored field off its default.
QH5ArchFile variedGraphicModel();
