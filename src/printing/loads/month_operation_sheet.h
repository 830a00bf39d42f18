#pragma once

class PrintJob;
struct OperatingPeriodsDraft;

/// How much of each calendar month the building and each of its loads operate: a table of the months and
/// the year, and above each month a bar of its share.
void PrintMonthCutOffsSheet(PrintJob& job, const OperatingPeriodsDraft& times);
