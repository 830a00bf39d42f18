#include "core/settings/printer_properties.h"

#include "core/field_filing.h"

namespace {

template <class Filer>
void fields(Filer& file, Filed<Filer, PrinterProp> prints) {
    file.spare("PrinterPropClass:", "LPrints");
    file("FontName", prints.FontName);
    file.spare("FontNr", "0");
    file("FontSize", prints.FontSize);
    file.flag("FontBold", prints.FontBold);
    file.flag("FontItalic", prints.FontItalic);
    file("Xo", prints.Xo);
    file("Xs", prints.Xs);
    file("Yo", prints.Yo);
    file("Ys", prints.Ys);
    file.spare("ActivePrint", "0");
    file("preview", prints.preview);
    // Every printout works out its own scale and limits.
    for (const char* label :
         {"Scale_X0", "Scale_Y0", "Scale_X1", "Scale_Y1", "Max_X", "Max_Y", "Min_X", "Min_Y"})
        file.spare(label, "0");
    file.flag("mm_scale", prints.mm_scale);
    file.spare("Status", "0");
}

}  // namespace

void write(FieldWriter& file, const PrinterProp& prints) { fields(file, prints); }
void read(FieldReader& file, PrinterProp& prints) { fields(file, prints); }
