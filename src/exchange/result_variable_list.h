#pragma once

// A list of chosen result variables, each named by its group, its number and up to six indexes, with a
// tagged text form of its own.

#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct ExcelData_Class {
    std::int16_t Groupe = 0;                ///< the result group
    std::int16_t variable = 0;              ///< the variable within the group
    std::int16_t Index_Nr = 0;              ///< how many of the indexes are used
    std::array<std::int16_t, 6> indexes{};  ///< Index_1 to Index_6
    bool operator==(const ExcelData_Class&) const = default;
};

struct ExcelDatas_Class {
    static constexpr int capacity = 2500;
    std::vector<ExcelData_Class> DS;  ///< entries 1 to DSN, here from 0

    /// "<DSN>n</>", then for each entry "<DS(i)>" and its nine tagged numbers.
    QStringList Save() const;
    /// Writes those lines to the file, each ended by CR LF; a FileError names the file when that fails.
    void Save(const QString& FullFileName) const;
    /// The list that such lines describe; what does not fit the form is passed over.
    static ExcelDatas_Class load(const QStringList& lines);
    bool operator==(const ExcelDatas_Class&) const = default;
};
