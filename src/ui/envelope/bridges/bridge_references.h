#pragma once

// What the user can look up while describing thermal bridges.

#include "ui/kit/dialog.h"

/// Typical values of linear bridges, by joint and by how well it is made.
class TypicalBridgesDialog : public Dialog {
public:
    explicit TypicalBridgesDialog(QWidget* parent);
};

/// The definition of the mean U-value, as a formula with the meaning of each symbol.
QWidget* umDefinition();

/// The formula for the mean U-value. `close` is the caption of the button that puts it away.
class UmDefinitionDialog : public Dialog {
public:
    UmDefinitionDialog(QWidget* parent, const QString& close);
};

/// Where the bridges of a project will be moved to and from other files. Each entry only names what it does.
class BridgeAdministrationDialog : public Dialog {
public:
    explicit BridgeAdministrationDialog(QWidget* parent);
};
