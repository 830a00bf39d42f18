#include "project/rules/standard_links.h"

#include "core/binary_filing.h"
#include "core/messages.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

/// The number of links is stored behind a code for its type.
enum class CountType : std::int16_t { Int16 = 2, Int32, Float, Double };

/// Site numbers from here on stand for no site.
constexpr std::int32_t noSite = 999'999;

double readCount(BinaryReader& file) {
    switch (file.next<CountType>()) {
        case CountType::Int16: return file.next<std::int16_t>();
        case CountType::Int32: return file.next<std::int32_t>();
        case CountType::Float: return file.next<float>();
        case CountType::Double: return file.next<double>();
    }
    file.fail("the number of links is not a number");
}

}  // namespace

const FileLink_Class* Swedish_Roules_Class::find(std::int32_t siteNr) const {
    const auto link = std::ranges::find(FileLink, siteNr, &FileLink_Class::IdNr);
    return link == FileLink.end() || siteNr >= noSite ? nullptr : &*link;
}

void write(BinaryWriter& file, const Swedish_Roules_Class& links) {
    file(CountType::Int16);
    file.bounded(static_cast<std::int16_t>(links.FileLink.size()), 0, links.maxLinks, "number of links");
    std::int16_t number = 0;
    for (const FileLink_Class& link : links.FileLink) link.StoreFile(file, ++number);
    file(links.BBR_Ask);
}

void read(BinaryReader& file, Swedish_Roules_Class& links) {
    const double count = readCount(file);
    if (count < 0 || count > links.maxLinks) file.fail("impossible number of links");
    links.FileLink.assign(static_cast<std::size_t>(roundToInt(count)), {});
    // Reading stops at a link that is not the next one; those before it stand. The link read in part is none.
    for (std::size_t index = 0; index < links.FileLink.size(); ++index) {
        if (links.FileLink[index].LoadFile(file) != static_cast<std::int16_t>(index + 1)) {
            links.FileLink.resize(index);
            return;
        }
    }
    file(links.BBR_Ask);
}

Swedish_Roules_Class LoadLinkFile(const ClimateFolders& folders, Messages& messages) {
    const QString path = findClimateFile(ClimateFolders{userFolder()} + folders, standardLinkFile);
    if (path.isEmpty()) {
        messages.warn(Strings(19055));  // Cannot find the climate link file!
        return {};
    }
    try {
        BinaryReader file(readFile(path));
        Swedish_Roules_Class links;
        read(file, links);
        return links;
    } catch (const Error& error) {
        messages.warn(path + ": " + error.message());
        return {};
    }
}
