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
    QString title;                  ///< the title in force
    QStringList titles;             ///< the title over each text told or asked, in order
    QStringList toldPlainly;        ///< the texts told in a box without a sign, also among `told`
    int beeps = 0;

    void inform(const QString& text) override { told << text, titles << title; }
    void warn(const QString& text) override { told << text, titles << title; }
    void informPlainly(const QString& text) override { inform(text), toldPlainly << text; }
    bool askYesNo(const QString& question) override { return askYesNoCancel(question) == Answer::Yes; }
    Answer askYesNoCancel(const QString& question) override {
        asked << question, titles << title;
        return answer;
    }
    std::optional<int> choose(const QString& question, const QStringList& answers, int) override {
        asked << question, titles << title;
        choices = answers;
        return choice;
    }
    void setTitle(const QString& title) override { this->title = title; }
    void beep() override { ++beeps; }
};
