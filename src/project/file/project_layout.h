#pragma once

// The order of everything in a project file. There is no directory and there are no lengths: repeats of the
// version code and check words are all that keep a reader in step.

#include <QString>

#include "project/file/read_options.h"

class BinaryReader;
class BinaryWriter;
struct Project;

/// What a file holds about itself rather than about the project.
struct FileMarks {
    int version = 0;    ///< the code that it begins with
    QString lead;       ///< the writer's decimal sign, followed by the path that it wrote to
    QString notesText;  ///< the plain notes, or the path of the formatted ones
    QString siteText;   ///< read from 2002 on: the text filed before the climate's name, as it stands
};

void writeProjectLayout(BinaryWriter& file, const Project& project, const FileMarks& marks);

/// Reads on from behind the version code, which `marks` already holds. What the file lacks stays as it is in
/// `project`.
void ReadProjectBody(BinaryReader& file, Project& project, FileMarks& marks, const ReadOptions& options);

/// The same as far as the change stamp: the descriptions and the site on the way.
void readUpToChangeTime(BinaryReader& file, Project& project, FileMarks& marks);

/// The same as far as the heated floor area, which every layout since 1996 has in the same place.
float readFloorArea(BinaryReader& file);
