#pragma once

#include "project/project.h"

/// The records that file themselves, with every stored field off its default. The schedules are those of two
/// room types.
const Project& projectWithRecords();
