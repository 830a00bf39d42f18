#pragma once

#include <QString>

/// Gives the application its style, font and colours, so that windows look and measure the same everywhere.
void applyAppearance();

/// Lets Qt's own dialogs and menus speak the chosen language.
void translateStandardDialogs();
