#include "core/settings/printer_properties.h"

#include "core/field_filing.h"
#include "platform/error.h"

namespace {

/// The settings file's block, or the older image's own form: "FontNAME", the margins left, top, right,
/// bottom, and neither the millimetre scale nor the status.
template <class Filer>
void fields(Filer& file, Filed<Filer, PrinterProp> prints, bool older = false) {
    if (!older) file.spare("PrinterPropClass:", "LPrints");
    file(older ? "FontNAME" : "FontName", prints.FontName);
    file("FontNr", prints.FontNr);
    file("FontSize", prints.FontSize);
    file.flag("FontBold", prints.FontBold);
    file.flag("FontItalic", prints.FontItalic);
    file("Xo", prints.Xo);
    file(older ? "Yo" : "Xs", older ? prints.Yo : prints.Xs);
    file(older ? "Xs" : "Yo", older ? prints.Xs : prints.Yo);
    file("Ys", prints.Ys);
    // No window draws onto a printer in its place: each printout has a canvas of its own, so nothing prints
    // while the settings are stored, and nothing is kept of what is read.
    file.spare("ActivePrint", "0");
    file("preview", prints.preview);
    file("Scale_X0", prints.Scale_X0);
    file("Scale_Y0", prints.Scale_Y0);
    // Every printout works out its own scale and limits.
    for (const char* label : {"Scale_X1", "Scale_Y1", "Max_X", "Max_Y", "Min_X", "Min_Y"})
        file.spare(label, "0");
    if (older) return;
    file.flag("mm_scale", prints.mm_scale);
    file("Status", prints.Status);
}

}  // namespace

void write(FieldWriter& file, const PrinterProp& prints) { fields(file, prints); }
void writeOlderForm(FieldWriter& file, const PrinterProp& prints) { fields(file, prints, true); }
void read(FieldReader& file, PrinterProp& prints) {
    // A corrupt line ends the block: the fields after it keep their values, and the other settings are read.
    try {
        fields(file, prints);
    } catch (const FieldsEndEarly&) {
        throw;
    } catch (const FileError&) {
    }
}
