/*
 * Paints coloured bands behind form rows by filtering the host's paint events. `add` records a
 * row's widgets and adapts its caption, and eventFilter works out the areas afresh at each paint,
 * so bands follow moved, resized and hidden rows.
 */
#include "ui/kit/row_bands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

RowBands::RowBands(QWidget* host, bool acrossTheForm) : QObject(host), host_(host), across_(acrossTheForm) {
    host->installEventFilter(this);
}

void RowBands::add(const Row& row, QColor colour) {
    bands_ << Band{row.caption(), row.control(), colour};
    QWidget* caption = row.caption();
    if (!caption) return;
    // A band across the form begins at its edge, and the caption a little inside it.
    if (across_) caption->setContentsMargins(caption->contentsMargins() + QMargins(4, 0, 0, 0));
    // qGray weighs the channels: pure blue gives 39 and gets white text, yellow gives 215 and
    // keeps its own.
    if (qGray(colour.rgb()) < 128) {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(palette);
    }
}

bool RowBands::eventFilter(QObject* watched, QEvent* event) {
    // The filter steps aside while the event is sent again, or it would catch it endlessly. Child
    // widgets paint after their parent, so the bands lie beneath them.
    if (watched == host_ && event->type() == QEvent::Paint) {
        // The form's own frame and ground first, then the bands over them.
        host_->removeEventFilter(this);
        QCoreApplication::sendEvent(host_, event);
        host_->installEventFilter(this);
        QPainter painter(host_);
        for (const Band& band : bands_)
            if (band.caption && band.cells && band.cells->isVisible()) {
                const auto inHost = [this](const QWidget* widget) {
                    return QRect(widget->mapTo(host_, QPoint()), widget->size());
                };
                QRect area = inHost(band.caption).united(inHost(band.cells)).adjusted(-3, -1, 3, 1);
                if (across_) area.setRight(host_->width() - 1);
                painter.fillRect(area, band.colour);
            }
        return true;
    }
    return false;
}
