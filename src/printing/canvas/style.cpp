/*
 * Picks diagram colours by number and packs colours into the numbers that files store, red in the
 * lowest byte.
 */
#include "printing/canvas/style.h"

#include <array>
#include <cstdlib>

QColor colours::series(int index) {
    static constexpr std::array<QRgb, 10> palette = {0x2c70be, 0xe07b26, 0x3e9654, 0xcd3e32, 0x8559b5,
                                                     0x1fa3ab, 0x8c5a44, 0xd467ac, 0x9aa024, 0x6b727b};
    const int position = std::abs(index);
    // Each further round of ten is lighter: 13 takes entry 3 at 130 %, and 30 starts again like 0.
    // Negative numbers count as positive.
    return QColor(palette[position % palette.size()]).lighter(100 + 30 * (position / 10 % 3));
}

QColor colours::climateZone(int zone) {
    switch (zone) {
        case 1: return {65, 149, 209};
        case 2: return {65, 197, 125};
        case 3: return {255, 65, 65};
        case 4: return {255, 255, 65};
        default: return Qt::white;
    }
}

QColor colourFromNumber(int number) { return {number & 255, (number >> 8) & 255, (number >> 16) & 255}; }

int numberOfColour(const QColor& colour) { return colour.red() | colour.green() << 8 | colour.blue() << 16; }
