#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class BinaryReader;
class BinaryWriter;

/// Ties a climate file to what the building rules need to know about its site. It is the only small record of
/// its kind that the program files: records of a file's identity, of file facts, of a memory store and of the
/// heating systems' variables were never made by anything, and are not kept.
struct FileLink_Class {
    QString FileName;                 ///< the climate file
    QString Description;              ///< of the file
    QString OrtName;                  ///< name of the site
    QString FileIdText;               ///< the file's own identification
    std::int32_t IdNr = 0;            ///< identity of the link
    std::int16_t FileGeneration = 0;  ///< generation of the file's format
    std::int16_t TypeCode = 0;        ///< kind of file
    std::int16_t BBR21_Index = 0;     ///< the site's place in the list of BBR 21
    std::int16_t FEBY_Index = 0;      ///< its passive-house station
    std::int16_t BBR15Zon = 0;        ///< its climate zone in BBR 15
    std::int16_t BBR19Zon = 0;        ///< its climate zone from BBR 19 on
    std::int16_t Korr_officiell = 0;  ///< not 0: it has an official correction to the average year
    std::int16_t Korr_Index = 0;      ///< the station of that correction
    float Korr_Value = 0;             ///< its mean temperature, °C
    float Altitude = 0;               ///< m above the sea
    float Latitude = 0;               ///< degrees north
    float Longitude = 0;              ///< degrees east
    float Humidity = 0;               ///< mean humidity
    float FileTemp = 0;               ///< mean temperature of the file, °C
    float Average_Temperature = 0;    ///< mean temperature of the site, °C

    /// Writes the link as record `number` of a list.
    void StoreFile(BinaryWriter& file, std::int16_t number) const;

    /// Reads a link and gives its record number. Where no link begins, it reads two bytes and gives nothing.
    std::optional<std::int16_t> LoadFile(BinaryReader& file);

    bool operator==(const FileLink_Class&) const = default;
};
