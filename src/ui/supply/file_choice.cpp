/*
 * Loading and saving differ only in the prompt they open; both pass the chosen path to one shared
 * step that runs the caller's action.
 */
#include "ui/supply/file_choice.h"

#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "platform/error.h"

// `filter_` is declared before `suffix_`, so it reads `suffix` before the move.
FileChoice::FileChoice(QWidget* parent, Adress& folders, const QString& description, QString suffix)
    : prompts_(parent),
      folders_(folders),
      filter_(QString("%1 (*.%2);;%3 (*)").arg(description, suffix, Strings(10056))),  // All files
      suffix_(std::move(suffix)) {}

void FileChoice::load(const QString& failure, const Use& use) {
    hand(prompts_.fileToOpen(folders_.DirName(FileKind::Project), filter_), failure, use);
}

void FileChoice::save(const QString& failure, const Use& use) {
    hand(prompts_.fileToSave(folders_.DirName(FileKind::Project), filter_, suffix_), failure, use);
}

void FileChoice::hand(const QString& path, const QString& failure, const Use& use) {
    if (path.isEmpty()) return;
    // Comes before the action, so a path whose action fails is remembered too.
    folders_.remember(FileKind::Project, path);
    try {
        use(path);
    } catch (const Error& error) {
        // Trimming drops the leading line break when `failure` is empty.
        prompts_.warn((failure + "\n" + error.message()).trimmed());
    }
}
