#include "platform/private_library.h"

#include <dlfcn.h>

#include <QFile>

#include "platform/error.h"

namespace {

QString lastError() {
    const char* text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}

void* open(const QByteArray& fileName) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers refuse libraries that look up their own names first; a namespace of their own keeps them
    // apart as well.
    return dlmopen(LM_ID_NEWLM, fileName.constData(), RTLD_NOW);
#else
    return dlopen(fileName.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
#endif
}

}  // namespace

PrivateLibrary::PrivateLibrary(const QString& fileName)
    : fileName_(fileName), handle_(open(QFile::encodeName(fileName))) {
    if (!handle_) throw Error(QString("%1: %2").arg(fileName, lastError()));
}

PrivateLibrary::~PrivateLibrary() { dlclose(handle_); }

void* PrivateLibrary::address(const char* name) const {
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found) throw Error(QString("%1: %2").arg(fileName_, lastError()));
    return found;
}
