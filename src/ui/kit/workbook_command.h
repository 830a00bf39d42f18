#pragma once

#include "exchange/workbook.h"

class QWidget;
class Workspace;

/// What every export to a spreadsheet does: asks for a file name, writes the workbook and opens it. Failures
/// are reported, in the export's own words where it has them.
void exportWorkbook(QWidget* parent, Workspace& workspace, const QList<Sheet>& sheets,
                    const QString& failure = {});

/// Where an export with this file ending is proposed to go: beside the project, under its name.
QString exportProposal(Workspace& workspace, const QString& suffix);
