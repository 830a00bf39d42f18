#pragma once

#include <QString>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "core/rounding.h"
#include "core/stored_flag.h"

/// A value of the draft as a control sees it. It is made from one of three things:
///
///     draft().Bv_Leaking                                          a field that stays where it is
///     [this]() -> float& { return control().Bv_Verkningsgrad; }   a field that depends on a choice
///     {[this] { return flow() * 3.6; }, [this](double v) { … }}   a getter and a setter
///
/// Use the second form for elements of a list too, since those move. The field may be of any number or enum
/// type; a whole number is rounded, and a flag is stored as 1, or keeps the number its file held while it
/// stays.
template <class T>
class Bound {
    template <class Field>
    static constexpr bool fits = std::same_as<Field, T> || (std::is_arithmetic_v<T> && KeptFlag<Field>) ||
                                 (std::is_arithmetic_v<T> &&
                                  (std::is_arithmetic_v<Field> || std::is_enum_v<Field>));

public:
    template <class Field>
    requires fits<Field> &&(!std::is_const_v<Field>)Bound(Field& field)
        : Bound([&field]() -> Field& { return field; }) {}

    template <std::invocable Locate>
    requires std::is_lvalue_reference_v<std::invoke_result_t<Locate>> Bound(Locate locate)
        : get([locate] { return static_cast<T>(locate()); }),
          set([locate](const T& value) { store(locate(), value); }) {}

    template <std::invocable Get, class Set>
    Bound(Get getter, Set setter)
        : get([getter] { return static_cast<T>(getter()); }), set(std::move(setter)) {}

    std::function<T()> get;
    std::function<void(const T&)> set;

private:
    template <class Field>
    static void store(Field& field, const T& value) {
        if constexpr (std::is_floating_point_v<T> && std::same_as<Field, std::int16_t>)
            field = roundToInt16(value);
        else if constexpr (std::is_floating_point_v<T> && std::is_integral_v<Field>)
            field = roundToInt(value);
        else if constexpr (KeptFlag<Field>)
            field = static_cast<bool>(value);  // a box left as it was keeps the number the file held
        else
            field = static_cast<Field>(value);
    }
};

/// A check box over a flag that is on only at 1: ticking writes 1, clearing 0, and a box left alone keeps
/// what the file held.
inline Bound<bool> onAtOne(std::int16_t& flag) {
    return {[&flag] { return flag == 1; }, [&flag](bool on) { flag = on ? 1 : 0; }};
}

/// A number shown as `factor()` times what is stored, as when the user chooses the unit. While the factor is
/// 0 nothing can be converted back, and the stored value stays.
inline Bound<double> scaled(const Bound<double>& stored, const std::function<double()>& factor) {
    return {[=] { return stored.get() * factor(); },
            [=](double shown) { stored.set(divideOr(shown, factor(), stored.get())); }};
}

inline Bound<double> scaled(const Bound<double>& stored, double factor) {
    return scaled(stored, [factor] { return factor; });
}

/// A text that is fixed, or a function of the draft.
class LiveText {
public:
    LiveText() : LiveText(QString()) {}
    LiveText(const char* text) : LiveText(QString(text)) {}
    LiveText(const QString& text) : text_([text] { return text; }), none_(text.isEmpty()) {}
    template <std::invocable Function>
    LiveText(Function function) : text_(std::move(function)) {}

    QString operator()() const { return text_(); }
    bool isNone() const { return none_; }

private:
    std::function<QString()> text_;
    bool none_ = false;
};
