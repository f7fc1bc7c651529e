/*
 * Checks on each update and adds the shortcuts once InitOk is set, unless it holds them already.
 */
#include "devtools/trials/Sandbox.h"

#include "records/RoleDataModel.h"

REGISTER_COMPONENT(Sandbox);

void Sandbox::Update() {
    if (!shortcuts && RoleDataModel::Instance().InitOk) {
        shortcuts = Node::Instantiate("DevTools/Shortcuts", Scene::Find("Canvas/UI2"));
    }
}
