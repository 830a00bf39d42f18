#pragma once

// The main envelope data of one building variant, taken from the sheet "BYGGNAD" of a workbook: one variant
// per column, each value in a fixed row.

#include <QString>
#include <variant>

struct Project;
struct ReadWorkbook;

/// The sheet that is read.
inline const QString importedSheetName = "BYGGNAD";

/// The variant columns of the sheet and the captions of their choices.
struct ImportVariant {
    QString caption;
    QChar column;
};
inline constexpr int importVariantCount = 4;
ImportVariant importVariant(int index);

/// Why an import was refused: what is wrong, and in which cell, such as "F23".
struct ImportFault {
    QString cell;
    QString reason;
};

/// `project` with the values of column `column`, or the first cell that cannot be taken. The whole column is
/// checked before anything is set, so a refused import changes nothing. An empty site cell keeps the site.
std::variant<Project, ImportFault> importBuilding(const ReadWorkbook& workbook, QChar column,
                                                  const Project& project);
