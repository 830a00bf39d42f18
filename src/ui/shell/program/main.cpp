#include "platform/message_log.h"
#include "ui/shell/application.h"
#include "ui/shell/start/program.h"

int main(int argc, char** argv) {
    sendMessagesToLog();
    Application application(argc, argv);
    Program program;
    return program.start(Application::arguments().mid(1).join(' ')) ? Application::exec() : 0;
}
