#pragma once

#include <QString>
#include <type_traits>

#include "core/array.h"
#include "core/stored_flag.h"

/// Moves fields off the values they have. No two real numbers or texts come out alike, so a field that is
/// filed in another's place shows.
class FieldVarier {
public:
    template <class... Fields>
    void operator()(Fields&... fields) {
        (vary(fields), ...);
    }

private:
    template <class T>
    void vary(T& value) {
        if constexpr (std::is_floating_point_v<T>)
            value += static_cast<T>(++count_) + T{0.25};
        else
            value = static_cast<T>(static_cast<int>(value) + 1);
    }
    template <class T, class... Ranges>
    void vary(Array<T, Ranges...>& table) {
        for (T& element : table) vary(element);
    }
    void vary(bool& flag) { flag = !flag; }
    template <KeptFlag Flag>
    void vary(Flag& flag) {
        flag = !flag;
    }
    void vary(QString& text) { text = QString("Åäö %1").arg(++count_); }

    int count_ = 0;
};
