#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

/// Stands in for the desktop's viewers and browser, so that no test starts another program.
class Desktop : public QObject {
    Q_OBJECT

public:
    static Desktop& instance();

    QStringList opened;  ///< the paths and addresses that it has been asked to open

private:
    Desktop();
    Q_SLOT void open(const QUrl& url) { opened << url.toString(QUrl::PreferLocalFile); }
};
