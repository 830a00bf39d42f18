#include "ui/kit/appearance.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTextDocumentFragment>
#include <optional>
#include <utility>

namespace {

constexpr int cellAir = 3;  ///< pixels

/// Fusion keeps its pictures of buttons, frames and boxes under the palette's cache key, and forgets no key
/// it has made. Every new widget's palette has a key of its own, so each dialog opened would leave its keys
/// behind for as long as the program runs. A widget whose colours are the application's is drawn with the
/// application's palette, so that all of them share its key.
template <class Draw>
void drawWithSharedPalette(const QStyleOption* option, Draw draw) {
    QPalette shared = QApplication::palette();
    if (!option || option->palette.cacheKey() == shared.cacheKey() || option->palette != shared)
        return draw();
    // The options that widgets hand to a style are their own temporaries, and are given back as they came.
    auto& palette = const_cast<QStyleOption*>(option)->palette;
    shared.setCurrentColorGroup(palette.currentColorGroup());  // disabled or inactive stays so
    const QPalette own = std::exchange(palette, shared);
    draw();
    palette = own;
}

class PlainStyle : public QProxyStyle {
public:
    PlainStyle() : QProxyStyle("Fusion") {}

    /// Captions get some air: in buttons, and between the columns and rows of lists.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        if (type == CT_PushButton)
            return QProxyStyle::sizeFromContents(type, option, contents + QSize(10, 0), widget);
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_ItemViewItem) return size + QSize(4, 3);
        return type == CT_HeaderSection ? size + QSize(10, 0) : size;
    }

    // That air is at both sides, so that a column of figures does not touch the names beside it.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const bool isCellMargin =
            metric == PM_FocusFrameHMargin && qobject_cast<const QAbstractItemView*>(widget);
        return QProxyStyle::pixelMetric(metric, option, widget) + (isCellMargin ? cellAir : 0);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        drawWithSharedPalette(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* heading = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != CE_HeaderLabel || !heading) {
            drawWithSharedPalette(option,
                                  [&] { QProxyStyle::drawControl(element, option, painter, widget); });
            return;
        }
        QStyleOptionHeader inset = *heading;
        inset.rect.adjust(cellAir, 0, -cellAir, 0);
        drawWithSharedPalette(&inset, [&] { QProxyStyle::drawControl(element, &inset, painter, widget); });
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return false;
        if (hint == SH_ItemView_ActivateItemOnSingleClick) return false;
        if (hint == SH_DialogButtonLayout) return 0;  // OK before Cancel, whatever the desktop.
        return QProxyStyle::styleHint(hint, option, widget, details);
    }

    // The titles of groups are bold.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel) rect.setRight(option->rect.right());
        return rect;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        painter->save();
        if (control == CC_GroupBox) {
            QFont bold = painter->font();
            bold.setBold(true);
            painter->setFont(bold);
        }
        drawWithSharedPalette(option,
                              [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
        painter->restore();
    }
};

/// Labels, push buttons, check boxes, option buttons and group boxes show their whole caption as their tool
/// tip, for when a layout or a translation makes it longer than the control. A tip that the window gives a
/// control itself stands; so does an empty one for a caption that is only a number. Each window's controls
/// get their tips when it is shown and when the language changes, and a control's tip follows a caption that
/// changes while it is open.
class CaptionTips : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        switch (event->type()) {
            case QEvent::Show:
                if (widget->isWindow()) giveCaptionTips(*widget);
                break;
            case QEvent::LanguageChange:
            case QEvent::ToolTip: giveCaptionTip(*widget); break;
            default: break;
        }
        return false;
    }

private:
    static constexpr const char* givenTip = "captionTip";

    static void giveCaptionTips(QWidget& window) {
        giveCaptionTip(window);
        for (QWidget* child : window.findChildren<QWidget*>()) giveCaptionTip(*child);
    }

    static void giveCaptionTip(QWidget& widget) {
        const std::optional<QString> caption = captionOf(widget);
        if (!caption) return;
        const QVariant given = widget.property(givenTip);
        if (!widget.toolTip().isEmpty() && widget.toolTip() != given.toString()) return;  // the window's own
        const QString tip = captionToolTip(*caption);
        if (given.isValid() && tip == widget.toolTip()) return;
        widget.setToolTip(tip);
        widget.setProperty(givenTip, tip);
    }

    static std::optional<QString> captionOf(const QWidget& widget) {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return label->textFormat() == Qt::RichText ||
                           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))
                       ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                       : label->text();
        if (qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QCheckBox*>(&widget) ||
            qobject_cast<const QRadioButton*>(&widget))
            return static_cast<const QAbstractButton&>(widget).text();
        if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
        return std::nullopt;
    }
};

}  // namespace

QString captionToolTip(QString caption) {
    // A caption that is only a number has no tip; "&1", with its Alt key, is no number and shows "1".
    static const QRegularExpression numberOnly(R"(^[ 0-9+\-,.]*$)");
    if (numberOnly.match(caption).hasMatch()) return {};
    return caption.remove('&');
}

void applyAppearance() {
    QApplication::setStyle(new PlainStyle);
    static CaptionTips captionTips;
    qApp->installEventFilter(&captionTips);
    QPalette palette(QColor(244, 245, 247), QColor(244, 245, 247));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(240, 244, 249));
    palette.setColor(QPalette::Highlight, QColor(38, 106, 176));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(238, 239, 241));
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(140, 144, 150));
    palette.setColor(QPalette::PlaceholderText, QColor(120, 124, 130));
    QApplication::setPalette(palette);

    QFont font({"Liberation Sans", "Segoe UI", "Arial"});
    font.setPixelSize(13);
    QApplication::setFont(font);
}
