#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

#include "core/number_format.h"
#include "ui/kit/bound.h"

struct NumberOptions {
    LiveText unit;
    int decimals =
        -1;  ///< most decimals shown; -1 for all that the value has. Showing never rounds the draft.
    double min = -1e9;
    double max = 1e9;
    bool keepZeros = false;  ///< shows all of `decimals`, trailing zeros too: "0,5000"
    bool clamp = false;      ///< a number outside min..max is moved to the limit instead of being refused
    bool aboveMin = false;   ///< `min` itself is refused too
    /// The draft changes when the field is left, not at every key. For values whose change rescales or cuts
    /// others, where the "1" on the way to "12" would do harm.
    bool applyOnLeave = false;
    /// Shows the value in this form in place of `decimals`; what is typed is read as ever.
    std::function<QString(double)> format;
};

/// The least and the most that a box takes.
struct Span {
    double min;
    double max;
};

/// Bounds for values that have no limit of their own. Each lies beyond anything a real building has, so that
/// it refuses only what is impossible (a negative area, load, time or efficiency) or plainly mistyped (a
/// floor of 1e9 m²), never a building that someone could build. The envelope's own boxes take what is typed.
namespace spans {
inline constexpr Span area{0, 1e6};              ///< m²: a floor, a roof, a wall, a window, a door
inline constexpr Span volume{0, 1e7};            ///< m³
inline constexpr Span uValue{0, 100};            ///< W/m²K
inline constexpr Span share{0, 100};             ///< %: of a whole, an efficiency, a recovery
inline constexpr Span fraction{0, 1};            ///< a share of 1: a solar factor, a curtain's share
inline constexpr Span load{0, 1e4};              ///< W/m², persons per m², and their coincidence factors
inline constexpr Span temperature{-100, 200};    ///< °C
inline constexpr Span flow{0, 1e4};              ///< l/s·m², and flows per m² of floor
inline constexpr Span years{0, 1000};            ///< a period, a lifetime
inline constexpr Span percentChange{-99, 1000};  ///< %/year: a rate of interest, a change of price
inline constexpr Span factor{0, 1000};  ///< a multiplier: a cooling factor, a coefficient of performance
inline constexpr Span sfp{0, 100};      ///< kW/(m³/s): a fan's specific power
/// l/s or m³/h of a whole building's air, beyond the largest air-handling unit; also a flow whose unit may be
/// either that or one per m²
inline constexpr Span unitFlow{0, 1e6};
inline constexpr Span pressure{0, 1e4};  ///< Pa: a test pressure, a wind pressure
inline constexpr Span height{0, 1000};   ///< m: of a building
}  // namespace spans

/// A box for one number, with either decimal sign; empty counts as 0. Text that cannot be taken turns the box
/// red and stays there, and the draft keeps the value it had before the typing began. Every box of the
/// program is one of these: a text that is no number ("12 m", "abc") is refused, never read as its leading
/// figure or as 0, so that a mistyped box cannot enter a figure that the user did not see.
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

    Bound<double> value_;
    NumberOptions options_;
    std::function<void()> edited_;
    std::optional<double> shown_;  ///< the draft's value that the text stands for
    double beforeTyping_ = 0;
    bool pending_ = false;
    QString problem_;
};

/// `options` with the bounds of `span`.
inline NumberOptions within(Span span, NumberOptions options = {}) {
    options.min = span.min;
    options.max = span.max;
    return options;
}

/// The number typed into `box`, taken as a number field takes it: the whole text a number with either decimal
/// sign, empty counting as 0, from `min` to `max`. Otherwise nothing, and the box turns red and tells why, as
/// a number field does, until it holds a number that it takes.
std::optional<double> typedNumber(QLineEdit& box, double min = -1e9, double max = 1e9);
/// Puts the number typed into `box`, taken so, into `value`. While the text is refused, `value` is the one it
/// had before the typing began, as a number field's draft is. Tells whether the text was taken.
bool takeTypedNumber(QLineEdit& box, double& value, double min = -1e9, double max = 1e9);
template <class Number>
bool takeTyped(QLineEdit& box, Number& value, double min = -1e9, double max = 1e9) {
    static_assert(std::is_floating_point_v<Number>, "a whole number is rounded and bounded by its own kind");
    double number = value;
    const bool taken = takeTypedNumber(box, number, min, max);
    value = static_cast<Number>(number);
    return taken;
}
