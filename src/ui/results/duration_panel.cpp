/*
 * Gives the caller a new empty widget; neither argument is used.
 */
#include "ui/results/duration_panel.h"

#include <QWidget>

QWidget* durationPanel(Bindings&, Workspace&) { return new QWidget; }
