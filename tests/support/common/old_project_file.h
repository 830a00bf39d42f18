#pragma once

// Project files of 1996 and 1997, put together byte by byte from the description of their layout.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class OldFile {
public:
    OldFile& i2(int value) { return put(static_cast<std::int16_t>(value)); }
    OldFile& r4(float value) { return put(value); }
    OldFile& r8(double value) { return put(value); }
    /// Letters below 128 keep their codes; a 0 ends the text.
    OldFile& text(const char* value) {
        for (const char* c = value; *c; ++c) i2(*c);
        return i2(0);
    }
    OldFile& reals(std::initializer_list<float> values) {
        for (float value : values) r4(value);
        return *this;
    }
    OldFile& words(std::initializer_list<int> values) {
        for (int value : values) i2(value);
        return *this;
    }
    QByteArray bytes;

private:
    template <class T>
    OldFile& put(T value) {
        char buffer[sizeof(T)];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, sizeof(T));
        return *this;
    }
};

struct OldChoices {
    int version = 199602;
    float heatedArea = 1200;
    float wallU = 0.3F;
    float wallArea = 300;
    std::int16_t oldSite = 4;
    std::function<void(OldFile&)> angle = [](OldFile& file) { file.i2(4).r4(12.5F); };  // a tagged Single
    std::function<void(OldFile&)> unused = [](OldFile& file) { file.i2(2).i2(0); };     // after the site
    std::optional<float> closing;  ///< the version code by default
    std::int16_t systemType = 2;
};

/// The fields in the order of the layout. Room type I has lighting 10·I + 1..4, persons 10·I + 5, 6 and
/// machines 10·I + 7, 8; coincidences are those divided by 100.
inline QByteArray oldFile(const OldChoices& choices = {}) {
    OldFile file;
    const float w = choices.wallArea, u = choices.wallU;
    file.r4(static_cast<float>(choices.version)).text("C:\\QH5\\KONTOR.QH5");
    file.reals({w, w / 2, w / 2, w}).i2(0);                       // wall areas, their mode 0 → 1
    file.reals({0.05F, 0.02F, 0.02F, 0.0075F}).i2(2);             // heaviness
    file.reals({u, u, u, u, 0, 0, 0, 0}).i2(4);                   // U-values, spare
    file.reals({40, 10, 10, 20}).i2(2);                           // window areas
    file.reals({0.6F, 0.6F, 0.6F, 0.6F}).i2(1);                   // solar factors
    file.reals({u * 8, u * 8, u * 8, u * 8}).i2(1);               // window U-values
    file.reals({90, 90, 90, 90}).words({-1, 0, 0, -1});           // glass shares, shading flags
    file.reals({400, 0.02F, u / 2, 55});                          // roof; the fourth is dropped
    file.reals({400, 0.05F, 0.25F, 9, 0});                        // base
    file.reals({400, 0.05F, 0, 3, 0}).r4(17);                     // storeys, moving temperature
    file.reals({21, 99}).reals({25, 99}).text("x").i2(-1).r4(1);  // temperatures, a text, sun, area
    choices.angle(file);
    file.reals({0.6F, 2400, choices.heatedArea}).i2(1).words({-1, 0, -1, 0, -1});
    file.i2(-1).i2(choices.systemType);  // flow choice, system type
    file.reals({0.7F, 17, 19}).reals({0.35F, 0.3F, 2.5F}).r4(800000);
    file.words({-1, 2, -1}).reals({1.5F, 0.4F, 0.8F, 30}).r4(0.2F);
    file.reals({21, 14, 0.4F, 0.2F}).words({7, 7}).words({1, 2, 3, 4, 5, 6});
    file.i2(-1).r4(2.2F).i2(0).reals({7, 8, 9, 10}).i2(0);                   // air handler, alfas, no chiller
    file.reals({0.15F, 2, 0.3F, 0.1F, 0.25F, 0.05F, 0}).reals({1, 24, 18});  // leakage, layers, night
    file.words({-1, -1, 0, -1, -1, 0}).reals({3, 12, 3600}).i2(-1).i2(0);
    file.i2(-1);  // areas in m²
    for (int room = 1; room <= 5; ++room) {
        const auto value = [&](int n) { return static_cast<float>(10 * room + n); };
        file.r4(room == 1 ? 1200 : 0).i2(room == 1 ? -1 : 0);
        file.reals({value(1), value(2), value(3), value(4), value(5), value(6), value(7), value(8)});
        file.text(room == 1 ? "Kontor" : "");
        for (int n = 1; n <= 8; ++n) file.r4(value(n) / 100);
    }
    file.r4(0.3F).words({2, -1});
    for (const char* line : {"Nr", "Projekt", "Kund", "", "", "", "", "Beskrivning", "", "1997-03-01"})
        file.text(line);
    file.words({0, -1}).i2(choices.oldSite);
    choices.unused(file);
    file.reals({5, 6}).r8(970301120000.0);
    if (choices.version > 199602) file.i2(-1).r4(30).reals({1, 2, 3, 4, 5, 6});
    file.r4(choices.closing.value_or(static_cast<float>(choices.version)));
    return file.bytes;
}
