/*
 * Sets a template's gender flag once, straight after instantiating it; a figure made before the
 * role's gender changes needs another call of Dress.
 */
#include "shell/helpers/GenderedFigure.h"

#include "records/RoleDataModel.h"

namespace GenderedFigure {

namespace {

constexpr int womanGender = 1;

}  // namespace

void Dress(Node figure, int gender) {
    if (!figure) return;
    if (const Node flag = figure.Find(femaleFlag)) flag.SetActive(gender == womanGender);
}

Node Instantiate(const std::string& path, Node parent) {
    const Node shown = Node::Instantiate(path, parent);
    Dress(shown, RoleDataModel::Instance().GetGenderType());
    return shown;
}

}  // namespace GenderedFigure
