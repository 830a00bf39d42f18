#pragma once

// Small controls that the chart editor and the legend-template dialog share.

#include <QColor>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class Swatch;

/// A patch of colour with its object name, white until it is given one.
Swatch* colourSwatch(const QString& name);

/// Asks for a colour, starting from `start`; a cancelled dialog gives `start` back.
QColor chosenColour(QWidget* parent, const QColor& start);
/// A line edit with its object name.
QLineEdit* namedEdit(const QString& name, const QString& text = {}, int width = 70);
/// A line edit for a number, as narrow as the number fields of the other windows and with its figures at
/// the right.
QLineEdit* namedNumber(const QString& name, const QString& text = {});
QComboBox* namedList(const QString& name);
QCheckBox* namedBox(const QString& name, const QString& caption);
/// Replaces the entries of a list.
void fill(QComboBox* list, const QStringList& entries);
