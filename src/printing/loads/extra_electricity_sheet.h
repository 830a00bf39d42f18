#pragma once

#include <vector>

#include "printing/pages/print_job.h"

struct ExtraElUser;

/// The extra users of electricity and their totals, on as many pages as they take.
void PrintExtraElSheet(PrintJob& job, const std::vector<ExtraElUser>& users,
                       PageHead::Layout layout = PageHead::Layout::Form);
