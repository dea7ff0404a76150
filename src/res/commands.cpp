// The command table.
#include "res/commands.h"

const std::vector<SCommandInfo>& CommandTable() {
    static const std::vector<SCommandInfo> table = {};
    return table;
}
