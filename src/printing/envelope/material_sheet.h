#pragma once

#include <QList>

class PrintJob;
struct Material;
struct MaterialSpec;

void printMaterials(PrintJob& job, const QList<MaterialSpec>& materials);

/// The whole library on one page, the air gap first: name, kind code, conductivity and thickness as they are
/// stored. A longer library runs on below the page's usable area, where the cells are cut off.
void printMaterialListSheet(PrintJob& job, const Material& library);
