#include "printing/notes/rich_text.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace {

/// A paragraph of the editor holds some hundred bytes besides its text. Past so many, a paragraph's end is
/// read as a line break, which keeps the text and its lines in a few bytes.
constexpr int mostParagraphs = 20'000;
/// Groups within groups.
constexpr std::size_t mostDepth = 1000;
/// Runs of text in looks of their own; text whose look does not change goes on in its run. Past so many,
/// text takes the look of the last one: each run takes some microseconds and some hundred bytes, and a word
/// processor's notes hold some thousands at most.
constexpr int mostRuns = 100'000;
/// Pictures. Notes hold some dozens; past so many a picture is left out, as one that cannot be shown is,
/// since each takes its decoding and a resource of its own.
constexpr int mostPictures = 1000;
/// Text goes into the document in pieces of this many characters at most.
constexpr qsizetype textPiece = 1 << 20;
/// A run of text longer than this goes in on its own.
constexpr qsizetype longRun = 4096;

enum class Destination {
    Text,     ///< shown
    Skipped,  ///< read past
    Fonts,
    Colours,
    Picture,
    Bullet,  ///< how a paragraph's bullet looks; only that it has one is kept
};

/// What a group of the rich text has set, and what it inherits into the groups within it.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;  ///< in the font table; -1 for the document's default
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;      ///< in the colour table; 0 for the automatic colour
    int raised = 0;      ///< half-points above the baseline, negative below
    int skipAfterU = 1;  ///< characters that stand in for a \u character
};

/// A paragraph's properties. They last until \pard, even across groups that end, so they are the reader's
/// rather than a group's. Only shown text sets them.
struct ParagraphLook {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;  ///< twips
    int rightIndent = 0;
    int firstLine = 0;  ///< twips from the left indent
    bool bullet = false;
};

/// What a run of text looks like: the character properties of a group, its font resolved.
struct RunLook {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;
    int raised = 0;
    bool operator==(const RunLook&) const = default;
};

/// The control words that the reader acts on.
enum class Word {
    Other,
    Par,
    Fonttbl,
    Colortbl,
    Pict,
    Pn,
    Skipped,  ///< starts a group that is read past
    Shppict,
    F,
    Red,
    Green,
    Blue,
    Deff,
    ParagraphEnd,  ///< row, page, sect
    Pard,
    Plain,
    Character,  ///< stands for one character
    U,
    Uc,
    Bin,
    B,
    I,
    Ul,
    Ulnone,
    Strike,
    Fs,
    Cf,
    Up,
    Dn,
    Ql,
    Qr,
    Qc,
    Qj,
    Li,
    Ri,
    Fi,
    Ls,
    Pngblip,
    Jpegblip,
    Picwgoal,
    Pichgoal,
    Picscalex,
    Picscaley,
};

struct KnownWord {
    Word word = Word::Other;
    QChar character;  ///< what a `Word::Character` stands for
};

/// Finds a control word among the few of its length and first letter.
KnownWord known(QByteArrayView word) {
    using Entry = std::pair<std::string_view, KnownWord>;
    constexpr std::size_t longest = 20;
    const auto slot = [](std::string_view name) {
        return name.size() * 26 + static_cast<std::size_t>(name[0] - 'a');
    };
    static const std::vector<std::vector<Entry>> bySlot = [&] {
        std::vector<Entry> table{
            {"par", {Word::Par}},
            {"fonttbl", {Word::Fonttbl}},
            {"colortbl", {Word::Colortbl}},
            {"pict", {Word::Pict}},
            {"pn", {Word::Pn}},
            {"shppict", {Word::Shppict}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"deff", {Word::Deff}},
            {"row", {Word::ParagraphEnd}},
            {"page", {Word::ParagraphEnd}},
            {"sect", {Word::ParagraphEnd}},
            {"pard", {Word::Pard}},
            {"plain", {Word::Plain}},
            {"uc", {Word::Uc}},
            {"bin", {Word::Bin}},
            {"ul", {Word::Ul}},
            {"ulnone", {Word::Ulnone}},
            {"strike", {Word::Strike}},
            {"fs", {Word::Fs}},
            {"cf", {Word::Cf}},
            {"up", {Word::Up}},
            {"dn", {Word::Dn}},
            {"ql", {Word::Ql}},
            {"qr", {Word::Qr}},
            {"qc", {Word::Qc}},
            {"qj", {Word::Qj}},
            {"li", {Word::Li}},
            {"ri", {Word::Ri}},
            {"fi", {Word::Fi}},
            {"ls", {Word::Ls}},
            {"pngblip", {Word::Pngblip}},
            {"jpegblip", {Word::Jpegblip}},
            {"picwgoal", {Word::Picwgoal}},
            {"pichgoal", {Word::Pichgoal}},
            {"picscalex", {Word::Picscalex}},
            {"picscaley", {Word::Picscaley}},
            {"emdash", {Word::Character, QChar(0x2014)}},
            {"endash", {Word::Character, QChar(0x2013)}},
            {"bullet", {Word::Character, QChar(0x2022)}},
            {"lquote", {Word::Character, QChar(0x2018)}},
            {"rquote", {Word::Character, QChar(0x2019)}},
            {"ldblquote", {Word::Character, QChar(0x201C)}},
            {"rdblquote", {Word::Character, QChar(0x201D)}},
            {"line", {Word::Character, QChar(0x2028)}},
            {"tab", {Word::Character, QChar('\t')}},
            {"cell", {Word::Character, QChar('\t')}},
        };
        for (const char* skipped : {"info",         "stylesheet",
                                    "listtable",    "listoverridetable",
                                    "header",       "footer",
                                    "headerl",      "headerr",
                                    "headerf",      "footerl",
                                    "footerr",      "footerf",
                                    "pntext",       "listtext",
                                    "fldinst",      "objdata",
                                    "nonshppict",   "xmlnstbl",
                                    "rsidtbl",      "generator",
                                    "themedata",    "colorschememapping",
                                    "footnote",     "annotation",
                                    "latentstyles", "datastore",
                                    "bkmkstart",    "bkmkend"})
            table.emplace_back(skipped, KnownWord{Word::Skipped});
        std::vector<std::vector<Entry>> lists(longest * 26);
        for (const Entry& entry : table) lists[slot(entry.first)].push_back(entry);
        return lists;
    }();
    // The one-letter words are the most common of all.
    if (word.size() == 1) {
        switch (word[0]) {
            case 'b': return {Word::B};
            case 'i': return {Word::I};
            case 'f': return {Word::F};
            case 'u': return {Word::U};
            default: return {};
        }
    }
    const std::string_view name(word.data(), word.size());
    if (name.size() >= longest || name[0] < 'a' || name[0] > 'z') return {};
    for (const Entry& entry : bySlot[slot(name)])
        if (entry.first == name) return entry.second;
    return {};
}

/// The characters of the code page's bytes.
const std::array<char16_t, 256> ansi = [] {
    QByteArray bytes(256, 0);
    for (int code = 0; code < 256; ++code) bytes[code] = static_cast<char>(code);
    const QString characters = fromAnsi(bytes);
    std::array<char16_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = characters[code].unicode();
    return table;
}();

/// The characters that the document takes as the end of a paragraph. Each is read as \par, so that it counts
/// towards `mostParagraphs`.
bool endsParagraph(char16_t c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1;
}

/// Whether a word may change how the text after it looks.
bool changesLook(Word word) {
    switch (word) {
        case Word::Deff:
        case Word::Plain:
        case Word::B:
        case Word::I:
        case Word::Ul:
        case Word::Ulnone:
        case Word::Strike:
        case Word::F:
        case Word::Fs:
        case Word::Cf:
        case Word::Up:
        case Word::Dn: return true;
        default: return false;
    }
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

/// A control word's number: digits after an optional minus sign. One that is not a number, or that no int
/// holds, is 0.
int parameter(QByteArrayView text) {
    const bool negative = text.startsWith('-');
    const QByteArrayView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 10) return 0;
    qint64 value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    if (negative) value = -value;
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(value);
}

/// The byte that one or two hex digits after \' give; 0 where they are not hex digits.
int hexCode(QByteArrayView digits) {
    int code = 0;
    for (const char digit : digits) {
        if (!isHexDigit(digit)) return 0;
        code = code * 16 + (isDigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10);
    }
    return code;
}

struct Picture {
    QByteArray kind;  ///< "png", "jpeg", or empty for one that cannot be shown
    QByteArray hex;
    QByteArray binary;
    int widthGoal = 0;  ///< twips
    int heightGoal = 0;
    int scaleX = 100;  ///< per cent
    int scaleY = 100;
};

/// Reads rich text into a document through a cursor, one token at a time. Text waits until its look or its
/// paragraph changes, so that groups that change nothing of its look make no runs of their own.
class Reader {
public:
    Reader(const QByteArray& rtf, QTextDocument& document)
        : rtf_(rtf), document_(document), cursor_(&document) {
        states_.push_back({});
    }

    void read() {
        // One edit of the document: the cursor then does not lay out its paragraph again at every insertion.
        cursor_.beginEditBlock();
        while (at_ < rtf_.size()) {
            const char c = rtf_[at_];
            if (c == '{') {
                ++at_;
                openGroup();
            } else if (c == '}') {
                ++at_;
                closeGroup();
            } else if (c == '\\') {
                ++at_;
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++at_;
            } else if (skipCount_ > 0 || !takeRun()) {
                ++at_;
                character(c);
            }
        }
        flushText();
        if (!paragraphEnded_) applyParagraph(cursor_.block());
        cursor_.endEditBlock();
    }

private:
    GroupState& state() { return states_.back(); }

    /// Groups deeper than any word processor writes share the deepest one's state, so that a file of
    /// braces takes no more room than its text.
    void openGroup() {
        if (states_.size() < mostDepth)
            states_.push_back(states_.back());
        else
            ++beyondDepth_;
    }

    void closeGroup() {
        if (beyondDepth_ > 0) return void(--beyondDepth_);
        if (states_.size() < 2) return;
        const Destination closed = state().destination;
        states_.pop_back();
        lookChanged_ = true;
        if (state().destination != Destination::Text) return;
        if (closed == Destination::Picture) insertPicture();
        if (closed == Destination::Bullet) paragraph_.bullet = true;
    }

    /// Takes a run of shown text, of a picture's hex digits or of what is read past at once rather than a
    /// byte at a time; false where none begins here.
    bool takeRun() {
        const Destination destination = state().destination;
        const qsizetype start = at_;
        if (destination == Destination::Text || destination == Destination::Skipped) {
            const char* const data = rtf_.data();
            const qsizetype size = rtf_.size();
            qsizetype at = start;
            for (; at < size; ++at) {
                const char c = data[at];
                if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n') break;
            }
            if (at == start) return false;
            at_ = at;
            if (destination == Destination::Text) shownAnsi(rtf_.sliced(start, at_ - start));
            return true;
        }
        if (destination != Destination::Picture) return false;
        while (at_ < rtf_.size() && isHexDigit(rtf_[at_])) ++at_;
        if (at_ == start) return false;
        picture_.hex += rtf_.sliced(start, at_ - start);
        return true;
    }

    void controlWord() {
        if (at_ >= rtf_.size()) return;
        if (!isLetter(rtf_[at_])) return controlSymbol();
        const char* const data = rtf_.data();
        const qsizetype size = rtf_.size();
        const qsizetype start = at_;
        qsizetype at = start;
        while (at < size && isLetter(data[at])) ++at;
        const QByteArrayView word = rtf_.sliced(start, at - start);
        std::optional<int> number;
        const qsizetype digits = at;
        if (at < size && data[at] == '-') ++at;
        while (at < size && isDigit(data[at])) ++at;
        if (at > digits) number = parameter(rtf_.sliced(digits, at - digits));
        if (at < size && data[at] == ' ') ++at;
        at_ = at;
        // By far the most common word, so it is told first.
        if (word.size() == 3 && word[0] == 'p' && word[1] == 'a' && word[2] == 'r')
            apply(KnownWord{Word::Par}, number);
        else
            apply(known(word), number);
    }

    void controlSymbol() {
        const char symbol = rtf_[at_++];
        switch (symbol) {
            case '\'': {
                const char code =
                    static_cast<char>(hexCode(rtf_.sliced(at_, std::min<qsizetype>(2, rtf_.size() - at_))));
                at_ += 2;
                if (skipCount_ > 0)
                    --skipCount_;
                else if (endsParagraph(ansi[static_cast<unsigned char>(code)]))
                    apply(KnownWord{Word::Par}, {});
                else
                    shownAnsi(QByteArrayView(&code, 1));
                break;
            }
            case '*': ignorable_ = true; break;
            case '~': shown(QChar(0xA0)); break;
            case '_': shown(QChar(0x2011)); break;
            case '-': break;  // an optional hyphen
            case '\r':
            case '\n': apply(KnownWord{Word::Par}, {}); break;
            default: character(symbol);  // \\, \{ and \}
        }
    }

    void character(char c) {
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        switch (state().destination) {
            case Destination::Text: shownAnsi(QByteArrayView(&c, 1)); break;
            case Destination::Fonts:
                if (c == ';')
                    fonts_[state().font] = fromAnsi(fontName_).trimmed(), fontName_.clear();
                else
                    fontName_ += c;
                break;
            case Destination::Colours:
                if (c == ';') colours_.push_back(std::exchange(colour_, QColor(0, 0, 0)));
                break;
            case Destination::Picture:
                if (isHexDigit(c)) picture_.hex += c;
                break;
            default: break;
        }
    }

    RunLook look() const {
        const GroupState& s = states_.back();
        return {s.font < 0 ? defaultFont_ : s.font,
                s.halfPoints,
                s.bold,
                s.italic,
                s.underline,
                s.strike,
                s.colour,
                s.raised};
    }

    /// Makes the waiting text the current group's, putting in what waited in another look. Past
    /// `mostRuns` the look stays that of the last run.
    void takeLook() {
        if (runs_ >= mostRuns || !std::exchange(lookChanged_, false)) return;
        const RunLook now = look();
        if (now == pendingLook_) return;
        flushText();
        pendingLook_ = now;
    }

    void shownAnsi(QByteArrayView bytes) {
        if (state().destination != Destination::Text) return;
        takeLook();
        if (bytes.size() <= 16 && qsizetype(pending_.size()) + bytes.size() < textPiece) {
            for (const char byte : bytes) pending_.push_back(ansi[static_cast<unsigned char>(byte)]);
            return;
        }
        if (bytes.size() <= longRun) {
            const std::size_t start = pending_.size();
            pending_.resize(start + static_cast<std::size_t>(bytes.size()));
            char16_t* to = pending_.data() + start;
            for (const char byte : bytes) *to++ = ansi[static_cast<unsigned char>(byte)];
            return flushLongText();
        }
        // A long run goes in by pieces of its own after what waited, in the same look, so that it is never
        // held whole besides the document.
        flushText();
        while (!bytes.isEmpty()) {
            const qsizetype taken = std::min(bytes.size(), textPiece);
            QString piece(taken, Qt::Uninitialized);
            char16_t* to = reinterpret_cast<char16_t*>(piece.data());
            for (const char byte : bytes.first(taken)) *to++ = ansi[static_cast<unsigned char>(byte)];
            insert(piece);
            bytes = bytes.sliced(taken);
        }
    }

    void shown(QChar c) {
        if (state().destination != Destination::Text) return;
        if (endsParagraph(c.unicode())) return newParagraph();
        takeLook();
        pending_ += c.unicode();
        flushLongText();
    }

    void flushLongText() {
        if (static_cast<qsizetype>(pending_.size()) >= textPiece) flushText();
    }

    void flushText() {
        if (pending_.empty()) return;
        insert(QString::fromUtf16(pending_.data(), static_cast<qsizetype>(pending_.size())));
        pending_.clear();
    }

    /// Puts text in, in the waiting text's look.
    void insert(const QString& text) {
        beginParagraph();
        if (pendingLook_ != insertedLook_ && runs_ < mostRuns) {
            format_ = charFormat(pendingLook_);
            insertedLook_ = pendingLook_;
            ++runs_;
        }
        cursor_.insertText(text, format_);
    }

    QTextCharFormat charFormat(const RunLook& look) const {
        QTextCharFormat format;
        if (const auto font = fonts_.find(look.font); font != fonts_.end())
            format.setFontFamilies(QStringList{font->second});
        format.setFontPointSize(look.halfPoints / 2.0);
        format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(look.italic);
        format.setFontUnderline(look.underline);
        format.setFontStrikeOut(look.strike);
        if (look.colour > 0 && look.colour < static_cast<int>(colours_.size()))
            format.setForeground(colours_[look.colour]);
        if (look.raised != 0) format.setBaselineOffset(100.0 * look.raised / look.halfPoints);
        return format;
    }

    void applyParagraph(QTextBlock block) {
        const ParagraphLook& s = paragraph_;
        QTextCursor at(block);
        // A list indents its paragraphs itself, and its bullet hangs in that indent.
        const int listIndent = s.bullet ? bulletIndent : 0;
        QTextBlockFormat format;
        format.setAlignment(s.alignment);
        format.setLeftMargin(pixelsOfTwips(std::max(0, s.leftIndent - listIndent)));
        format.setRightMargin(pixelsOfTwips(s.rightIndent));
        format.setTextIndent(pixelsOfTwips(s.firstLine == -listIndent ? 0 : s.firstLine));
        at.setBlockFormat(format);
        if (!s.bullet) return;
        const QTextBlock previous = block.previous();
        // Each item added renews the items of its list, so a long list goes on as lists of a hundred, which
        // look and are written just the same.
        if (QTextList* list = previous.isValid() ? previous.textList() : nullptr; list && list->count() < 100)
            list->add(block);
        else
            at.createList(QTextListFormat::ListDisc);
    }

    /// A paragraph ends with \par, but the next one begins only with what it holds, so that a file that ends
    /// in \par gets no empty paragraph after its last.
    void newParagraph() {
        if (paragraphs_ >= mostParagraphs) {
            // A line break has no look of its own: it goes on in the waiting text's.
            if (pending_.empty()) takeLook();
            pending_ += QChar::LineSeparator;
            takeLineBreaks();
            flushLongText();
            return;
        }
        flushText();
        beginParagraph();
        applyParagraph(cursor_.block());
        paragraphEnded_ = true;
        ++paragraphs_;
    }

    /// Past `mostParagraphs`, a run of \par words goes on as line breaks at once.
    void takeLineBreaks() {
        const char* const data = rtf_.data();
        const qsizetype size = rtf_.size();
        qsizetype at = at_;
        qsizetype breaks = 0;
        const qsizetype room = textPiece - static_cast<qsizetype>(pending_.size());
        while (
            breaks < room && size - at >= 4 && std::memcmp(data + at, "\\par", 4) == 0 &&
            (size - at == 4 || (!isLetter(data[at + 4]) && !isDigit(data[at + 4]) && data[at + 4] != '-'))) {
            at += 4;
            if (at < size && data[at] == ' ') ++at;
            ++breaks;
        }
        at_ = at;
        pending_.append(static_cast<std::size_t>(breaks), QChar::LineSeparator);
    }

    void beginParagraph() {
        if (std::exchange(paragraphEnded_, false)) cursor_.insertBlock(QTextBlockFormat());
    }

    /// Acts on a control word. An unknown one is ignored, and so is its group when it starts with \*.
    void apply(KnownWord known, std::optional<int> number) {
        const bool ignorable = std::exchange(ignorable_, false);
        GroupState& s = state();
        const int n = number.value_or(1);
        const bool on = !number || *number != 0;
        if (s.destination == Destination::Skipped) return;
        if (s.destination == Destination::Picture) return pictureWord(known.word, number);
        if (s.destination == Destination::Bullet) return;
        const Word word = known.word;
        if (word == Word::Par && s.destination == Destination::Text && !ignorable) return newParagraph();
        // A group that starts a table, a picture or what is read past ends the text before it.
        const auto startGroup = [&](Destination destination) {
            flushText();
            s.destination = destination;
        };
        if (word == Word::Fonttbl || word == Word::Colortbl) {
            insertedLook_.reset();  // the same look may name another font or colour after the table
            return startGroup(word == Word::Fonttbl ? Destination::Fonts : Destination::Colours);
        }
        if (word == Word::Pict) {
            picture_ = {};
            return startGroup(Destination::Picture);
        }
        if (word == Word::Pn) return startGroup(Destination::Bullet);
        if (word == Word::Skipped || (ignorable && word != Word::Shppict))
            return startGroup(Destination::Skipped);
        if (s.destination == Destination::Fonts) {
            if (word == Word::F) s.font = n;
            return;
        }
        if (s.destination == Destination::Colours) {
            if (word == Word::Red) colour_.setRed(n);
            if (word == Word::Green) colour_.setGreen(n);
            if (word == Word::Blue) colour_.setBlue(n);
            return;
        }
        if (changesLook(word)) lookChanged_ = true;
        switch (word) {
            case Word::Deff: defaultFont_ = n; break;
            case Word::Par:
            case Word::ParagraphEnd: newParagraph(); break;
            case Word::Pard: paragraph_ = {}; break;
            case Word::Plain: s = {.destination = s.destination, .skipAfterU = s.skipAfterU}; break;
            case Word::Character: shown(known.character); break;
            case Word::U:
                shown(QChar(static_cast<char16_t>(static_cast<std::int16_t>(n))));
                skipCount_ = s.skipAfterU;
                break;
            case Word::Uc: s.skipAfterU = n; break;
            case Word::Bin: at_ += std::max(0, n); break;  // binary data outside a picture
            case Word::B: s.bold = on; break;
            case Word::I: s.italic = on; break;
            case Word::Ul: s.underline = on; break;
            case Word::Ulnone: s.underline = false; break;
            case Word::Strike: s.strike = on; break;
            case Word::F: s.font = n; break;
            case Word::Fs: s.halfPoints = n > 0 ? n : 24; break;
            case Word::Cf: s.colour = n; break;
            case Word::Up: s.raised = number.value_or(6); break;
            case Word::Dn: s.raised = -number.value_or(6); break;
            case Word::Ql: paragraph_.alignment = Qt::AlignLeft; break;
            case Word::Qr: paragraph_.alignment = Qt::AlignRight; break;
            case Word::Qc: paragraph_.alignment = Qt::AlignHCenter; break;
            case Word::Qj: paragraph_.alignment = Qt::AlignJustify; break;
            case Word::Li: paragraph_.leftIndent = n; break;
            case Word::Ri: paragraph_.rightIndent = n; break;
            case Word::Fi: paragraph_.firstLine = n; break;
            case Word::Ls: paragraph_.bullet = true; break;  // a paragraph of a list
            default: break;
        }
    }

    void pictureWord(Word word, std::optional<int> number) {
        const int n = number.value_or(0);
        switch (word) {
            case Word::Pngblip: picture_.kind = "png"; break;
            case Word::Jpegblip: picture_.kind = "jpeg"; break;
            case Word::Picwgoal: picture_.widthGoal = n; break;
            case Word::Pichgoal: picture_.heightGoal = n; break;
            case Word::Picscalex: picture_.scaleX = n; break;
            case Word::Picscaley: picture_.scaleY = n; break;
            case Word::Bin:
                if (n > 0) {
                    picture_.binary = rtf_.sliced(std::min(at_, rtf_.size()),
                                                  std::clamp<qsizetype>(rtf_.size() - at_, 0, n))
                                          .toByteArray();
                    at_ += n;
                }
                break;
            default: break;
        }
    }

    void insertPicture() {
        if (picture_.kind.isEmpty() || pictures_ >= mostPictures) return;
        const QByteArray data =
            picture_.binary.isEmpty() ? QByteArray::fromHex(picture_.hex) : picture_.binary;
        const QImage image = QImage::fromData(data);
        if (image.isNull()) return;
        const QString name = QString("rtf-picture-%1").arg(++pictures_);
        document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        if (picture_.widthGoal > 0)
            format.setWidth(pixelsOfTwips(picture_.widthGoal) * picture_.scaleX / 100);
        if (picture_.heightGoal > 0)
            format.setHeight(pixelsOfTwips(picture_.heightGoal) * picture_.scaleY / 100);
        flushText();
        beginParagraph();
        cursor_.insertImage(format);
    }

    const QByteArrayView rtf_;
    QTextDocument& document_;
    QTextCursor cursor_;
    std::vector<GroupState> states_;
    ParagraphLook paragraph_;
    qsizetype at_ = 0;
    std::u16string pending_;               ///< text that waits to go in
    RunLook pendingLook_;                  ///< how it looks
    std::optional<RunLook> insertedLook_;  ///< how the last run put in looks, as `format_`
    QTextCharFormat format_;
    int skipCount_ = 0;
    bool ignorable_ = false;
    bool paragraphEnded_ = false;
    int defaultFont_ = 0;
    std::map<int, QString> fonts_;
    QByteArray fontName_;
    std::vector<QColor> colours_;  ///< the first is the automatic colour
    QColor colour_{0, 0, 0};
    Picture picture_;
    int pictures_ = 0;
    int paragraphs_ = 0;
    int runs_ = 0;
    bool lookChanged_ = true;    ///< since the look was last taken
    qsizetype beyondDepth_ = 0;  ///< groups opened beyond `mostDepth` and not closed
};

/// Plain text, whose lines past the first `mostParagraphs` go on in the last paragraph, as the document's
/// own plain text would go in, but by pieces. A line ends with CR LF, CR or LF.
void readPlainText(const QByteArray& bytes, QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    int lines = 0;
    QString piece;
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype from = 0; from < size;) {
        const qsizetype to = std::min(size, from + textPiece);
        piece.resize(to - from);
        QChar* const out = piece.data();
        qsizetype length = 0;
        for (qsizetype at = from; at < to; ++at) {
            const auto byte = static_cast<unsigned char>(data[at]);
            if (byte == '\r' && at + 1 < size && data[at + 1] == '\n') continue;  // the CR of a CR LF
            if (byte == '\r' || byte == '\n')
                out[length++] = lines++ < mostParagraphs ? QChar(u'\n') : QChar(QChar::LineSeparator);
            else
                out[length++] = QChar(ansi[byte]);
        }
        piece.truncate(length);
        cursor.insertText(piece);
        from = to;
    }
    cursor.endEditBlock();
}

}  // namespace

void readRichText(const QByteArray& rtf, QTextDocument& document) {
    document.clear();
    // What is read is no change that the user could undo, and the steps would take far more room than it.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // Rich text may follow white space; a copy of the file without it would double what is held.
    qsizetype first = 0;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (first < rtf.size() && space(rtf[first])) ++first;
    if (!QByteArrayView(rtf).sliced(first).startsWith("{\\rtf"))
        readPlainText(rtf, document);
    else
        Reader(rtf, document).read();
    document.setUndoRedoEnabled(undo);
}
