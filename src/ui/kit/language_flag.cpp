#include "ui/kit/language_flag.h"

#include <QPainter>

LanguageFlag::LanguageFlag(QWidget* parent, bool withEstonia) : QWidget(parent), withEstonia_(withEstonia) {
    setFixedSize(60, 36);
    setAccessibleName("United Kingdom");
}

void LanguageFlag::setLanguage(const QString& language) {
    const QString name = language.toUpper();
    flag_ = name == "SVENSKA"                 ? Flag::Sweden
            : name == "DEUTSCH"               ? Flag::Germany
            : name == "EESTI" && withEstonia_ ? Flag::Estonia
                                              : Flag::UnitedKingdom;
    setAccessibleName(flag_ == Flag::Sweden    ? "Sweden"
                      : flag_ == Flag::Germany ? "Germany"
                      : flag_ == Flag::Estonia ? "Estonia"
                                               : "United Kingdom");
    update();
}

void LanguageFlag::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = rect();
    const double w = area.width(), h = area.height();
    const auto stripes = [&](const QColor& top, const QColor& middle, const QColor& bottom) {
        painter.fillRect(QRectF(0, 0, w, h / 3), top);
        painter.fillRect(QRectF(0, h / 3, w, h / 3), middle);
        painter.fillRect(QRectF(0, 2 * h / 3, w, h / 3), bottom);
    };
    switch (flag_) {
        case Flag::Sweden:
            painter.fillRect(area, QColor(0, 106, 167));
            painter.fillRect(QRectF(w * 5 / 16, 0, w * 2 / 16, h), QColor(254, 204, 0));
            painter.fillRect(QRectF(0, h * 4 / 10, w, h * 2 / 10), QColor(254, 204, 0));
            break;
        case Flag::Germany: stripes(Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)); break;
        case Flag::Estonia: stripes(QColor(0, 114, 206), Qt::black, Qt::white); break;
        case Flag::UnitedKingdom:
            painter.fillRect(area, QColor(1, 33, 105));
            painter.setPen(QPen(Qt::white, h / 5));
            painter.drawLine(area.topLeft(), area.bottomRight());
            painter.drawLine(area.bottomLeft(), area.topRight());
            painter.setPen(QPen(QColor(200, 16, 46), h / 15));
            painter.drawLine(area.topLeft(), area.bottomRight());
            painter.drawLine(area.bottomLeft(), area.topRight());
            painter.fillRect(QRectF(w * 0.4, 0, w * 0.2, h), Qt::white);
            painter.fillRect(QRectF(0, h / 3, w, h / 3), Qt::white);
            painter.fillRect(QRectF(w * 0.45, 0, w * 0.1, h), QColor(200, 16, 46));
            painter.fillRect(QRectF(0, h * 0.4, w, h * 0.2), QColor(200, 16, 46));
            break;
    }
}
