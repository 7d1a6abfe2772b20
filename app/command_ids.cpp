// Command numbers moved to window ids below the toolkit's limit and back.
#include "app/command_ids.h"

namespace varek {

namespace {

// Each block of high command numbers moves, whole, to window ids below the limit and above
// every command number kept as it is.
struct IdBlock {
    int firstCommand;
    int count;
    int firstId;
};

constexpr IdBlock kBlocks[] = {
    {32768, 1024, 20000}, // the program's own commands above the limit
    {57344, 1024, 22000}, // the standard commands: files, printing, clipboard, windows
};

} // namespace

int WindowIdOfCommand(int command)
{
    for (const IdBlock& block : kBlocks) {
        if (command >= block.firstCommand && command < block.firstCommand + block.count) {
            return block.firstId + (command - block.firstCommand);
        }
    }
    return command;
}

int CommandOfWindowId(int id)
{
    for (const IdBlock& block : kBlocks) {
        if (id >= block.firstId && id < block.firstId + block.count) {
            return block.firstCommand + (id - block.firstId);
        }
    }
    return id;
}

} // namespace varek
