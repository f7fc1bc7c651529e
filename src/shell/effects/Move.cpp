#include "shell/effects/Move.h"

REGISTER_COMPONENT(Move);

void Move::Awake() {
    S = this;
}

void Move::CreatMo() {
    Node::Instantiate("Effects/Motive", Scene::Find("Event2")).Stretch();
}

void Move::CloseMove() {
    Scene::Find("Motive(Clone)").Destroy();
}
