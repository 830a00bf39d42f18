#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

#include "ui/kit/form.h"

/// Coloured bands behind rows of a form, from the caption to the last cell, or across the whole form. A
/// caption on a dark band is written in white. A hidden row has none.
class RowBands : public QObject {
public:
    /// `host` is the widget of the form whose rows get bands.
    explicit RowBands(QWidget* host, bool acrossTheForm = false);
    void add(const Row& row, QColor colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Band {
        QPointer<QWidget> caption, cells;
        QColor colour;
    };
    QWidget* host_;
    bool across_;
    QList<Band> bands_;
};
