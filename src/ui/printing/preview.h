#pragma once

#include "printing/pages/print_job.h"

class QWidget;
class Workspace;

/// The pages as the printer will get them, drawn by the same printout, with the preview's own print button.
void previewPrintout(QWidget* parent, Workspace& workspace, const Printout& printout);
