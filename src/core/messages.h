#pragma once

#include <QString>

enum class Answer { Yes, No, Cancel };

/// How code without windows tells or asks the user something.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void inform(const QString& text) = 0;
    virtual void warn(const QString& text) = 0;
    virtual bool askYesNo(const QString& question) = 0;
    virtual Answer askYesNoCancel(const QString& question) = 0;
};
