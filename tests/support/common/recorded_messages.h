#pragma once

#include <QStringList>

#include "core/messages.h"

/// Notes all that the user would be told or asked, and gives every question the same answer.
struct RecordedMessages : Messages {
    QStringList told;
    QStringList asked;
    Answer answer = Answer::Yes;
    QStringList choices;            ///< the answers offered by the last choice
    std::optional<int> choice = 0;  ///< the answer to every choice

    void inform(const QString& text) override { told << text; }
    void warn(const QString& text) override { told << text; }
    bool askYesNo(const QString& question) override { return askYesNoCancel(question) == Answer::Yes; }
    Answer askYesNoCancel(const QString& question) override {
        asked << question;
        return answer;
    }
    std::optional<int> choose(const QString& question, const QStringList& answers, int) override {
        asked << question;
        choices = answers;
        return choice;
    }
};
