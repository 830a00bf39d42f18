/*
 * Files a FileLink_Class as a mark, a number and then its fields, and reads it back in the same
 * order.
 */
#include "project/rules/file_link.h"

#include "core/binary_filing.h"

namespace {

constexpr std::int16_t linkMark = 9898;

// One list serves both writing and reading, so the two can't drift apart; its order is the file's
// layout.
template <class Filer>
void fields(Filer& file, Filed<Filer, FileLink_Class> link) {
    file(link.FileName, link.OrtName, link.FileIdText, link.Description, link.IdNr, link.FileGeneration);
    file(link.BBR21_Index, link.FEBY_Index, link.Korr_officiell, link.Korr_Index, link.Korr_Value);
    file(link.BBR15Zon, link.BBR19Zon, link.TypeCode, link.Altitude, link.Latitude, link.Longitude);
    file(link.Humidity, link.FileTemp, link.Average_Temperature);
}

}  // namespace

void FileLink_Class::StoreFile(BinaryWriter& file, std::int16_t number) const {
    file(linkMark, number);
    fields(file, *this);
}

std::optional<std::int16_t> FileLink_Class::LoadFile(BinaryReader& file) {
    // Without the mark the link keeps its values, but the two bytes have been read.
    if (file.next<std::int16_t>() != linkMark) return std::nullopt;
    const auto number = file.next<std::int16_t>();
    fields(file, *this);
    return number;
}
