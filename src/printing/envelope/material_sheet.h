#pragma once

#include <QList>

class PrintJob;
struct MaterialSpec;

void printMaterials(PrintJob& job, const QList<MaterialSpec>& materials);
