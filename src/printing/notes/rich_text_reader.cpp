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

#include "platform/code_page.h"

namespace {

/// A paragraph of the editor holds some hundred bytes besides its text. Past so many, a paragraph's end is
/// read as a line break, which keeps the text and its lines in a few bytes.
constexpr int mostParagraphs = 20'000;
/// Groups within groups.
constexpr std::size_t mostDepth = 1000;
/// Runs of text in formats of their own. Past so many, text takes the format of the last one: each run takes
/// some microseconds and some hundred bytes, and a word processor's notes hold some thousands at most.
constexpr int mostRuns = 100'000;
/// Pictures. Notes hold some dozens; past so many a picture is left out, as one that cannot be shown is,
/// since each takes its decoding and a resource of its own.
constexpr int mostPictures = 1000;
/// Text goes into the document in pieces of this many characters at most.
constexpr qsizetype textPiece = 1 << 20;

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
    // The paragraph's properties. They last until \pard, even across groups that end.
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;  ///< twips
    int rightIndent = 0;
    int firstLine = 0;  ///< twips from the left indent
    bool bullet = false;
};

struct Picture {
    QByteArray kind;  ///< "png", "jpeg", or empty for one that cannot be shown
    QByteArray hex;
    QByteArray binary;
    int widthGoal = 0;  ///< twips
    int heightGoal = 0;
    int scaleX = 100;  ///< per cent
    int scaleY = 100;
};

/// Reads rich text into a document through a cursor, one token at a time.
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
            if (skipCount_ == 0 && takeRun()) continue;
            const char c = rtf_[at_++];
            if (c == '{')
                openGroup();
            else if (c == '}')
                closeGroup();
            else if (c == '\\')
                controlWord();
            else if (c != '\r' && c != '\n')
                character(c);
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
        flushRun();
        const GroupState closed = state();
        if (states_.size() < 2) return;
        states_.pop_back();
        if (closed.destination == Destination::Picture && state().destination == Destination::Text)
            insertPicture();
        // The paragraph's properties outlive the group.
        GroupState& outer = state();
        if (outer.destination == Destination::Text && closed.destination == Destination::Text) {
            outer.alignment = closed.alignment;
            outer.leftIndent = closed.leftIndent;
            outer.rightIndent = closed.rightIndent;
            outer.firstLine = closed.firstLine;
        }
        if (closed.destination == Destination::Bullet && outer.destination == Destination::Text)
            outer.bullet = true;
        else if (outer.destination == Destination::Text && closed.destination == Destination::Text)
            outer.bullet = closed.bullet;
    }

    /// Takes a run of shown text, or of a picture's hex digits, at once rather than a byte at a time; false
    /// where none begins here.
    bool takeRun() {
        const Destination destination = state().destination;
        if (destination != Destination::Text && destination != Destination::Picture) return false;
        const auto inRun = [&](char c) {
            if (destination == Destination::Picture) return std::isxdigit(static_cast<unsigned char>(c)) != 0;
            return c != '{' && c != '}' && c != '\\' && c != '\r' && c != '\n';
        };
        const qsizetype start = at_;
        while (at_ < rtf_.size() && inRun(rtf_[at_])) ++at_;
        if (at_ == start) return false;
        const QByteArrayView run = QByteArrayView(rtf_).sliced(start, at_ - start);
        if (destination == Destination::Picture) {
            picture_.hex += run;
        } else {
            pending_ += run;
            flushLongText();
        }
        return true;
    }

    void controlWord() {
        if (at_ >= rtf_.size()) return;
        const char first = rtf_[at_];
        if (!std::isalpha(static_cast<unsigned char>(first))) return controlSymbol();
        const qsizetype start = at_;
        while (at_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[at_]))) ++at_;
        const QByteArrayView word = QByteArrayView(rtf_).sliced(start, at_ - start);
        std::optional<int> number;
        const qsizetype digits = at_;
        if (at_ < rtf_.size() && rtf_[at_] == '-') ++at_;
        while (at_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[at_]))) ++at_;
        if (at_ > digits) number = QByteArrayView(rtf_).sliced(digits, at_ - digits).toInt();
        if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;
        apply(word, number);
    }

    void controlSymbol() {
        const char symbol = rtf_[at_++];
        switch (symbol) {
            case '\'': {
                const int code = rtf_.mid(at_, 2).toInt(nullptr, 16);
                at_ += 2;
                if (skipCount_ > 0)
                    --skipCount_;
                else
                    text(fromAnsi(QByteArray(1, static_cast<char>(code))));
                break;
            }
            case '*': ignorable_ = true; break;
            case '~': text(QChar(0xA0)); break;
            case '_': text(QChar(0x2011)); break;
            case '-': break;  // an optional hyphen
            case '\r':
            case '\n': apply("par", {}); break;
            default: character(symbol);  // \\, \{ and \}
        }
    }

    void character(char c) {
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        switch (state().destination) {
            case Destination::Text: pending_ += c; break;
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
                if (std::isxdigit(static_cast<unsigned char>(c))) picture_.hex += c;
                break;
            default: break;
        }
    }

    void text(const QString& shown) {
        if (state().destination != Destination::Text) return;
        if (runs_ < mostRuns) {
            flushText();
            return insert(shown);
        }
        if (!pending_.isEmpty()) pendingText_ += fromAnsi(std::exchange(pending_, {}));
        pendingText_ += shown;
        flushLongText();
    }

    /// Where the format may change. Past `mostRuns` the format stays, and text waits to go in by pieces.
    void flushRun() {
        if (runs_ < mostRuns)
            flushText();
        else
            flushLongText();
    }

    /// Long text goes in by pieces, so that it is never held whole besides the document.
    void flushLongText() {
        if (pending_.size() + pendingText_.size() >= textPiece) flushText();
    }

    void flushText() {
        if (!pending_.isEmpty()) pendingText_ += fromAnsi(std::exchange(pending_, {}));
        if (!pendingText_.isEmpty()) insert(std::exchange(pendingText_, {}));
    }

    void insert(const QString& shown) {
        if (state().destination != Destination::Text) return;
        beginParagraph();
        if (runs_ < mostRuns) {
            format_ = charFormat();
            ++runs_;
        }
        cursor_.insertText(shown, format_);
    }

    QTextCharFormat charFormat() const {
        const GroupState& s = states_.back();
        QTextCharFormat format;
        if (const auto font = fonts_.find(s.font < 0 ? defaultFont_ : s.font); font != fonts_.end())
            format.setFontFamilies(QStringList{font->second});
        format.setFontPointSize(s.halfPoints / 2.0);
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        format.setFontStrikeOut(s.strike);
        if (s.colour > 0 && s.colour < static_cast<int>(colours_.size()))
            format.setForeground(colours_[s.colour]);
        if (s.raised != 0) format.setBaselineOffset(100.0 * s.raised / s.halfPoints);
        return format;
    }

    void applyParagraph(QTextBlock block) {
        const GroupState& s = states_.back();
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
            if (!pending_.isEmpty()) pendingText_ += fromAnsi(std::exchange(pending_, {}));
            pendingText_ += QChar::LineSeparator;
            flushLongText();
            return;
        }
        flushText();
        beginParagraph();
        applyParagraph(cursor_.block());
        paragraphEnded_ = true;
        ++paragraphs_;
    }

    void beginParagraph() {
        if (std::exchange(paragraphEnded_, false)) cursor_.insertBlock(QTextBlockFormat());
    }

    /// Acts on a control word. An unknown one is ignored, and so is its group when it starts with \*.
    void apply(QByteArrayView word, std::optional<int> number) {
        const bool ignorable = std::exchange(ignorable_, false);
        GroupState& s = state();
        const int n = number.value_or(1);
        const bool on = !number || *number != 0;
        if (s.destination == Destination::Skipped) return;
        if (s.destination == Destination::Picture) return pictureWord(word, number);
        if (s.destination == Destination::Bullet) return;

        static const std::array<std::pair<QByteArrayView, QChar>, 10> characters{
            {{"emdash", QChar(0x2014)},
             {"endash", QChar(0x2013)},
             {"bullet", QChar(0x2022)},
             {"lquote", QChar(0x2018)},
             {"rquote", QChar(0x2019)},
             {"ldblquote", QChar(0x201C)},
             {"rdblquote", QChar(0x201D)},
             {"line", QChar(0x2028)},
             {"tab", QChar('\t')},
             {"cell", QChar('\t')}}};
        const auto character = std::ranges::find(characters, word, &std::pair<QByteArrayView, QChar>::first);
        static const QList<QByteArrayView> skipped = {"info",         "stylesheet",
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
                                                      "latentstyles", "datastore",
                                                      "footnote",     "annotation",
                                                      "bkmkstart",    "bkmkend"};

        if (word == "par" && s.destination == Destination::Text && !ignorable) {
            newParagraph();  // by far the most common word
        } else if (word == "fonttbl") {
            flushText();
            s.destination = Destination::Fonts;
        } else if (word == "colortbl") {
            flushText();
            s.destination = Destination::Colours;
        } else if (word == "pict") {
            flushText();
            s.destination = Destination::Picture;
            picture_ = {};
        } else if (word == "pn") {
            flushText();
            s.destination = Destination::Bullet;
        } else if (skipped.contains(word) || (ignorable && word != "shppict")) {
            flushText();
            s.destination = Destination::Skipped;
        } else if (s.destination == Destination::Fonts) {
            if (word == "f") s.font = n;
        } else if (s.destination == Destination::Colours) {
            if (word == "red") colour_.setRed(n);
            if (word == "green") colour_.setGreen(n);
            if (word == "blue") colour_.setBlue(n);
        } else if (word == "deff") {
            defaultFont_ = n;
        } else if (word == "par" || word == "row" || word == "page" || word == "sect") {
            newParagraph();
        } else if (word == "pard") {
            s.alignment = Qt::AlignLeft;
            s.leftIndent = s.rightIndent = s.firstLine = 0;
            s.bullet = false;
        } else if (word == "plain") {
            flushRun();
            const GroupState paragraph = s;
            s = GroupState{};
            s.destination = paragraph.destination;
            s.skipAfterU = paragraph.skipAfterU;
            s.alignment = paragraph.alignment;
            s.leftIndent = paragraph.leftIndent;
            s.rightIndent = paragraph.rightIndent;
            s.firstLine = paragraph.firstLine;
            s.bullet = paragraph.bullet;
        } else if (character != characters.end()) {
            text(character->second);
        } else if (word == "u") {
            text(QChar(static_cast<char16_t>(static_cast<std::int16_t>(n))));
            skipCount_ = s.skipAfterU;
        } else if (word == "uc") {
            s.skipAfterU = n;
        } else if (word == "bin") {
            at_ += std::max(0, n);  // binary data outside a picture
        } else {
            flushRun();
            if (word == "b")
                s.bold = on;
            else if (word == "i")
                s.italic = on;
            else if (word == "ul")
                s.underline = on;
            else if (word == "ulnone")
                s.underline = false;
            else if (word == "strike")
                s.strike = on;
            else if (word == "f")
                s.font = n;
            else if (word == "fs")
                s.halfPoints = n > 0 ? n : 24;
            else if (word == "cf")
                s.colour = n;
            else if (word == "up")
                s.raised = number.value_or(6);
            else if (word == "dn")
                s.raised = -number.value_or(6);
            else if (word == "ql")
                s.alignment = Qt::AlignLeft;
            else if (word == "qr")
                s.alignment = Qt::AlignRight;
            else if (word == "qc")
                s.alignment = Qt::AlignHCenter;
            else if (word == "qj")
                s.alignment = Qt::AlignJustify;
            else if (word == "li")
                s.leftIndent = n;
            else if (word == "ri")
                s.rightIndent = n;
            else if (word == "fi")
                s.firstLine = n;
            else if (word == "ls")
                s.bullet = true;  // a paragraph of a list
        }
    }

    void pictureWord(QByteArrayView word, std::optional<int> number) {
        const int n = number.value_or(0);
        if (word == "pngblip")
            picture_.kind = "png";
        else if (word == "jpegblip")
            picture_.kind = "jpeg";
        else if (word == "picwgoal")
            picture_.widthGoal = n;
        else if (word == "pichgoal")
            picture_.heightGoal = n;
        else if (word == "picscalex")
            picture_.scaleX = n;
        else if (word == "picscaley")
            picture_.scaleY = n;
        else if (word == "bin" && n > 0) {
            picture_.binary = rtf_.mid(at_, n);
            at_ += n;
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

    const QByteArray& rtf_;
    QTextDocument& document_;
    QTextCursor cursor_;
    std::vector<GroupState> states_;
    qsizetype at_ = 0;
    QByteArray pending_;
    QString pendingText_;  ///< text that waits to go in before `pending_`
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
    QTextCharFormat format_;     ///< of the last run
    qsizetype beyondDepth_ = 0;  ///< groups opened beyond `mostDepth` and not closed
};

/// Plain text, whose lines past the first `mostParagraphs` go on in the last paragraph, as the document's
/// own plain text would go in, but by pieces.
void readPlainText(const QByteArray& bytes, QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    int lines = 0;
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype to = std::min(bytes.size(), from + textPiece);
        if (to < bytes.size() && bytes[to - 1] == '\r') ++to;  // a CR LF stays whole
        const QString read = fromAnsi(QByteArrayView(bytes).sliced(from, to - from));
        QString piece;
        piece.reserve(read.size());
        for (qsizetype at = 0; at < read.size(); ++at) {
            const QChar c = read[at];
            if (c == u'\r' && at + 1 < read.size() && read[at + 1] == u'\n') continue;
            if (c != u'\n')
                piece += c;
            else
                piece += lines++ < mostParagraphs ? c : QChar(QChar::LineSeparator);
        }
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
    if (!rtf.trimmed().startsWith("{\\rtf"))
        readPlainText(rtf, document);
    else
        Reader(rtf, document).read();
    document.setUndoRedoEnabled(undo);
}
