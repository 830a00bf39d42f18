#pragma once

// A text file of lines "key¤value¤value…", looked up by key. Chart definitions and their legend templates are
// read through it.

#include <QStringList>
#include <array>
#include <cstdint>

class Messages;

/// The split sign of chart-definition files.
inline const QChar chartSplitSign(0x00A4);

/// The number at the start of a field: a sign, digits, one decimal point or comma, digits and an exponent.
/// 0 when the field does not begin with a number.
double fieldNumber(const QString& field);

class FileReader {
public:
    static constexpr int mostLines = 9999;

    /// Reads a whole Windows-1252 file. A file that is missing or cannot be read is told to `messages`, and
    /// the lines of the file read before stay. Lines beyond the 9999th are not held.
    bool load(const QString& FileName, Messages& messages);
    /// Lines as text, for a file that is already in memory.
    void setLines(const QStringList& lines);

    /// Field 2 of the line that begins with the key; empty when no line does.
    QString ReadStr(const QString& TextToSearchFor, QChar Splitsign);
    QString ReadStrA(const QString& TextToSearchFor, int Index, QChar Splitsign);
    /// "key(index)".
    static QString ArrayStr(const QString& Text, int Index);
    /// Name, size, effect bits, colour and style bits; "Arial", 10, 0, 0, 0 when no line has the key.
    void GetData_Font(const QString& TextToSearchFor, QChar Splitsign, QString& FontName, float& Fontsize,
                      std::int32_t& FontEffekt, std::int32_t& FontColor, std::int32_t& FontStyle);
    /// A whole number and a text, from fields 2 and 3 of the indexed key; both unchanged when it is missing.
    bool GetData_Index(const QString& TextToSearchFor, int Index, QChar Splitsign, std::int16_t& StIndex,
                       QString& Text);
    /// Fields 2 to 5 of the indexed key as numbers; unchanged when it is missing.
    template <class T>
    bool GetData_Scale(const QString& TextToSearchFor, int Index, QChar Splitsign, std::array<T, 5>& values);

    /// The line number of the first line at or after `start` (or after the last found) that begins with the
    /// key, searching round to the start; -1 when none does.
    int FindLine(const QString& key, int start = -1);
    /// Field `n` (2 or more) of a line: the text after the (n-1)th split sign up to the next.
    static QString GetField(const QString& line, QChar Splitsign, int n);

    /// The held lines, line n of the file at n - 1.
    QStringList lines() const;
    int LineCount = 0;
    int LastFound = 0;

private:
    QStringList Lines{QString()};  ///< slot 0 stays empty
    /// Converts a number read from a field to the variable's own type; whole numbers round half to even.
    template <class T>
    static T converted(double value);
};

template <class T>
bool FileReader::GetData_Scale(const QString& TextToSearchFor, int Index, QChar Splitsign,
                               std::array<T, 5>& values) {
    const int found = FindLine(ArrayStr(TextToSearchFor, Index));
    if (found < 0) return false;
    for (int field = 2; field <= 5; ++field)
        values[field - 1] = converted<T>(fieldNumber(GetField(Lines[found], Splitsign, field)));
    return true;
}
