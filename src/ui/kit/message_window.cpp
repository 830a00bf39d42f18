#include "ui/kit/message_window.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int twipsPerPixel = 15;

QFrame* messageWindowOf(QWidget* main) {
    return main ? main->findChild<QFrame*>("Message", Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void showMessageWindow(QWidget* main, const QString& text, bool closesSoon) {
    QFrame* window = messageWindowOf(main);
    if (!window) {
        window = new QFrame(main, Qt::Tool | Qt::FramelessWindowHint);
        window->setObjectName("Message");
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->setFrameShape(QFrame::Box);
        window->setFixedSize(7830 / twipsPerPixel, 1965 / twipsPerPixel);
        auto* label = new QLabel;
        label->setObjectName("Text");
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setPointSize(12);
        font.setBold(true);
        label->setFont(font);
        (new QVBoxLayout(window))->addWidget(label);
    }
    window->findChild<QLabel*>("Text")->setText(text);
    if (main) {
        // Over the middle of the main window, a little to the left and higher up.
        const QPoint corner = main->mapToGlobal(QPoint(0, 0));
        window->move(corner + QPoint((main->width() - window->width()) / 2 - 50 / twipsPerPixel,
                                     (main->height() - window->height()) / 2 - 300 / twipsPerPixel));
    }
    window->show();
    if (closesSoon) {
        constexpr int shownFor = 1200;  // ms
        QTimer::singleShot(shownFor, window, &QWidget::close);
    }
}

void closeMessageWindow(QWidget* main) {
    if (QFrame* window = messageWindowOf(main)) window->close();
}
