#pragma once

#include <QApplication>

/// The application object. An exception that leaves an event handler is reported, and the work goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void reportLater(const QString& text);

    bool reporting_ = false;
};
