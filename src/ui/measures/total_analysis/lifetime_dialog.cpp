/*
 * Lets the user edit a draft copy of a package's lifetime classes, laid out in two columns of
 * numbered rows. The year fields, colour boxes and count buttons all change the draft through the
 * bindings, and the rows show or hide by the draft's count. The package itself is written only in
 * editIn(), after the dialog has returned a draft.
 */
#include "ui/measures/total_analysis/lifetime_dialog.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/texts.h"
#include "printing/canvas/style.h"
#include "ui/kit/widgets.h"

namespace {

// Classes 1 to 12 stand in the first column, 13 and up in the second.
constexpr int classesInFirstColumn = 12;

/// A box filled with a colour, its text in the same colour. A click, or the space bar, asks for another.
class ColourBox : public QLineEdit {
public:
    explicit ColourBox(std::function<void()> change) : change_(std::move(change)) {
        setReadOnly(true);
        setFixedWidth(fontMetrics().averageCharWidth() * 8);
    }
    void fill(const QColor& colour) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Text, colour);
        setPalette(palette);
    }

protected:
    // The line edit handles the press first, since change_ may open a dialog and return only once
    // that is closed.
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        if (event->button() == Qt::LeftButton) change_();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space)
            change_();
        else
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> change_;
};

}  // namespace

LifetimeDialog::LifetimeDialog(const TotalAnalysClass& package, QWidget* parent)
    : DraftDialog(Strings(28550), lifetimesOf(package), parent) {  // Lifetimes
    setCaptions(Strings(23226), Strings(23222));                   // Ok, Cancel
    // The callbacks below run long after the constructor has returned. They reach the draft itself
    // through this reference, so the draft has to live as long as the controls.
    LifetimeDraft& lifetimes = draft();
    auto* less = bindings().button("-", [&] { lifetimes.count = std::max(lifetimes.count - 1, 1); });
    auto* more =
        bindings().button("+", [&] { lifetimes.count = std::min(lifetimes.count + 1, LifetimeDraft::most); });
    less->setObjectName("AntalBrukstiderSub");
    more->setObjectName("AntalBrukstiderAdd");
    form()
        .number(Strings(28551), lifetimes.count,  // Number of lifetimes
                {.decimals = 0, .min = 1, .max = LifetimeDraft::most, .clamp = true})
        .append(less)
        .append(more)
        .named("AntalBrukstiderLabelText");

    QList<Form> columns = form().columns({0, 0});
    // A column is shown from its first class on: with a count of 12 the second column is hidden,
    // headings and all, and with 13 it appears with one row.
    for (int column = 0; column < 2; ++column) {
        Form table = columns[column];
        const int first = column == 0 ? 1 : classesInFirstColumn + 1;
        const int last = column == 0 ? classesInFirstColumn : LifetimeDraft::most;
        table
            .headings({Strings(28552), Strings(28553)})  // Time [years], Colour
            .visibleIf([&lifetimes, first] { return lifetimes.count >= first; });
        for (int n = first; n <= last; ++n) {
            // Each field looks its class up in the draft when it is used, so n is captured by
            // value. Classes count from 1 but object names from 0: class 1 is "BrukstiderÅrText0".
            auto* years =
                bindings().number([&lifetimes, n]() -> float& { return lifetimes.classes(n).BrukstidsTid; },
                                  {.min = 1, .max = spans::years.max});
            years->setObjectName(QString("BrukstiderÅrText%1").arg(n - 1));
            table
                .cells(Strings(28554).arg(n), {years, colourBox(n)})  // Lifetime%1
                .visibleIf([&lifetimes, n] { return n <= lifetimes.count; });
        }
    }
    form()
        .check(Strings(28555), lifetimes.AnvändBrukstidsfärg)
        .named("AnvändBrukstidsfärg");  // Colour by lifetime
    form()
        .check(Strings(28556), lifetimes.DrawBruksLines)
        .named("DrawBruksLines");  // 0 % line of each lifetime
}

QWidget* LifetimeDialog::colourBox(int lifetimeClass) {
    // Captured by value in the callbacks below, which outlive this call.
    const auto colour = [this, lifetimeClass]() -> std::int32_t& {
        return draft().classes(lifetimeClass).BrukstidsFärg;
    };
    auto* box = new ColourBox([this, colour] {
        // A cancelled colour dialog returns an invalid colour, and the draft then keeps the one it
        // has.
        const QColor chosen = QColorDialog::getColor(colourFromNumber(colour()), this);
        if (chosen.isValid()) bindings().edit(this, [&] { colour() = numberOfColour(chosen); });
    });
    box->setObjectName(QString("BrukstiderFärgText%1").arg(lifetimeClass - 1));
    box->setAccessibleName(Strings(28553));  // Colour
    // The click changes only the draft; the box takes its colour from there.
    bindings().watch(box, [box, colour] { box->fill(colourFromNumber(colour())); });
    return box;
}

// Returns false, with the package untouched, when the dialog gives no draft back. After OK the
// package may hold fewer classes than the dialog showed, since keepLifetimes() drops repeated
// years.
bool LifetimeDialog::editIn(TotalAnalysClass& package, QWidget* parent) {
    const std::optional<LifetimeDraft> edited = LifetimeDialog(package, parent).edit();
    if (edited) keepLifetimes(package, *edited);
    return edited.has_value();
}
