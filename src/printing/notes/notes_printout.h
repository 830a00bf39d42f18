#pragma once

#include <memory>

#include "printing/pages/print_job.h"

class QTextDocument;

/// The notes on one page under the title "Notes": what does not fit on it is left out.
Printout notesPrintout(std::shared_ptr<const QTextDocument> notes);
