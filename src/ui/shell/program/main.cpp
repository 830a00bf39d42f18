/*
 * Hands the command line to the program as one string and runs the event loop if it starts.
 */
#include "platform/files.h"
#include "platform/message_log.h"
#include "ui/shell/application.h"
#include "ui/shell/start/program.h"

int main(int argc, char** argv) {
    sendMessagesToLog();
    failWritesPastTheSizeLimit();
    Application application(argc, argv);
    Program program;
    // Arguments "My" and "house.qh5" rejoin as "My house.qh5", so a path with single spaces needs
    // no quotes; a false start exits with 0.
    return program.start(Application::arguments().mid(1).join(' ')) ? Application::exec() : 0;
}
