/*
 * Builds a hidden panel of sample fan pictures in a three-column grid, each caption standing
 * directly above its drawing, and shows it on demand. The constructor paints the list from
 * fanPictureExamples with drawFanPicture and ends by hiding the panel, so nothing appears until
 * showAtCorner is called.
 */
#include "ui/hvac/ventilation/fan_examples_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/texts.h"
#include "ui/hvac/ventilation/fan_picture.h"
#include "ui/kit/canvas_view.h"

FanExamplesPanel::FanExamplesPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Förkl1");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(Strings(3242));  // Examples of fan operation
    title->setObjectName("Beskrfan0");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 3);
    int place = 0;
    for (const auto& [caption, picture] : fanPictureExamples()) {
        // Each example takes two grid rows below the title: place 4 gets row 3, column 1, and its
        // picture row 4. Six examples fill rows 1 to 4; a seventh would run into the Cancel
        // button's row 5.
        const int row = 1 + 2 * (place / 3), column = place % 3;
        // The picture is captured by value, because the list of examples is gone once the loop
        // ends.
        auto* view =
            new CanvasView([picture](const Canvas& canvas) { drawFanPicture(canvas, picture); }, {200, 110});
        view->setObjectName(QString("Image1_%1").arg(place));
        auto* label = new QLabel(caption);
        label->setObjectName(QString("Beskrfan%1").arg(place));
        grid->addWidget(label, row, column);
        grid->addWidget(view, row + 1, column);
        ++place;
    }
    auto* cancel = new QPushButton(Strings(287));  // Cancel
    cancel->setObjectName("CancelBeskrfan");
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // The panel lies over the dialog's first controls: its button takes the focus when it shows, and stays
    // out of the dialog's Tab order.
    cancel->setFocusPolicy(Qt::ClickFocus);
    cancel_ = cancel;
    grid->addWidget(cancel, 5, 2, Qt::AlignRight);
    hide();
}

void FanExamplesPanel::showAtCorner() {
    resize(sizeHint());
    move(0, 0);
    raise();
    show();
    cancel_->setFocus();
}
