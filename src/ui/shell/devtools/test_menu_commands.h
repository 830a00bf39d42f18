#pragma once

// The developer panel's commands: what each key of the panel leads to.

#include <functional>
#include <vector>

class MainWindow;
class ProgramWorkspace;

namespace devtools {

struct Panel {
    MainWindow& window;
    ProgramWorkspace& workspace;
};

using Command = std::function<void(Panel&)>;

/// What a key leads to. A key without a command has its button disabled.
struct Key {
    const char* key;
    Command command;
};

/// Every key of the panel with its command, in the order in which they are tried: the first that equals the
/// key wins.
const std::vector<Key>& testMenuCommands();

}  // namespace devtools
