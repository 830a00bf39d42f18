#pragma once

#include <QStringList>
#include <optional>

enum class Answer { Yes, No, Cancel };

/// How code without windows tells or asks the user something.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void inform(const QString& text) = 0;
    virtual void warn(const QString& text) = 0;
    virtual bool askYesNo(const QString& question) = 0;
    virtual Answer askYesNoCancel(const QString& question) = 0;
    /// A question with a button for each answer. Gives the answer's index, or nothing for Escape.
    virtual std::optional<int> choose(const QString& question, const QStringList& answers,
                                      int preselected = 0) = 0;
    /// A message, or a question answered Yes or No, in a box that carries no icon, as most of the program's
    /// boxes are shown. Where boxes carry no icons anyway these are the plain ones.
    virtual void informPlainly(const QString& text) { inform(text); }
    virtual bool askYesNoPlainly(const QString& question) { return askYesNo(question); }
    virtual std::optional<int> choosePlainly(const QString& question, const QStringList& answers,
                                             int preselected = 0) {
        return choose(question, answers, preselected);
    }
    /// A notice without a sign that goes on by itself after a while, where the user does not.
    virtual void informAndGoOn(const QString& text, int goOnAfter = 20000) {
        (void)goOnAfter;
        informPlainly(text);
    }
    /// The title of the boxes that follow, where they have one.
    virtual void setTitle(const QString& title) { (void)title; }
    /// A sound that tells the user of something without a box.
    virtual void beep() {}
};
