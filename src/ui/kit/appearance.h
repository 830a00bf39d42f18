#pragma once

#include <QString>

/// Gives the application its style, font and colours, so that windows look and measure the same everywhere.
/// Labels, push buttons, check boxes, option buttons and group boxes without a tool tip of their own get
/// their caption as one.
void applyAppearance();

/// The tool tip that a caption gives: the caption without its "&", or nothing when it is only a number.
QString captionToolTip(QString caption);

/// Lets Qt's own dialogs and menus speak the chosen language.
void translateStandardDialogs();
