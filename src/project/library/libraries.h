#pragma once

#include <functional>
#include <optional>

#include "climate/reference_libraries.h"
#include "core/settings/folder_table.h"
#include "project/envelope/layers/construction_layers.h"
#include "project/library/energy_catalogue.h"
#include "project/library/material_library.h"
#include "project/library/reference_lists.h"
#include "project/library/standard_materials.h"
#include "project/rules/standard_links.h"

class Messages;

/// The reference data that the program reads when it starts, and again when the language changes.
struct Libraries {
    QList<WindowType> WindowTypeList;
    QList<PeopleEntry> PeopleList;
    AuthoritySections AuthorityTexts;
    Material MaterialLibrary;
    bool MaterialListChanged = false;  ///< the user has edited the materials since they were read
    /// What facade elements choose their layers from: read only where the marker of the materials of 2018,
    /// the file "qh5-2018.psd", lies in the user's own folder, and otherwise empty.
    StdMaterial_Class StandardMaterials;
    PrimEnergyData EnergyCatalogue;
    UValue_Class ConstructionLayers;  ///< what the graphical layer editor last confirmed in this session
    UValue_Class EditLayers;          ///< the layer editor's working copy as its window last left it
    ClimateLibClass Climate;
    /// The climates' links to their passive-house stations and zones, read when they are first needed.
    std::optional<Swedish_Roules_Class> StandardLinks;
};

struct MissingFile {
    QString folder;
    QString name;
    QString description;  ///< what the file is for, in the user's words
};

/// Where the user says that a missing file is.
struct LocatedFile {
    QString folder;
    QString name;
    /// The chosen file is used from now on; otherwise the missing name is looked for in the folder. The
    /// folder is remembered either way.
    bool asDefault = true;
};

/// The user's part in the loading. Either may be left out.
struct LibraryDialogue {
    std::function<void(const QString& text)> progress;
    /// Gives nothing when the user goes on without the file.
    std::function<std::optional<LocatedFile>(const MissingFile&)> locate;
    /// Runs once the reference libraries are read, before the climate libraries are.
    std::function<void()> beforeClimate;
};

/// Reads all libraries. One that is missing or damaged is reported and stays empty, or keeps its built-in
/// contents; the others are read all the same. Places that the user points out go into `folders`.
Libraries loadLibraries(Adress& folders, Messages& messages, const LibraryDialogue& dialogue = {});

/// The path of the file of a kind: in the chosen language, or else in another, or else where the user says.
/// Empty when it is not to be found.
QString OpenFileAtNear(Adress& folders, FileKind kind, const QString& description, Messages& messages,
                       const LibraryDialogue& dialogue);

/// Saves the materials in the user's own folder, if they have been changed. Throws a FileError.
void storeMaterials(const Libraries& libraries, const Adress& folders);
