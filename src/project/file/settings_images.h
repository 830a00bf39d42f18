#pragma once

// The settings images of the program's earliest versions: a text dump of the settings, and two readers of
// the fixed-width images that those versions kept. Today's settings file is another layout (settings_file.h);
// the dump cannot be read back by either reader.

#include <QByteArray>
#include <QString>
#include <functional>

class BinaryReader;
class BinaryWriter;
struct ProgramSettings;
struct UvalBaseType;

/// The slab calculator's input in the 38 bytes that the images read it from: the mode word (always 0 here,
/// since no envelope dialog is open while settings are written), a spare word, then the fields.
void writeSlab(BinaryWriter& file, const UvalBaseType& slab);

/// The text dump, one value a line.
QByteArray settingsDump(const ProgramSettings& settings);

/// Writes the dump as "QH5.INI" into `folder`. A read-only file is replaced only when `clearReadOnly` agrees.
/// False when it was refused; throws a FileError when writing fails, and when the file would be the settings
/// file itself.
bool progimage_store(const ProgramSettings& settings, const QString& folder,
                     const std::function<bool()>& clearReadOnly);

/// How a reader ended.
enum class ImageEnd {
    Complete,  ///< at the end its version gives
    Unknown,   ///< at a marker or a version that it does not know; the settings read so far are kept
};

/// Reads a fixed-width image whose first value is its version code. A file that ends early, or that is
/// missing, throws a FileError and changes nothing.
ImageEnd Get_ProgramImage(ProgramSettings& settings, const QString& path);

/// Reads the oldest image from `file`, which stands on the first value after the version code `version`.
ImageEnd Get_ProgramImage_OLD(ProgramSettings& settings, BinaryReader& file, int version);

/// The same on a file, whose first two bytes are the version code.
ImageEnd Get_ProgramImage_OLD(ProgramSettings& settings, const QString& path);
