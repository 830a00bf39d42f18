#pragma once

#include <QString>

/// A shared library loaded apart from the rest of the program: it calls its own dependencies, and nothing
/// that the program has loaded can stand in for them.
///
/// The workbook writer needs this. It writes through minizip, while QuaZip, which reads workbooks and
/// documents, exports functions of the same names that take other arguments; loaded the usual way, the writer
/// would call QuaZip's and crash.
class PrivateLibrary {
public:
    /// Throws an Error when the library cannot be loaded.
    explicit PrivateLibrary(const QString& fileName);
    PrivateLibrary(const PrivateLibrary&) = delete;
    PrivateLibrary& operator=(const PrivateLibrary&) = delete;
    ~PrivateLibrary();

    /// Throws an Error when the library has no function of that name.
    template <typename Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    QString fileName_;
    void* handle_;
};
