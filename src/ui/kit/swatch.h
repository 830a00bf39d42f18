#pragma once

#include <QWidget>

#include "printing/canvas/style.h"

/// A small box of a colour or a fill in a thin black frame: the key beside a series, a term, a unit or a
/// class, or the colour that a button beside it chooses.
class Swatch : public QWidget {
public:
    explicit Swatch(QSize size, Fill fill = {.colour = Qt::white});

    void setFill(const Fill& fill);
    void setColour(const QColor& colour) { setFill({.colour = colour}); }
    const Fill& fill() const { return fill_; }
    QColor colour() const { return fill_.colour; }
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fill fill_;
    QSize size_;
};
