#pragma once

#include <QIcon>

class QWidget;

QIcon programIcon();

/// The blue panel with the program's picture, name and version.
QWidget* emblemPanel();
