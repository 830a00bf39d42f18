#pragma once

// Text files with one field per line: a label, a tab and the value. Reading goes by position and ignores the
// labels. As with binary files, one field list serves both directions:
//
//     template <class Filer>
//     void fields(Filer& file, Filed<Filer, Site> site) {
//         file.spare("SITESClass:", "Site");
//         file("Name", site.Name);
//         for (int month : months) file(indexed("Temp", month), site.Temp(month));
//     }
//     void write(FieldWriter& file, const Site& site) { fields(file, site); }
//     void read(FieldReader& file, Site& site) { fields(file, site); }
//
// A field is a QString, a bool ("True" or "False"), a whole number, an enum or a real (with a decimal point).

#include <QByteArray>
#include <QStringList>
#include <limits>
#include <optional>

#include "core/binary_filing.h"

/// The labels "name(3)" and "name(2,1)".
QString indexed(const QString& name, int i);
QString indexed(const QString& name, int i, int j);

/// The first line of a settings file. Its first two bytes are the version as a little-endian number.
QString ProgramVersionText(std::int16_t version);

class FieldWriter {
public:
    static constexpr bool reading = false;

    template <class T>
    void operator()(const QString& label, const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            put(label, value ? "True" : "False");
        else if constexpr (std::is_floating_point_v<T>)  // no "nan" or "inf" that no reader takes back
            put(label, QString::number(std::isfinite(value) ? value : 0, 'G', sizeof(T) == 4 ? 7 : 15));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            put(label, QString::number(static_cast<long long>(value)));
        else
            put(label, value);
    }

    /// A bool filed as a whole number: 0, or `whenSet`.
    void flag(const QString& label, bool value, int whenSet = 1) { (*this)(label, value ? whenSet : 0); }

    /// A heading, or a place that holds nothing: written as `value`, passed over when read.
    void spare(const QString& label, const QString& value = {}) { put(label, value); }

    /// A count or code that the reader refuses outside `min`..`max`.
    template <class T>
    void bounded(const QString& label, const T& value, int /*min*/, int /*max*/) {
        (*this)(label, value);
    }

    void rawLine(const QString& line) { lines_ << line; }

    const QStringList& lines() const { return lines_; }
    QByteArray bytes() const;

private:
    void put(const QString& label, QString value);

    QStringList lines_;
};

/// What a FieldReader throws when the lines end before the fields do. What was read up to there stays read.
class FieldsEndEarly : public FileError {
public:
    using FileError::FileError;
};

/// Reads what FieldWriter writes. A line without a tab leaves its field as it was. Throws FieldsEndEarly at
/// the end of the lines, and a FileError at a number that does not fit its field.
class FieldReader {
public:
    static constexpr bool reading = true;

    explicit FieldReader(QStringList lines) : lines_(std::move(lines)) {}
    explicit FieldReader(const QByteArray& bytes);

    template <class T>
    void operator()(const QString& label, T& value) {
        const std::optional<QString> text = nextValue(label);
        if (!text) return;
        if constexpr (std::is_same_v<T, bool>)
            value = *text == "True";
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(numberAs<std::underlying_type_t<T>>(*text));
        else if constexpr (std::is_arithmetic_v<T>)
            value = numberAs<T>(*text);
        else
            value = *text;
    }

    void flag(const QString& label, bool& value, int whenSet = 1);

    void spare(const QString& label, const QString& /*value*/ = {}) {
        if (findLabel(label)) rawLine();
    }

    template <class T>
    void bounded(const QString& label, T& value, int min, int max) {
        (*this)(label, value);
        if (static_cast<double>(value) < min || static_cast<double>(value) > max) refuseValue();
    }

    QString rawLine();

    /// From here on each field is looked for by its label: lines that another version added are passed over,
    /// and a field whose line is missing keeps its value, so that neither puts the later values in the wrong
    /// fields. Without it, reading goes by position alone.
    void followLabels() { followLabels_ = true; }
    /// Following labels, moves to the line of `label` if it comes soon, and says whether it does. The end of
    /// the lines counts as found, so that reading on meets it.
    bool findLabel(const QString& label);

    /// The label of the line that comes next; empty at the end.
    QString nextLabel() const { return lines_.value(next_).section('\t', 0, 0); }
    bool atEnd() const { return next_ >= lines_.size(); }

    /// Throws a FileError about the line just read.
    [[noreturn]] void refuseValue() const;

private:
    std::optional<QString> nextValue(const QString& label);
    double numberWithin(const QString& text, double min, double max, bool whole) const;

    template <class T>
    T numberAs(const QString& text) const {
        using Limits = std::numeric_limits<T>;
        return static_cast<T>(numberWithin(text, Limits::lowest(), Limits::max(), Limits::is_integer));
    }

    QStringList lines_;
    qsizetype next_ = 0;
    bool followLabels_ = false;
};
