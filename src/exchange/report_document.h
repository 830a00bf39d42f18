#pragma once

// A report filled from a word-processor template (.docx): markers replaced by values where they stand, with
// their formatting, and pictures put in line after the diagram placeholders. The template file is never
// written.

#include <QByteArray>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "exchange/zip_package.h"

class Messages;

/// One marker and its value. Markers are tried in their order at each place of a paragraph.
struct Replacement {
    QString marker;
    QString value;
};

/// The markers of a report: for each variable its indexed forms name[0]..name[files] first, then the name
/// alone, which stands for the first file; then the same for each equation.
std::vector<Replacement> reportReplacements(const QStringList& names,
                                            const std::function<QString(int name, int file)>& valueOf,
                                            int furtherFiles);

/// A shape of the document that can stand for a diagram.
struct Placeholder {
    QString name;             ///< the shape's own name
    QString alternativeText;  ///< its description, line by line
    QSizeF size;              ///< in points; empty when the shape has none
    QString part;             ///< the part of the package that holds it
};

/// What the description of a placeholder says.
struct PlaceholderSettings {
    QString identity;    ///< the shape's name unless the text names one, then lower case
    int fontSize = 0;    ///< 6 when none is given
    QString fontName;    ///< "Arial" unless given
    QStringList faults;  ///< the message for each line that says nothing understood
};

/// Reads a placeholder's description; with `anyKey` a line "key:value" of another key names it too.
PlaceholderSettings readPlaceholder(const Placeholder& shape, bool anyKey, int lastFontSize = 0,
                                    const QString& lastFontName = {});

/// What a report template's body, header or footer may hold: some hundred pages of text and tables.
inline constexpr qsizetype mostTextPartBytes = 4'000'000;

class ReportDocument {
public:
    /// Reads the template. Throws a FileError that names the file when it is no document, or when a part of
    /// its text (the body, a header, a footer) holds more than `mostTextPartBytes`.
    explicit ReportDocument(const QString& templatePath);
    explicit ReportDocument(ZipPackage package);
    ReportDocument(ReportDocument&&) noexcept;
    ReportDocument& operator=(ReportDocument&&) noexcept;
    ~ReportDocument();

    /// Replaces every marker of the body, its tables, the headers and the footers, in one pass: a value is
    /// never searched again. Gives the number of replacements.
    int Replacw(const std::vector<Replacement>& replacements);

    std::vector<Placeholder> placeholders() const;

    /// Puts the picture (PNG bytes) in line after every placeholder whose identity is `name` (compared in
    /// lower case), at the placeholder's size or `fallback` (points). Gives the number of pictures put in.
    int ReplaceDiagram(const QString& name, const std::function<QByteArray(QSizeF points)>& png,
                       QSizeF fallback = {425, 255}, Messages* messages = nullptr);

    /// Puts the picture in line at the start of the body's first paragraph, `points` large.
    void pasteAtFirstParagraph(const QByteArray& png, QSizeF points);

    /// The text of the body, the headers and the footers, paragraph by paragraph.
    QStringList paragraphs() const;

    void SaveReport(const QString& path) const;
    const ZipPackage& package() const { return package_; }

private:
    struct Parsed;

    QStringList textParts() const;
    /// The part as read; it is read again only after it has changed.
    const Parsed& parsed(const QString& part) const;
    /// Changes a part of the package.
    void put(const QString& part, QByteArray bytes);
    void insertPicture(const QString& part, qsizetype at, const QByteArray& png, QSizeF points);

    ZipPackage package_;
    QString path_;  ///< of the template it was read from, if any
    int pictures_ = 0;
    mutable std::map<QString, std::unique_ptr<const Parsed>> parsed_;
};
