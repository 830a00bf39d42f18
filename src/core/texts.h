#pragma once

#include <QString>

/// The numbered text `number` in the chosen language. The wordings are in data/texts/.
QString Strings(int number);
