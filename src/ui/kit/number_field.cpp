#include "ui/kit/number_field.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "platform/error.h"
#include "ui/kit/widgets.h"

namespace {

/// Why `text` is no number from `min` to `max`; empty when it is one, which `number` then holds.
QString numberProblem(const QString& text, double min, double max, bool clamp,
                      std::optional<double>& number) {
    number = text.trimmed().isEmpty() ? 0 : parseNumber(text);
    if (!number) return Strings(13000).arg(text);  // "%1" is not a number.
    if (clamp) return {};
    if (*number < min) return Strings(13001).arg(fieldText(min));  // At least %1
    if (*number > max) return Strings(13002).arg(fieldText(max));  // At most %1
    return {};
}

/// Shows a refused text in red, with why in its tip.
void showProblem(QLineEdit& box, const QString& problem) {
    QPalette colours;
    if (!problem.isEmpty()) {
        colours.setColor(QPalette::Base, QColor(255, 0, 0));
        colours.setColor(QPalette::Text, Qt::black);
    }
    box.setPalette(colours);
    box.setToolTip(problem);
}

}  // namespace

std::optional<double> typedNumber(QLineEdit& box, double min, double max) {
    std::optional<double> number;
    const QString problem = numberProblem(box.text(), min, max, false, number);
    // The box's own tip comes back once it holds a number again.
    const char* const refused = "refusedBecause";
    const char* const ownTip = "ownToolTip";
    if (const QString before = box.property(refused).toString(); problem != before) {
        if (before.isEmpty()) box.setProperty(ownTip, box.toolTip());
        box.setProperty(refused, problem);
        showProblem(box, problem);
        if (problem.isEmpty()) box.setToolTip(box.property(ownTip).toString());
    }
    if (!problem.isEmpty()) return std::nullopt;
    return number;
}

bool takeTypedNumber(QLineEdit& box, double& value, double min, double max) {
    const char* const before = "valueBeforeTyping";
    if (!box.property(before).isValid()) box.setProperty(before, value);
    if (!box.property("watchedWhileTyped").toBool()) {
        box.setProperty("watchedWhileTyped", true);
        // Once the typing is over, the next begins from what it left, unless that was refused.
        QObject::connect(&box, &QLineEdit::editingFinished, &box, [&box, before] {
            if (box.property("refusedBecause").toString().isEmpty()) box.setProperty(before, QVariant());
        });
    }
    const std::optional<double> typed = typedNumber(box, min, max);
    value = typed ? *typed : box.property(before).toDouble();
    return typed.has_value();
}

NumberField::NumberField(Bound<double> value, NumberOptions options, std::function<void()> edited)
    : value_(std::move(value)), options_(std::move(options)), edited_(std::move(edited)) {
    setAlignment(Qt::AlignRight);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(this, &QLineEdit::textEdited, this, [this] {
        pending_ = true;
        if (!options_.applyOnLeave) flush();
    });
    connect(this, &QLineEdit::editingFinished, this, &NumberField::finishEditing);
}

void NumberField::refresh() {
    const bool abandoned = !problem_.isEmpty() && !isOffered(this);
    if (value_.get() != shown_ || abandoned) showValue();
}

void NumberField::flush() {
    if (!std::exchange(pending_, false)) return;
    take();
    shown_ = value_.get();
    edited_();
}

void NumberField::take() {
    std::optional<double> number;
    QString problem = numberProblem(text(), options_.min, options_.max, options_.clamp, number);
    if (problem.isEmpty() && options_.aboveMin && *number <= options_.min)
        problem = Strings(13003).arg(fieldText(options_.min));  // The value must be more than %1
    setProblem(problem);
    try {
        if (problem_.isEmpty()) value_.set(std::clamp(*number, options_.min, options_.max));
    } catch (const Error& error) {
        setProblem(error.message());
    }
    try {
        if (!problem_.isEmpty() && value_.get() != beforeTyping_) value_.set(beforeTyping_);
    } catch (const Error&) {
        // A stored value may be one that cannot be typed. The field stays refused until it gets a good one.
    }
}

void NumberField::finishEditing() {
    flush();
    if (problem_.isEmpty()) showValue();
}

void NumberField::showValue() {
    shown_ = beforeTyping_ = value_.get();
    pending_ = false;
    setProblem({});
    const QString shown = options_.format ? options_.format(*shown_)
                                          : fieldText(*shown_, options_.decimals, options_.keepZeros);
    if (shown != text()) setText(shown);
}

void NumberField::setProblem(const QString& problem) {
    if (problem == problem_) return;
    problem_ = problem;
    showProblem(*this, problem);
}

QSize NumberField::sizeHint() const {
    return {fontMetrics().horizontalAdvance("000000,00") + 12, QLineEdit::sizeHint().height()};
}

QSize NumberField::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance("0000,00") + 12, QLineEdit::sizeHint().height()};
}
