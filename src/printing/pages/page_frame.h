#pragma once

#include "printing/pages/print_job.h"

/// Draws what every page has: border, logo, title, header and page number. Sets the page's body.
void PrintPageFrame(Page& page, const Letterhead& letterhead, const PageHead& head, int number, int total);
