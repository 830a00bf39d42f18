#pragma once

#include <QStringList>
#include <optional>

/// One line of the energy catalogue: a keyword, and fields numbered from 0. Whatever is not what it is asked
/// to be throws an Error.
class CatalogueLine {
public:
    explicit CatalogueLine(const QString& line);

    /// In upper case and without blanks.
    const QString& keyword() const { return keyword_; }

    /// Empty where the line ends before the field.
    QString text(int field) const { return fields_.value(field); }
    float number(int field) const;
    float notNegative(int field) const;
    int whole(int field, int min = -32768, int max = 32767) const;

    /// The value of the last field from 2 to `lastField` that reads NAME=value.
    std::optional<int> flag(const QString& name, int lastField) const;

    static constexpr int maxFields = 51;

private:
    QString keyword_;
    QStringList fields_;
};
