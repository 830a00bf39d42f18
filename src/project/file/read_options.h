#pragma once

#include <QStringList>

/// Two builds of the program wrote fields before the version code announced them.
enum class LayoutOverride {
    None,
    EarlierBuild,  ///< it wrote the generation of the Sveby climate
    LaterBuild,    ///< it wrote the primary-energy data of the rules
};

/// Ways to read a file whose version code does not tell the whole truth.
struct ReadOptions {
    int Pl_ReadAsVersion = 0;  ///< above 0: the layout to begin with, in place of the file's own
    LayoutOverride Pl_LayoutOverride = LayoutOverride::None;
    /// Stops after the constant-flow choices, as a project read only to take parts of it is read: all that
    /// the parts are made of lies before them.
    bool Pl_UpToCavChoice = false;
    QStringList* notices = nullptr;  ///< gets what was mended in an old file or passed over in reading, to be
                                     ///< told; none: nothing is told
};
