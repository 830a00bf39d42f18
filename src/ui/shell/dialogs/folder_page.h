#pragma once

#include <functional>

#include "ui/kit/form.h"

class Adress;

/// Reads the energy catalogue of the file at a path into the program's, at once.
using CatalogueReading = std::function<void(const QString& path)>;

/// The options' page on which the folder table is edited, one kind of file at a time. The kinds from the
/// energy catalogue on have a button that reads the catalogue from the folder and file shown, in the
/// program's language; it has an effect on the catalogue's own row alone.
void addFolderPage(Form page, Adress& folders, const CatalogueReading& readCatalogue = {});
