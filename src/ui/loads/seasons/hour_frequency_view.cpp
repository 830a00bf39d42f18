/*
 * Shows, in a dialog, how many hours a climate has in an outdoor-temperature class, by day and by
 * night and for each heaviness series. The scroll bar drives it: each move writes the class, its
 * temperature and the counts into the boxes, and a changed count text recolours its own box. The
 * largest and smallest temperatures that occur are worked out once, on opening.
 */
#include "ui/loads/seasons/hour_frequency_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/workspace.h"

// Each limit belongs to the lower band: 20 hours are yellow, 20.5 already the next colour.
QColor hourCountColour(double hours) {
    if (hours <= 0) return QColor(255, 255, 255);
    if (hours <= 20) return QColor(255, 255, 0);
    if (hours <= 100) return QColor(192, 64, 0);
    if (hours <= 500) return QColor(255, 0, 0);
    if (hours <= 1000) return QColor(255, 0, 255);
    return QColor(0, 0, 255);
}

// Gives the lowest and highest temperature of the classes that have hours in series 1, by day or
// night. The starting values lie beyond the classes on the wrong sides, so low stays above high
// when none has hours, and the span is 0 to 0. Class -37 gives -18.5.
std::pair<float, float> temperatureSpan(const ClimateClass& climate) {
    int low = 101, high = -101;
    for (DayPart part : dayParts)
        for (int c : tempClasses)
            if (climate.Kl_ClassHoursHeavy(part, 1, c) != 0) low = std::min(low, c), high = std::max(high, c);
    if (low > high) return {0, 0};
    return {low / 2.0F, high / 2.0F};
}

namespace {

/// A number as the view writes it: a point for decimals, and a blank before one that is not negative.
QString plainNumber(double value) {
    const QString text = QString::number(value, 'g', 7);
    return value >= 0 ? " " + text : text;
}

/// The number that a box's text begins with, 0 when there is none.
double leadingPlainNumber(const QString& text) {
    // Anchored at the start, so "12.5 h" reads as 12.5 and "3,5" as 3, while a text that begins
    // with a letter gives 0. Being static, the pattern is compiled once.
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().trimmed().toDouble() : 0;
}

QLineEdit* box(const QString& name, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("-00000000") + 12);
    return edit;
}

void colourByCount(QLineEdit* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, hourCountColour(leadingPlainNumber(box->text())));
    box->setPalette(palette);
}

}  // namespace

koll::koll(const ClimateClass& climate, QWidget* parent)
    : Dialog(Strings(24370), parent, Buttons::Close), climate_(climate) {  // Show frequency
    auto* scroll = new QScrollBar(Qt::Horizontal);
    // The bar's value is the class itself, twice the temperature, so it spans -50 °C to +50 °C.
    scroll->setRange(-100, 100);
    scroll->setObjectName("HScroll1");
    scroll->setMinimumWidth(360);
    form().add(scroll);

    // The class and its outdoor temperature; the boxes keep their first texts until the bar moves.
    QLineEdit* classBox = box("Text1_0", "0");
    QLineEdit* tempBox = box("Text1_1", "0");
    auto* closing = new QLabel(Strings(32351));  // ) =
    closing->setObjectName("Label1_1");
    auto* opening = new QLabel(Strings(1841));  // Temperatur(
    opening->setObjectName("Label1_0");
    form().line({opening, classBox, closing, tempBox});

    Form counts = form().group();
    counts.headings({Strings(1022), Strings(1023)});  // DAY, NIGHT
    // Sized beforehand because the boxes are put in by index: 0 to 4 for the day, 5 to 9 for the
    // night.
    QList<QLineEdit*> countBoxes(10);
    for (int series : heavinessSeries) {
        QList<QWidget*> cells;
        for (DayPart part : dayParts) {
            // Series count from 1, so series 3 is box 2 by day and box 7 by night. The bar's
            // handler relies on the same numbering.
            const int index = (part == DayPart::Day ? 0 : 5) + series - 1;
            QLineEdit* count = box("Text2_" + QString::number(index), "Text2");
            count->setAutoFillBackground(true);
            // A typed count only changes the box's colour.
            connect(count, &QLineEdit::textChanged, count, [count] { colourByCount(count); });
            // The first text was set before the signal was connected, so the colour has to be set
            // by hand. "Text2" holds no leading number and counts as 0, which is white.
            colourByCount(count);
            countBoxes[index] = count;
            cells << count;
        }
        counts.cells(Strings(1841 - series), cells);  // Frequency(0)= … Frequency(4)=
    }
    // The list of boxes is captured by value, since the local one is gone when the bar moves.
    connect(scroll, &QScrollBar::valueChanged, this, [this, classBox, tempBox, countBoxes](int value) {
        classBox->setText(plainNumber(value));
        tempBox->setText(plainNumber(value / 2.0));
        for (int series : heavinessSeries) {
            // Setting the text sends textChanged when it differs, which recolours the box; nothing
            // more is needed here.
            countBoxes[series - 1]->setText(
                plainNumber(climate_.Kl_ClassHoursHeavy(DayPart::Day, series, value)));
            countBoxes[series + 4]->setText(
                plainNumber(climate_.Kl_ClassHoursHeavy(DayPart::Night, series, value)));
        }
    });

    // The parts of the day are offered, but the counts show both.
    auto* byDay = new QRadioButton(Strings(1022));  // DAY
    byDay->setObjectName("Option1_0");
    auto* byNight = new QRadioButton(Strings(1023));  // NIGHT
    byNight->setObjectName("Option1_1");
    form().line({byDay, byNight});

    // Unlike the counts, these two don't follow the bar.
    const auto [low, high] = temperatureSpan(climate);
    form().add(Strings(1835), box("Text3_0", plainNumber(high)));  // MAX
    form().add(Strings(1834), box("Text3_1", plainNumber(low)));   // MIN
    if (QPushButton* close = buttonBox()->button(QDialogButtonBox::Close))
        close->setText(Strings(1833));  // CANCEL
}

// exec() returns when the dialog is closed, so the dialog can live as a temporary.
void showHourFrequency(QWidget* parent, Workspace& workspace) { koll(workspace.climate(), parent).exec(); }
