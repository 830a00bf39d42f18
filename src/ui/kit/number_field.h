#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

#include "ui/kit/bound.h"

struct NumberOptions {
    LiveText unit;
    int decimals =
        -1;  ///< most decimals shown; -1 for all that the value has. Showing never rounds the draft.
    double min = -1e9;
    double max = 1e9;
    bool keepZeros = false;  ///< shows all of `decimals`, trailing zeros too: "0,5000"
    bool clamp = false;      ///< a number outside min..max is moved to the limit instead of being refused
    /// The draft changes when the field is left, not at every key. For values whose change rescales or cuts
    /// others, where the "1" on the way to "12" would do harm.
    bool applyOnLeave = false;
};

/// A box for one number, with either decimal sign; empty counts as 0. Text that cannot be taken turns the box
/// red and stays there, and the draft keeps the value it had before the typing began.
class NumberField : public QLineEdit {
public:
    /// `edited` is called after every change of the draft.
    NumberField(Bound<double> value, NumberOptions options, std::function<void()> edited);

    /// Shows the draft's value, unless that would disturb what the user is typing.
    void refresh();
    /// Hands typed text that still waits to the draft.
    void flush();
    /// Why the text is refused; empty when it is not.
    const QString& problem() const { return problem_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void take();
    void finishEditing();
    void showValue();
    void setProblem(const QString& problem);
    QString rangeProblem(double number) const;

    Bound<double> value_;
    NumberOptions options_;
    std::function<void()> edited_;
    std::optional<double> shown_;  ///< the draft's value that the text stands for
    double beforeTyping_ = 0;
    bool pending_ = false;
    QString problem_;
};

/// A number as the fields show it: the locale's decimal sign, no exponent, and no trailing zeros unless
/// `keepZeros`.
QString fieldText(double value, int decimals = -1, bool keepZeros = false);
