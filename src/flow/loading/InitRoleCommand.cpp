#include "flow/loading/InitRoleCommand.h"

#include "engine/core/Log.h"

void InitRoleCommand::Execute(int) {
    engine::NotBuilt();
}
