/*
 * Reads the program's C++ sources as text and fails when two definitions outside anonymous
 * namespaces share one qualified name. Each source is first stripped of whatever could hold
 * misleading braces or keywords, then a single regular expression walks the rest while a stack of
 * open braces tells which scope a type stands in. Line breaks survive the stripping, so a reported
 * line is the line in the file. One test pins the scanner on a small sample, the other runs it
 * over the source folders.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <map>

#include "platform/files.h"

// The libraries of a program share one global namespace. Two classes of one name in two files break the
// one-definition rule without a word from the compiler: the linker keeps one vtable, one destructor and one
// inline member of each name for both, and the other class's objects run them.

namespace {

/// The code without comments, literals and preprocessor lines, with its line breaks kept.
QString codeOnly(QStringView source) {
    QString code;
    code.reserve(source.size());
    // Returns the index of the closing quote, so that the caller's loop steps past it. A backslash
    // takes the next character with it, so \" does not end a string.
    const auto skipQuoted = [&](qsizetype i, QChar quote) {
        for (++i; i < source.size() && source[i] != quote; ++i)
            if (source[i] == '\\') ++i;
        return i;
    };
    // Stays true through leading blanks, so an indented directive is recognised too.
    bool lineStart = true;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (lineStart && c == '#') {
            for (; i < source.size() && (source[i] != '\n' || source[i - 1] == '\\'); ++i)
                if (source[i] == '\n') code += '\n';
            // The loop above stops on the line break that ends the directive, and the outer loop
            // steps over it, so it is added here. Breaks after a backslash were added on the way.
            code += '\n';
            continue;
        }
        if (c == '\n')
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
        if (source.sliced(i).startsWith(u"//")) {
            // One before the line break, so that the next round copies the break and sets
            // lineStart. Without a break the result is -2 and the comment ends the source.
            i = source.indexOf(u'\n', i) - 1;
            if (i < 0) break;
        } else if (source.sliced(i).startsWith(u"/*")) {
            const qsizetype end = source.indexOf(u"*/", i + 2);
            code += QString(source.sliced(i, (end < 0 ? source.size() : end + 2) - i).count(u'\n'), '\n');
            if (end < 0) break;
            i = end + 1;
        } else if (c == 'R' && source.sliced(i).startsWith(u"R\"") &&
                   (i == 0 || !source[i - 1].isLetterOrNumber())) {
            const qsizetype open = source.indexOf(u'(', i);
            // The delimiter between the quote and the parenthesis belongs to the end mark: R"x(
            // ends only at )x".
            const QString close = u')' + source.sliced(i + 2, open - i - 2).toString() + u'"';
            const qsizetype end = source.indexOf(close, open);
            code += QString(source.sliced(i, end - i).count(u'\n'), '\n') + "\"\"";
            i = end + close.size() - 1;
        } else if (c == '"') {
            i = skipQuoted(i, c);
            code += "\"\"";
        } else if (c == '\'' && !(i > 0 && source[i - 1].isLetterOrNumber())) {  // not a digit separator
            i = skipQuoted(i, c);
            code += "' '";
        } else {
            code += c;
        }
    }
    return code;
}

struct TypeDefinition {
    QString name;  ///< with its named namespaces
    bool anonymous = false;
    int line = 0;
};

/// The classes, structs, unions and enums that a file defines at namespace scope.
std::vector<TypeDefinition> typesAtNamespaceScope(const QString& source) {
    // A namespace or type match takes in its opening brace, so each match opens or closes exactly
    // one scope. Qualified names, specialisations and mere declarations fail the type branch;
    // their braces, if they have some, match as bare ones.
    static const QRegularExpression token(
        R"(\bnamespace\s*([\w:]*)\s*\{|\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+)"
        R"((?:alignas\([^)]*\)\s*)?(?:\[\[[^\]]*\]\]\s*)?(\w+)(?!\s*::)\s*(?:final\s*)?(?::[^;{()]*)?\{|[{}])");
    struct Scope {
        enum Kind { Namespace, Anonymous, Other } kind;
        QString name;
    };
    const QString code = codeOnly(source);
    std::vector<TypeDefinition> types;
    std::vector<Scope> scopes;
    int line = 1;
    qsizetype counted = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(code)) {
        // Counts only the breaks since the previous match, which keeps the scan linear in the
        // file's length.
        line += int(QStringView(code).sliced(counted, match.capturedStart() - counted).count('\n'));
        counted = match.capturedStart();
        if (match.captured(0).startsWith("namespace")) {
            const QString name = match.captured(1);
            scopes.push_back({name.isEmpty() ? Scope::Anonymous : Scope::Namespace, name});
        } else if (match.captured(0) == "}") {
            if (!scopes.empty()) scopes.pop_back();
        } else {
            // A bare brace has no captured name. Inside a class or function body one scope is
            // Other, which rules out Inner and Local in the test's sample.
            if (!match.captured(2).isEmpty() &&
                std::ranges::all_of(scopes, [](const Scope& scope) { return scope.kind != Scope::Other; })) {
                TypeDefinition type{.line = line};
                for (const Scope& scope : scopes) {
                    if (scope.kind == Scope::Anonymous)
                        type.anonymous = true;
                    else
                        type.name += scope.name + "::";
                }
                type.name += match.captured(2);
                types.push_back(type);
            }
            // Pushed after the check, so a type is not taken to lie inside itself. Function bodies
            // and initialisers come here too and keep the closing braces paired.
            scopes.push_back({Scope::Other, {}});
        }
    }
    return types;
}

TEST(TypeNames, OnlyDefinitionsAtNamespaceScopeCount) {
    const QString source = R"(#include "a.h"
#define MAKE(name) struct name {}
namespace units::heat {
struct Flow : public Base<int, 2> {
    struct Inner {};
};
enum class Kind : std::int16_t { A, B };
}  // struct NotCode {}
namespace {
class Hidden final {
    void f() { struct Local {}; }
};
}
struct Declared;
struct Outer::Nested {};
const char* text = "struct NotCode {";
template <> struct Spec<int> {};
const int big = 17'520;
union Both { int i; float f; };)";
    std::vector<std::tuple<QString, bool, int>> found;
    for (const TypeDefinition& type : typesAtNamespaceScope(source))
        found.emplace_back(type.name, type.anonymous, type.line);
    EXPECT_THAT(found, testing::ElementsAre(std::tuple("units::heat::Flow", false, 4),
                                            std::tuple("units::heat::Kind", false, 7),
                                            std::tuple("Hidden", true, 10), std::tuple("Both", false, 19)));
}

TEST(TypeNames, NoTwoFilesDefineATypeOfOneNameOutsideAnAnonymousNamespace) {
    const QDir root(QString(SOURCE_FOLDER) + "/..");
    std::map<QString, std::vector<QString>> places;
    for (const QString folder : {"src", "tests", "tools", "bench"}) {
        for (QDirIterator files(root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            // This call advances the iterator, hence the loop without a step.
            const QString path = files.next();
            // Every definition is recorded, so a type defined in both branches of an #if counts
            // twice, even within one file.
            for (const TypeDefinition& type : typesAtNamespaceScope(QString::fromUtf8(readFile(path))))
                if (!type.anonymous)
                    places[type.name].push_back(root.relativeFilePath(path) + ':' +
                                                QString::number(type.line));
        }
    }
    // With a wrong root folder or a pattern that matches nothing, the map would be empty and the
    // loop below would pass without checking anything.
    EXPECT_GT(places.size(), 1000U);
    // An entry exists only once a place was added, so front and back are valid. Of three or more
    // places, the message names the first and the last.
    for (const auto& [name, where] : places)
        EXPECT_EQ(where.size(), 1U) << name.toStdString() << " in " << where.front().toStdString() << " and "
                                    << where.back().toStdString();
}

}  // namespace
