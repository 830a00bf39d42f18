#include "ui/kit/file_choice.h"

#include "core/texts.h"
#include "platform/error.h"

QString orAllFiles(const QString& filter) {
    return filter + ";;" + Strings(10056) + " (*)";  // All files
}

FileType fileType(const QString& description, const QString& suffix) {
    return {orAllFiles(description + " (*." + suffix + ')'), suffix};
}

FileChoice::FileChoice(QWidget* parent, Adress& folders, FileType type, const QString& title)
    : prompts_(parent, title), folders_(folders), type_(std::move(type)) {}

FileChoice& FileChoice::startingAt(const QString& path) {
    start_ = path;
    return *this;
}

bool FileChoice::load(const Use& use, const QString& failure) {
    const QString path =
        prompts_.fileToOpen(start_.isEmpty() ? folders_.DirName(type_.folder) : start_, type_.filter);
    hand(path, use, failure);
    return !path.isEmpty();
}

bool FileChoice::save(const Use& use, const QString& failure) {
    const QString path =
        prompts_.fileToSave(start_.isEmpty() ? folders_.DirName(type_.folder) : start_, type_.filter,
                            type_.suffix, !type_.existingOnly, type_.existingOnly);
    hand(path, use, failure);
    return !path.isEmpty();
}

void FileChoice::hand(const QString& path, const Use& use, const QString& failure) {
    if (path.isEmpty()) return;
    if (type_.remembered) folders_.remember(type_.follows.value_or(type_.folder), path);
    try {
        use(path);
    } catch (const Error& error) {
        const QString told = (failure + "\n" + error.message()).trimmed();
        if (plainFailure_)
            prompts_.informPlainly(told);
        else
            prompts_.warn(told);
    }
}
