/*
 * Lays the overlay over "Event2" and later destroys it by name, which relies on the "(Clone)" that
 * instantiation appends.
 */
#include "shell/effects/Move.h"

#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(Move);

void Move::Awake() {
    S = this;
}

void Move::CreatMo() {
    const Node overlay = Node::Instantiate("Effects/Motive", Scene::Find("Event2"));
    overlay.Stretch();
    Button(overlay.Require("btn_close")).OnClick(overlay, CloseCreat::CloseMo);
}

void Move::CloseMove() {
    Scene::Find("Motive(Clone)").Destroy();
}
