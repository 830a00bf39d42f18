#pragma once

#include <QWidget>

/// The zones of a co-run's simulation under way: a bar under the analysis's own that starts where that one
/// ends and grows by each zone calculated.
class ZoneBar : public QWidget {
public:
    ZoneBar();
    /// Where the bar starts and how far it reaches, both as shares of the width from 0 to 1.
    void setSpan(double start, double width);
    double spanStart() const { return start_; }
    double spanWidth() const { return width_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double start_ = 0;
    double width_ = 0;
};
