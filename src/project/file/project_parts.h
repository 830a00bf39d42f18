#pragma once

// Parts of the construction that can be taken from another project into the open one.

struct Project;

enum class ProjectPart {
    All,            ///< the whole construction: all below and the roof, base, doors, ground and volume
    Facades,        ///< the walls
    Windows,        ///< the facades' windows
    Solarshadings,  ///< the movable solar protection
    Thermalbridge,  ///< the thermal bridges and the mean U-value data
};

/// The open project with the chosen part of the other project in place of its own. All else stays.
Project withPartOf(Project open, const Project& other, ProjectPart part);
