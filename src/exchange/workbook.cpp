/*
 * Writes sheets of texts and numbers as an xlsx workbook with libxlsxwriter, or gives one sheet as
 * tab-separated text. A Sheet collects its cells under row and column numbers that start at 1.
 * writeWorkbook loads the library through xlsx(), lets a Writer turn each sheet into a worksheet
 * of a draft in a temporary folder, and copies the draft to the target only when closing reported
 * no failure. The Writer notes library failures instead of stopping, so close() has to be called
 * and its answer heeded.
 */
#include "exchange/workbook.h"

#include <xlsxwriter.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <tuple>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/number_format.h"
#include "core/texts.h"
#include "exchange/pasted_text.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/private_library.h"

namespace {

/// The functions of the workbook library that the writer calls, from a copy of the library of its own.
struct XlsxWriter {
    // Has to stay the first member: members are initialised in the order of their declaration, and
    // the pointers below are looked up through this one.
    PrivateLibrary library{QStringLiteral(XLSXWRITER_FILE_NAME)};
    decltype(&workbook_new) newWorkbook = library.function<decltype(workbook_new)>("workbook_new");
    decltype(&workbook_validate_sheet_name) validateSheetName =
        library.function<decltype(workbook_validate_sheet_name)>("workbook_validate_sheet_name");
    decltype(&workbook_add_worksheet) addWorksheet =
        library.function<decltype(workbook_add_worksheet)>("workbook_add_worksheet");
    decltype(&workbook_add_format) addFormat =
        library.function<decltype(workbook_add_format)>("workbook_add_format");
    decltype(&workbook_close) close = library.function<decltype(workbook_close)>("workbook_close");
    decltype(&lxw_workbook_free) freeWorkbook =
        library.function<decltype(lxw_workbook_free)>("lxw_workbook_free");
    decltype(&worksheet_set_column) setColumn =
        library.function<decltype(worksheet_set_column)>("worksheet_set_column");
    decltype(&worksheet_set_row) setRow = library.function<decltype(worksheet_set_row)>("worksheet_set_row");
    decltype(&worksheet_write_string) writeString =
        library.function<decltype(worksheet_write_string)>("worksheet_write_string");
    decltype(&worksheet_write_number) writeNumber =
        library.function<decltype(worksheet_write_number)>("worksheet_write_number");
    decltype(&format_set_bold) setBold = library.function<decltype(format_set_bold)>("format_set_bold");
    decltype(&format_set_num_format) setNumberFormat =
        library.function<decltype(format_set_num_format)>("format_set_num_format");
    decltype(&format_set_text_wrap) setTextWrap =
        library.function<decltype(format_set_text_wrap)>("format_set_text_wrap");
    /// Where the library's C library keeps the reason of its last failure. Loaded apart, the library may have
    /// a C library of its own, whose errno is not the program's.
    decltype(&__errno_location) errorNumber =
        library.function<decltype(__errno_location)>("__errno_location");
};

/// Loaded at the first workbook; a failure to load is told then, and tried again at the next.
const XlsxWriter& xlsx() {
    static const XlsxWriter loaded;
    return loaded;
}

/// A workbook on its way to a file. The first failure is kept until it is closed.
class Writer {
public:
    explicit Writer(const QString& path) : book_(xlsx().newWorkbook(QFile::encodeName(path).constData())) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        // A workbook is left here only if close() was not called, as when an exception passes;
        // close() clears the pointer.
        if (book_) xlsx().freeWorkbook(book_);
    }

    void add(const Sheet& sheet) {
        // Without a workbook or worksheet the sheet is skipped and counted as a failure, which
        // close() then reports.
        lxw_worksheet* target = book_ ? addWorksheet(sheet.name) : nullptr;
        if (!target) return check(LXW_ERROR_MEMORY_MALLOC_FAILED);
        // Sheet counts from 1, the library from 0: column 3 is passed as first and last column 2.
        for (const auto& [column, width] : sheet.columnWidths)
            check(xlsx().setColumn(target, column - 1, column - 1, width, nullptr));
        for (const auto& [row, height] : sheet.rowHeights)
            check(xlsx().setRow(target, static_cast<lxw_row_t>(row - 1), height, nullptr));
        for (const auto& [place, cell] : sheet.cells) write(target, place.first - 1, place.second - 1, cell);
    }

    bool close() {
        if (!book_) return false;
        // workbook_close frees the workbook even when it fails, so the pointer is given up first
        // and the destructor cannot free it again. This also runs after an earlier failure.
        check(xlsx().close(std::exchange(book_, nullptr)));
        return !failed_;
    }

private:
    // A later success cannot wipe out an earlier failure.
    void check(lxw_error result) { failed_ |= result != LXW_NO_ERROR; }

    /// A name that spreadsheets refuse, such as one that is taken, gives way to "Sheet2" and so on.
    lxw_worksheet* addWorksheet(QString name) {
        static const QRegularExpression forbidden(R"([\[\]:*?/\\])");
        // "Kostnad/år" becomes "Kostnad år". The cut comes before the validation, so of two long
        // names that agree in their first LXW_SHEETNAME_MAX characters, the second counts as taken
        // and gets the library's own name.
        const QByteArray utf8 = name.replace(forbidden, " ").left(LXW_SHEETNAME_MAX).toUtf8();
        const bool usable =
            !utf8.isEmpty() && xlsx().validateSheetName(book_, utf8.constData()) == LXW_NO_ERROR;
        return xlsx().addWorksheet(book_, usable ? utf8.constData() : nullptr);
    }

    void write(lxw_worksheet* sheet, int row, int column, const SheetCell& cell) {
        if (const auto* text = std::get_if<QString>(&cell.value))
            check(xlsx().writeString(sheet, row, column, text->toUtf8().constData(), formatOf(cell)));
        else
            check(xlsx().writeNumber(sheet, row, column, std::get<double>(cell.value), formatOf(cell)));
    }

    lxw_format* formatOf(const SheetCell& cell) {
        // A reference into the map: a new combination of bold, wrap and number format starts as
        // null, and assigning to `format` stores it. Cells that look alike thus share one format,
        // which belongs to the workbook.
        lxw_format*& format = formats_[{cell.bold, cell.wrap, cell.format}];
        if (format) return format;
        format = xlsx().addFormat(book_);
        if (cell.bold) xlsx().setBold(format);
        if (cell.wrap) xlsx().setTextWrap(format);
        if (!cell.format.isEmpty()) xlsx().setNumberFormat(format, cell.format.toUtf8().constData());
        return format;
    }

    // Null if the workbook could not be made, and again after close().
    lxw_workbook* book_;
    std::map<std::tuple<bool, bool, QString>, lxw_format*> formats_;
    bool failed_ = false;
};

QString textOf(const SheetCell& cell) {
    if (const auto* text = std::get_if<QString>(&cell.value)) return pastedText(*text);
    const double number = std::get<double>(cell.value);
    return cell.format.isEmpty() ? numberText(number) : formatNumber(number, cell.format);
}

}  // namespace

void Sheet::setText(int row, int column, const QString& text, bool bold) {
    // Replaces the whole cell, so a number format set earlier goes too.
    cells[{row, column}] = {text, bold};
}

void Sheet::setNumber(int row, int column, double number, const QString& format, bool bold) {
    // NaN and infinity leave the cell empty and remove what stood there before.
    if (std::isfinite(number))
        cells[{row, column}] = {number, bold, format};
    else
        cells.erase({row, column});
}

void Sheet::setNumber(int row, int column, float number, const QString& format, bool bold) {
    // The shortest digits that identify the float are read back as a double, so 0.1f is stored as
    // 0.1 and not as 0.10000000149011612, which plain widening would give.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    double shortest = number;
    std::from_chars(digits.begin(), end, shortest);
    // `shortest` is a double, so this calls the other overload, which also deals with NaN and
    // infinity.
    setNumber(row, column, shortest, format, bold);
}

QString Sheet::tabSeparated(int lastRow, int lastColumn) const {
    QString text;
    // Empty places keep their separators, so the columns line up: a row of three columns with only
    // a 5 in the middle gives tab, 5, tab, newline. Cells beyond lastRow or lastColumn are left
    // out.
    for (int row = 1; row <= lastRow; ++row)
        for (int column = 1; column <= lastColumn; ++column) {
            if (const auto cell = cells.find({row, column}); cell != cells.end())
                text += textOf(cell->second);
            text += column < lastColumn ? '\t' : '\n';
        }
    return text;
}

void writeWorkbook(const QString& path, const QList<Sheet>& sheets) {
    // The library writes straight into its file, so it gets one that nobody would miss.
    const QTemporaryDir folder;
    const FileError failure(Strings(17090).arg(path));  // The workbook could not be made
    // The draft's trouble is told with the temporary folder's name and the system's reason: the target is
    // not where it lies.
    const auto draftFailure = [&](FileFault fault, const QString& place, const QString& reason) {
        return FileError(failure.message() + '\n' +
                         fileFaultMessage(fault, QDir::toNativeSeparators(place), reason));
    };
    if (!folder.isValid())
        throw draftFailure(FileFault::FolderUnmade, QDir::tempPath(), folder.errorString());
    try {
        // Loading ahead of the Writer lets a failed load be told together with the workbook's own
        // message.
        xlsx();
    } catch (const Error& missing) {
        throw FileError(failure.message() + '\n' + missing.message());
    }
    const QString draft = folder.filePath("workbook.xlsx");
    // Declared after `folder` and so destroyed before it: the workbook is let go before its folder
    // is removed.
    Writer writer(draft);
    for (const Sheet& sheet : sheets) writer.add(sheet);
    *xlsx().errorNumber() = 0;
    if (!writer.close()) {
        // errno was set to 0 just before closing, so an older value cannot be taken for the cause.
        // If it is still 0, as after a failure noted while adding sheets, the fault is told as
        // Unwritable without a system reason.
        const std::error_code error(*xlsx().errorNumber(), std::generic_category());
        if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
            throw draftFailure(FileFault::DiskFull, draft, {});
        throw draftFailure(error ? saveFault(error) : FileFault::Unwritable, draft,
                           error ? QString::fromLocal8Bit(error.message()) : QString());
    }
    // Only a draft that was closed without failure gets here; until now `path` has not been
    // touched.
    writeFile(path, readFile(draft));
}
