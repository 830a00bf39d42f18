#include "core/settings/printer_properties.h"

#include "core/field_filing.h"
#include "platform/error.h"

namespace {

template <class Filer>
void fields(Filer& file, Filed<Filer, PrinterProp> prints) {
    file.spare("PrinterPropClass:", "LPrints");
    file("FontName", prints.FontName);
    file("FontNr", prints.FontNr);
    file("FontSize", prints.FontSize);
    file.flag("FontBold", prints.FontBold);
    file.flag("FontItalic", prints.FontItalic);
    file("Xo", prints.Xo);
    file("Xs", prints.Xs);
    file("Yo", prints.Yo);
    file("Ys", prints.Ys);
    // No window draws onto a printer in its place: each printout has a canvas of its own, so nothing prints
    // while the settings are stored, and nothing is kept of what is read.
    file.spare("ActivePrint", "0");
    file("preview", prints.preview);
    file("Scale_X0", prints.Scale_X0);
    file("Scale_Y0", prints.Scale_Y0);
    // Every printout works out its own scale and limits.
    for (const char* label : {"Scale_X1", "Scale_Y1", "Max_X", "Max_Y", "Min_X", "Min_Y"}) file.spare(label, "0");
    file.flag("mm_scale", prints.mm_scale);
    file("Status", prints.Status);
}

}  // namespace

void write(FieldWriter& file, const PrinterProp& prints) { fields(file, prints); }
void read(FieldReader& file, PrinterProp& prints) {
    // A corrupt line ends the block: the fields after it keep their values, and the other settings are read.
    try {
        fields(file, prints);
    } catch (const FieldsEndEarly&) {
        throw;
    } catch (const FileError&) {
    }
}
