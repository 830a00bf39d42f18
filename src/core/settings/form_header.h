#pragma once

// The block of labelled lines at the top of every printed sheet.

#include <QString>
#include <cstdint>

#include "core/array.h"

/// The eleven fields that identify a project: assignment, project, customer, two references, description,
/// date and four free ones.
using IdentificationFields = Range<0, 10>;

/// What a header row shows. The values between the two named identification fields are the other fields.
enum class HeaderItem : std::int16_t {
    ProjectFile = 0,
    FirstIdentification = 4,
    LastIdentification = 14,
    InputValue = 15,  ///< a report variable
};

constexpr HeaderItem identificationItem(int field) {
    return static_cast<HeaderItem>(static_cast<int>(HeaderItem::FirstIdentification) + field);
}

/// The identification field that `item` shows, or -1.
constexpr int identificationField(HeaderItem item) {
    const int field = static_cast<int>(item) - static_cast<int>(HeaderItem::FirstIdentification);
    return IdentificationFields::contains(field) ? field : -1;
}

struct HeaderRow {
    QString BlanketHeader;                      ///< the label, as printed
    bool BlanketHeaderVisible = false;          ///< the row is printed
    HeaderItem item = HeaderItem::ProjectFile;  ///< what stands after the label
    std::int16_t variable = 0;                  ///< for InputValue: the report variable
    std::int16_t subIndex = 0;                  ///< for InputValue: its index, such as a facade
    bool BlanketHeaderMLine = false;            ///< the value may take several lines
    bool operator==(const HeaderRow&) const = default;
};

struct FormHeader {
    using Rows = Range<0, 29>;
    static constexpr int rowsPerColumn = 10;

    Array<HeaderRow, Rows> rows;                           ///< three columns, each from the top down
    Array<QString, IdentificationFields> BlanketOriginal;  ///< labels of the identification fields

    /// The label offered for a row that shows `item`.
    QString Standard_Header(HeaderItem item) const;
    bool operator==(const FormHeader&) const = default;
};

/// The standard layout, labelled in the chosen language. Each row keeps the report variable that it had in
/// `former`.
FormHeader ResetBlanket(const FormHeader& former = {});

/// An identification field's contents, which a header file can carry along.
struct IdentificationValue {
    QString text;         ///< what the field holds
    bool locked = false;  ///< its "don't change" box is ticked
    bool operator==(const IdentificationValue&) const = default;
};
using IdentificationValues = Array<IdentificationValue, IdentificationFields>;

/// Header files (".QH5HEAD"), with the fields' contents when `values` is given. Both throw a FileError; a
/// failed load changes nothing. A file without contents leaves `values` as they are.
void StoreHeader(const QString& path, const FormHeader& header, const IdentificationValues* values = nullptr);
FormHeader LoadHeader(const QString& path, IdentificationValues* values = nullptr);
