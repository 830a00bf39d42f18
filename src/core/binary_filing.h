#pragma once

// Binary files are little-endian values with nothing between them. One field list serves both directions:
//
//     template <class Filer>
//     void fields(Filer& file, Filed<Filer, Doors> doors) {
//         file(doors.Bv_PortArea, doors.Bv_PortUVal);
//         if (file.version() >= 201001) file(doors.Bv_PortFlag.sameArea);
//         file.checkWord(std::int16_t{999});
//     }
//     void write(BinaryWriter& file, const Doors& doors) { fields(file, doors); }
//     void read(BinaryReader& file, Doors& doors) { fields(file, doors); }
//
// A number or enum takes its own width, a bool 16 bits (-1 or 0), a StoredFlag 16 bits as it was read, a
// QString is a stored string, and an Array goes element by element with its last index varying fastest. A
// field of any other type does not compile, so no file is ever left half written or half read over a value
// that the filer cannot handle.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/array.h"
#include "core/stored_flag.h"

/// The record as a field list sees it: writable when reading, const when writing.
template <class Filer, class T>
using Filed = std::conditional_t<Filer::reading, T&, const T&>;

class BinaryWriter {
public:
    static constexpr bool reading = false;

    explicit BinaryWriter(int version = 0) : version_(version) {}

    template <class... Fields>
    void operator()(const Fields&... values) {
        (put(values), ...);
    }

    /// Files `value` as the type `Stored`.
    template <class Stored, class T>
    void as(const T& value) {
        if constexpr (KeptFlag<T>)
            put(static_cast<Stored>(value.stored()));
        else
            put(static_cast<Stored>(value));
    }

    /// A place that holds nothing: written as `value`, passed over when read.
    template <class Stored>
    void spare(int count = 1, const Stored& value = {}) {
        for (int i = 0; i < count; ++i) put(value);
    }

    /// A fixed value that shows a reader that it is still in step.
    template <class T>
    void checkWord(const T& value) {
        put(value);
    }

    /// A count or index that must lie within `min`..`max`. Refusing it here keeps unreadable files off the
    /// disk.
    template <class T>
    void bounded(const T& value, double min, double max, const char* what) {
        if (!(value >= min && value <= max)) refuse(what, value);
        put(value);
    }

    void raw(QByteArrayView bytes) { std::ranges::copy(bytes, grow(bytes.size())); }

    /// The layout's version code, such as 201621.
    int version() const { return version_; }
    qsizetype position() const { return static_cast<qsizetype>(buffer_.size()); }
    /// All that is written so far.
    const QByteArray& bytes() const {
        if (bytes_.size() != position()) bytes_ = QByteArray(buffer_.data(), position());
        return bytes_;
    }

private:
    template <class T>
    requires std::is_arithmetic_v<T>
    void put(T value) {
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(value)) value = 0;  // The reader takes such a number for damage.
        qToLittleEndian(value, grow(sizeof(T)));
    }
    /// Room for `size` more bytes at the end. A file holds tens of thousands of numbers, so the bytes grow in
    /// a plain buffer and become a QByteArray when they are asked for.
    char* grow(qsizetype size) {
        buffer_.resize(buffer_.size() + static_cast<std::size_t>(size));
        return buffer_.data() + buffer_.size() - static_cast<std::size_t>(size);
    }
    template <class T>
    requires std::is_enum_v<T>
    void put(T value) { put(static_cast<std::underlying_type_t<T>>(value)); }
    template <class T, class... Ranges>
    void put(const Array<T, Ranges...>& array) {
        for (const T& element : array) put(element);
    }
    void put(bool value) { put(static_cast<std::int16_t>(value ? -1 : 0)); }
    template <KeptFlag Flag>
    void put(const Flag& flag) {
        put(flag.stored());
    }
    void put(const QString& text);
    [[noreturn]] static void refuse(const char* what, double value);

    std::vector<char> buffer_;
    mutable QByteArray bytes_;
    int version_;
};

/// Reads what BinaryWriter writes. Throws a FileError at the end of the data, and at anything that only
/// damage explains: a wrong check word, a count out of bounds, a number that is not finite.
class BinaryReader {
public:
    static constexpr bool reading = true;

    explicit BinaryReader(QByteArray bytes, int version = 0) : bytes_(std::move(bytes)), version_(version) {}

    template <class... Fields>
    void operator()(Fields&... values) {
        (get(values), ...);
    }

    template <class T>
    T next() {
        T value{};
        get(value);
        return value;
    }

    template <class Stored, class T>
    void as(T& value) {
        const Stored stored = next<Stored>();
        if constexpr (std::is_floating_point_v<Stored> && !std::is_floating_point_v<T>)
            if (std::abs(stored) > (sizeof(T) < 4 ? 32767 : 2e9)) refuse("whole number", stored);
        if constexpr (KeptFlag<T>)
            value.setStored(static_cast<decltype(value.stored())>(stored));
        else
            value = static_cast<T>(stored);
    }

    template <class Stored>
    void spare(int count = 1, const Stored& = {}) {
        for (int i = 0; i < count; ++i) next<Stored>();
    }

    template <class T>
    void checkWord(const T& expected) {
        if (next<T>() != expected) fail("wrong check word");
    }

    template <class T>
    void bounded(T& value, double min, double max, const char* what) {
        get(value);
        if (!(value >= min && value <= max)) refuse(what, value);
    }

    QByteArrayView raw(qsizetype size);

    int version() const { return version_; }
    void setVersion(int version) { version_ = version; }
    qsizetype position() const { return position_; }
    void seek(qsizetype position);
    qsizetype remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

    /// Throws a FileError that gives the reason and the position.
    [[noreturn]] void fail(const QString& reason) const;

    /// Something that the reader passed over, for the user to be told, in the order met.
    void notice(const QString& text) { notices_ << text; }
    const QStringList& notices() const { return notices_; }

private:
    template <class T>
    requires std::is_arithmetic_v<T>
    void get(T& value) {
        value = qFromLittleEndian<T>(raw(sizeof(T)).data());
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(value)) refuse("number", value);
    }
    template <class T>
    requires std::is_enum_v<T>
    void get(T& value) { value = static_cast<T>(next<std::underlying_type_t<T>>()); }
    template <class T, class... Ranges>
    void get(Array<T, Ranges...>& array) {
        for (T& element : array) get(element);
    }
    void get(bool& value) { value = next<std::int16_t>() != 0; }
    template <KeptFlag Flag>
    void get(Flag& flag) {
        flag.setStored(next<decltype(flag.stored())>());
    }
    void get(QString& text);
    [[noreturn]] void refuse(const char* what, double value) const;

    QByteArray bytes_;
    qsizetype position_ = 0;
    int version_;
    QStringList notices_;
};
