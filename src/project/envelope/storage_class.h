#pragma once

#include "project/envelope/solar_load_table.h"

/// The class that a building's heat storage falls in.
constexpr StorageClass StorageClassOfBuilding(float Lv_MaxStoreEffekt) {
    if (Lv_MaxStoreEffekt < 300'000) return StorageClass::Light;
    return Lv_MaxStoreEffekt <= 1'250'000 ? StorageClass::Normal : StorageClass::Heavy;
}
