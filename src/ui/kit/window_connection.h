#pragma once

#include <QObject>

/// A connection to a signal from outside a window, such as the application's focusChanged, that ends with
/// the window. Held as the window's last member, it is cut as the window's own destructor ends and before
/// its parts go, whose going moves the focus: no signal then reaches a window that is half destroyed.
class WindowConnection {
public:
    WindowConnection() = default;
    explicit WindowConnection(QMetaObject::Connection connection) : connection_(std::move(connection)) {}
    ~WindowConnection() { QObject::disconnect(connection_); }
    WindowConnection(const WindowConnection&) = delete;
    WindowConnection& operator=(const WindowConnection&) = delete;
    WindowConnection& operator=(QMetaObject::Connection connection) {
        QObject::disconnect(connection_);
        connection_ = std::move(connection);
        return *this;
    }

private:
    QMetaObject::Connection connection_;
};
