#pragma once

#include <QStringList>
#include <functional>

#include "printing/pages/print_job.h"
#include "project/project.h"

/// A description cut into printed rows: row 0 the separator, then each line, a line wider than `maxLength`
/// cut into pieces that fit, shortened five characters at a time. `width` measures a text.
QStringList descriptionRows(const QString& description, double maxLength,
                            const std::function<double(const QString&)>& width);

/// Prints the rows of one description from row `startRow` of the page in hand, starting a new page under the
/// package's title whenever a row has filled the last one, `maxRow`. Gives the row where the next output
/// begins.
int NicePrintRows(PrintJob& job, std::optional<Page>& page, const QStringList& rows, int startRow,
                  int maxRow);

/// The descriptions of all the measures of the project's package, one after the other, each with the
/// package's own lines about it.
Printout measurePackagePrintout(const Project& project);
