#pragma once

// The drawn building printed as a listing of its bodies, surface descriptions and constructions.

class PrintJob;
struct QH5ArchFile;

/// As the building editor prints it: 40 lines a page, the number of pages in the title.
void PrintGraph(PrintJob& job, const QH5ArchFile& model);

/// The sheet "Graphic input" of the print selection, every page numbered in its subtitle.
namespace PrintArch {
/// The pages that the listing takes; none for a model that lists nothing.
int NrOfPage(const QH5ArchFile& model);
void PrintData(PrintJob& job, const QH5ArchFile& model);
}  // namespace PrintArch
