/*
 * Makes the standard header layout, and stores and loads headers as bare lines. One list of fields
 * drives both the writer and the reader, so a value is known by its place alone: 11 labels, then 6
 * lines for each of the 30 rows, 191 in all, then the contents of the identification fields if
 * they were stored. A change in the order or number of values makes existing files unreadable or
 * shifts their contents.
 */
#include "core/settings/form_header.h"

#include "core/field_filing.h"
#include "core/texts.h"
#include "platform/text_files.h"

namespace {

/// A header file has bare values, one per line. A number has its sign or a blank before it and a blank after.
struct LineWriter {
    static constexpr bool reading = false;
    QStringList lines;

    // A line break inside a text would move all later values down a line, so a mark stands in for
    // it.
    void operator()(QString text) { lines << text.replace('\n', "</br>"); }
    // Flags and enumerations pass through here as well: true becomes " 1 " and -2 becomes "-2 ".
    template <class T>
    requires std::is_scalar_v<T>
    void operator()(T value) { lines << QString::asprintf("% d ", static_cast<int>(value)); }
};

struct LineReader {
    static constexpr bool reading = true;
    FieldReader file;

    void operator()(QString& text) { text = file.rawLine().replace("</br>", "\n"); }
    template <class T>
    void operator()(T& value) {
        bool isNumber = false;
        // The conversion ignores the blanks around the number, and fails for text and for values
        // beyond 16 bits.
        value = static_cast<T>(file.rawLine().toShort(&isNumber));
        if (!isNumber) file.refuseValue();
    }
};

template <class Filer>
void fields(Filer& file, Filed<Filer, FormHeader> header) {
    for (auto& label : header.BlanketOriginal) file(label);
    for (auto& row : header.rows) {
        file(row.BlanketHeader);
        file(row.BlanketHeaderVisible);
        file(row.item);
        file(row.variable);
        file(row.subIndex);
        file(row.BlanketHeaderMLine);
    }
}

}  // namespace

QString FormHeader::Standard_Header(HeaderItem item) const {
    if (item == HeaderItem::ProjectFile) return Strings(2469);  // Project file
    if (const int field = identificationField(item); field >= 0) return BlanketOriginal(field);
    // Reached by InputValue, for one: 15 - 4 = 11 lies past the last field, 10, so the label is
    // "Std hd 15".
    return "Std hd " + QString::number(static_cast<int>(item));
}

FormHeader ResetBlanket(const FormHeader& former) {
    // Assignment no., Project, Customer, Customer's ref., Our ref., Description, Date, ID1 to ID4
    constexpr Array<int, IdentificationFields> labels{832,  833,  2476, 835,  836, 983,
                                                      2475, 7085, 7086, 7087, 7088};
    // Pairs of row and field. Rows count down three columns of ten, so {13, 1} puts the project on
    // the fourth line of the second column. The four free fields get no row.
    constexpr std::pair<int, int> fieldOfRow[] = {{3, 0}, {4, 2}, {5, 5}, {13, 1}, {14, 3}, {23, 6}, {24, 4}};
    constexpr int descriptionRow = 5;

    FormHeader header;
    // The labels must be set before any row is shown, because Standard_Header takes them from this
    // header.
    for (const int field : IdentificationFields{}) header.BlanketOriginal(field) = Strings(labels(field));
    for (const int row : FormHeader::Rows{}) {
        // The report variable that a row showed stays at hand, should the row show it again.
        header.rows(row) = {.BlanketHeader = "Head " + QString::number(row),
                            .variable = former.rows(row).variable,
                            .subIndex = former.rows(row).subIndex};
    }
    const auto show = [&](int row, HeaderItem item) {
        HeaderRow& shown = header.rows(row);
        shown.BlanketHeader = header.Standard_Header(item);
        shown.BlanketHeaderVisible = true;
        shown.item = item;
    };
    show(0, HeaderItem::ProjectFile);
    for (const auto& [row, field] : fieldOfRow) show(row, identificationItem(field));
    header.rows(descriptionRow).BlanketHeaderMLine = true;
    return header;
}

void StoreHeader(const QString& path, const FormHeader& header, const IdentificationValues* values) {
    LineWriter file;
    fields(file, header);
    if (values) {
        for (const IdentificationValue& value : *values) {
            file(value.text);
            file(value.locked);
        }
    }
    writeLines(path, file.lines);
}

FormHeader LoadHeader(const QString& path, IdentificationValues* values) {
    LineReader reader{FieldReader(readLines(path))};
    FormHeader header;
    fields(reader, header);
    if (!values) return header;

    // Reading goes into a copy, so a fault halfway leaves the caller's values untouched.
    IdentificationValues loaded = *values;
    for (IdentificationValue& value : loaded) {
        // The file may end before any of these lines; what it lacks keeps the caller's value.
        if (!reader.file.atEnd()) reader(value.text);
        if (!reader.file.atEnd()) reader(value.locked);
    }
    *values = loaded;
    return header;
}
