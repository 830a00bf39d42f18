#pragma once

// What the two layouts of a system file share: values filed with check words, the places of the table of
// details, and what follows from a system that a file brings.

#include <array>
#include <cstdint>
#include <type_traits>

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/project.h"

namespace systemFile {

/// Files values with a check word after each. Each value is filed by its own type, so there is no kind that
/// the file could not hold.
template <class Filer>
struct Checked {
    static constexpr bool reading = Filer::reading;
    Filer& file;
    bool words = true;  ///< the dialogs' layout has no check words

    void check() {
        constexpr std::int16_t word = 999;
        if (!words) return;
        if constexpr (!Filer::reading)
            file(word);
        else if (file.template next<std::int16_t>() != word)
            throw FileError(Strings(10511));  // Unsynk in file!
    }

    template <class... Values>
    void operator()(Values&... values) {
        ((file(values), check()), ...);
    }
    template <class Stored, class... Values>
    void as(Values&... values) {
        ((file.template as<Stored>(values), check()), ...);
    }
    /// A value that is written, and passed over when read.
    template <class Stored>
    void unread(Stored value = {}) {
        (*this)(value);
    }
    template <class Stored, class Code>
    void choice(Code& code, std::remove_const_t<Code> last) {
        auto stored = static_cast<Stored>(code);
        file.bounded(stored, 0, static_cast<int>(last), "choice");
        check();
        if constexpr (Filer::reading) code = static_cast<Code>(stored);
    }
    /// A real number of a table; null is a place that holds nothing.
    template <class T>
    void real(T* value) {
        if (value)
            as<float>(*value);
        else
            unread<float>();
    }
};

/// One place of the table of six rows by seven columns.
template <class Filer, class Details>
void detail(Checked<Filer> file, Details& details, int row, int column) {
    auto& duct = row == 1 ? details.supplyDuct : details.exhaustDuct;
    auto& fan = row == 3 ? details.supplyFan : details.exhaustFan;
    auto& airing = details.naturalAiring;
    const bool fanRow = row == 3 || row == 4;
    if (fanRow && column == 3) return file.template choice<float>(fan.position, FanPosition::AfterExchanger);
    if (fanRow && column == 4) return file.template choice<float>(fan.motorPlace, MotorPlace::UnheatedSpace);
    if (row == 5 && column == 6) return fileSwitchAtOne(file, airing.inUse);

    std::array<decltype(&details.sensorShare), 7> places{};
    if (row <= 2)
        places = {nullptr, &duct.beforeExchanger, &duct.inExchanger, &duct.afterExchanger};
    else if (fanRow)
        places = {nullptr, &fan.motorEfficiency, &fan.fanEfficiency};
    else if (row == 5)
        places = {nullptr, &details.sensorShare};
    else
        places = {nullptr,
                  &airing.difference1,
                  &airing.difference2,
                  &airing.airChange1(DayPart::Day),
                  &airing.airChange1(DayPart::Night),
                  &airing.airChange2(DayPart::Day),
                  &airing.airChange2(DayPart::Night)};
    file.real(places.at(column));
}

/// What follows from the system a file brings.
void settled(Project& project);

}  // namespace systemFile
