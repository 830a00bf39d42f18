#pragma once

#include <vector>

#include "climate/climate_folders.h"
#include "project/rules/file_link.h"

class Messages;

inline constexpr char standardLinkFile[] = "Standard_Link.prn";

/// The links from climate files to their passive-house stations and building-rule zones.
/// The passive-house checks only look up a site's links; they take their limits and energy sums from their
/// own criteria, so the links carry nothing else and are never written back.
struct Swedish_Roules_Class {
    static constexpr int maxLinks = 255;

    std::vector<FileLink_Class> FileLink;  ///< at most `maxLinks`
    std::int16_t BBR_Ask = 0;              ///< only stored

    /// The first link of the climate with this site number, or null.
    const FileLink_Class* find(std::int32_t siteNr) const;

    bool operator==(const Swedish_Roules_Class&) const = default;
};

void write(BinaryWriter& file, const Swedish_Roules_Class& links);
void read(BinaryReader& file, Swedish_Roules_Class& links);

/// The link file of the user's own folder, or else of the climate folders. One that is missing or damaged
/// gives a warning and no links.
Swedish_Roules_Class LoadLinkFile(const ClimateFolders& folders, Messages& messages);
