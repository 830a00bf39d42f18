#pragma once

#include <QString>
#include <stdexcept>

/// A failure whose message is fit to show to the user. Every error that QH5 throws is one.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// A file that cannot be read or written, or whose contents make no sense.
class FileError : public Error {
public:
    using Error::Error;
};

/// A file that is not where it was looked for.
class MissingFileError : public FileError {
public:
    using FileError::FileError;
};
