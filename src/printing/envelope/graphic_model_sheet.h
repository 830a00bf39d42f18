#pragma once

// The drawn building printed as a listing of its bodies, surface descriptions and constructions.

class PrintJob;
struct QH5ArchFile;

/// As the building editor prints it: 40 lines a page, the number of pages in the title.
void printGraphicModelDescription(PrintJob& job, const QH5ArchFile& model);

/// The sheet "Graphic input" of the print selection: every page numbered in its subtitle. A model that lists
/// nothing prints no page.
void PrintArchSheet(PrintJob& job, const QH5ArchFile& model);
