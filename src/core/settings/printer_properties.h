#pragma once

#include <QString>
#include <cstdint>

class FieldReader;
class FieldWriter;

/// The font and page corrections of all printouts.
struct PrinterProp {
    QString FontName = "Arial";  ///< the printing font
    std::int16_t FontNr = 0;     ///< kept and filed; no printout reads it
    std::int16_t FontSize = 8;   ///< base size, points
    bool FontBold = false;       ///< the font is bold
    bool FontItalic = false;     ///< the font is italic
    float Xo = 0;                ///< the page origin's distance from the left of the printable area, cm
    float Xs = 0;                ///< correction of the page's width, cm
    float Yo = 0;                ///< the page origin's distance from the top, cm
    float Ys = 0;                ///< correction of the page's height, cm
    bool preview = false;        ///< printouts go to the screen first
    float Scale_X0 = 0;          ///< copy of Xo for the print selections' page sketch; kept and filed, cm
    float Scale_Y0 = 0;          ///< copy of Yo, likewise, cm
    bool mm_scale = false;       ///< a page centimetre is a paper centimetre; otherwise the page is fitted
    std::int16_t Status = 0;     ///< kept and filed
    bool operator==(const PrinterProp&) const = default;
};

// A print column whose value printer prints nothing has no caller, and so no place here.

/// The record of the settings file.
void write(FieldWriter& file, const PrinterProp& prints);
void read(FieldReader& file, PrinterProp& prints);
/// The form of the older program image: 19 lines.
void writeOlderForm(FieldWriter& file, const PrinterProp& prints);
