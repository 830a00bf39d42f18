#pragma once

class Bindings;
class QWidget;
class Workspace;

/// The bill of a unit that is paid by tariff. Hidden when there is none.
QWidget* tariffBox(Bindings& bindings, Workspace& workspace);
