#pragma once

// Finding the files of a climate. Letter case never matters. Each search gives a path, or an empty text.

#include <QString>
#include <QStringList>

#include "climate/climate_identity.h"

class Adress;

/// Folders that hold climate files, in the order in which they are searched.
using ClimateFolders = QStringList;

/// The climate folder beside the program.
QString shippedClimateFolder();

/// The climate folder of the settings, if it is not the shipped one; "Climate" in the user's own folder; and
/// last the shipped one.
ClimateFolders climateFolders(const Adress& folderTable);

/// The subfolder of the built-in sites' files.
inline constexpr char klmSubfolder[] = "klm";

/// The subfolder of a generation's hourly files. That of the normal year holds the reference stations' too.
QString SVEBY16_GenerationPlace(SvebyGeneration generation);

/// The file `name`, which may begin with subfolders.
QString findClimateFile(const ClimateFolders& folders, const QString& name);

/// The ".clm" file whose name begins with exactly this number.
QString findNumberedClimate(const ClimateFolders& folders, int number, const QString& subfolder = {});

/// The file beside `path` that differs from it only by having the ending `ending`, such as ".sta".
QString findCompanion(const QString& path, const QString& ending);

/// The site's name as its shipped files have it: in ASCII, and unlike that of any other place.
QString hourlyFileStem(int site);

/// The site's own hourly file. It is named for the site, with or without å, ä and ö, and may go on after a
/// blank or an underscore, or with a digit.
QString findHourlyFile(const ClimateFolders& folders, int site, SvebyGeneration generation);

/// Whether there are any hourly files of `generation` to choose from.
bool hasHourlyFiles(const ClimateFolders& folders, SvebyGeneration generation);

/// The names of the user's own hourly files, without their ending.
QStringList specialSiteNames(const ClimateFolders& folders);
