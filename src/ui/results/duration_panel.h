#pragma once

class Bindings;
class QWidget;
class Workspace;

/// The duration diagrams of day and night, with the choice of kind and day type.
QWidget* durationPanel(Bindings& bindings, Workspace& workspace);
