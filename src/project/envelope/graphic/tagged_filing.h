#pragma once

// A record of the graphic model is a row of items in any order, each a tag and its payload, and then an end
// tag. One list of items serves both directions:
//
//     taggedRecord(file, "End", {}, [&](auto& item) {
//         item("Height", body.Height);
//         item.with("Sides", [&] { indexedTable(file, body.sides, 5); });
//     });

#include <QAnyStringView>
#include <QString>
#include <limits>

#include "core/binary_filing.h"
#include "core/coded_text.h"

/// A value of such a record: as in any binary file, except that a text is a coded one.
template <class Filer, class T>
void payload(Filer& file, T& value) {
    if constexpr (std::same_as<std::remove_const_t<T>, QString>)
        codedText(file, value);
    else
        file(value);
}

/// A text that is written for the eye, and passed over when read.
template <class Filer>
void label(Filer& file, QString text) {
    payload(file, text);
}

/// One walk through a list of items. Writing, it files them all; reading, only the one whose tag was met.
template <class Filer>
class TaggedItems {
public:
    explicit TaggedItems(Filer& file, QString met = {}) : file_(file), met_(std::move(met)) {}

    // A tag is a view, so that looking for the one met among the many that a record may hold makes no texts.
    template <class Payload>
    void with(QAnyStringView tag, const Payload& filePayload) {
        if constexpr (Filer::reading) {
            if (found_ || QAnyStringView::compare(tag, met_) != 0) return;
            found_ = true;
        } else {
            WriteCodedText(file_, tag.toString());
        }
        filePayload();
    }

    template <class T>
    void operator()(QAnyStringView tag, T& value) {
        with(tag, [&] { payload(file_, value); });
    }

    bool found() const { return found_; }

private:
    Filer& file_;
    QString met_;
    bool found_ = false;
};

/// What the reader puts up with.
struct TagTolerance {
    bool skipUnknown = false;                       ///< an unknown tag is passed over, and is no damage
    int maxTags = std::numeric_limits<int>::max();  ///< the end tag must be among this many
    /// Where not empty, an unknown tag is told with this before it, and reading goes on with the next text.
    QString unknown;
    bool endsAtUnknown = false;  ///< and the record ends there
    bool endsAtMaxTags = false;  ///< a record without its end tag among maxTags ends after them
};

template <class Items>
void taggedRecord(BinaryWriter& file, const QString& endTag, TagTolerance, const Items& items) {
    TaggedItems item(file);
    items(item);
    WriteCodedText(file, endTag);
}

template <class Items>
void taggedRecord(BinaryReader& file, const QString& endTag, TagTolerance tolerance, const Items& items) {
    for (int count = 0; count < tolerance.maxTags && !file.atEnd(); ++count) {
        const QString tag = ReadCodedText(file);
        if (tag == endTag) return;
        TaggedItems item(file, tag);
        items(item);
        if (item.found() || tolerance.skipUnknown) continue;
        if (tolerance.unknown.isEmpty()) file.fail("unknown tag in " + endTag.left(40));
        file.notice(tolerance.unknown + ' ' + tag.left(80));
        if (tolerance.endsAtUnknown) return;
    }
    if (tolerance.endsAtMaxTags && !file.atEnd()) return;
    file.fail("no " + endTag.left(40));
}

/// A table as its first and last index and the elements between. It is written from its start to `last`.
template <class Filer, class Table, class Element>
void indexedTable(Filer& file, Table& table, std::int16_t last, const Element& fileElement) {
    const int top = static_cast<int>(table.size()) - 1;
    std::int16_t first = 0;
    file.bounded(first, 0, top, "first index");
    file.bounded(last, -1, top, "last index");
    for (int i = first; i <= last; ++i) fileElement(table(i));
}

template <class Filer, class Table>
void indexedTable(Filer& file, Table& table, std::int16_t last) {
    indexedTable(file, table, last, [&](auto& element) { payload(file, element); });
}
