/*
 * Builds the site window from its template and shows one row of the site table at a time. The
 * buttons call CloseCreat, while Next and Last move level and have Show redraw the texts and the
 * picture from that row.
 */
#include "flow/menus/NetMessage.h"

#include "config/DataTable.h"
#include "flow/clock/OldEvent.h"
#include "shell/display/UIUtil.h"
#include "shell/util/CommonUtil.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(NetMessage);

namespace {

constexpr std::int64_t usersPerUnit = 10000;

}  // namespace

void NetMessage::Awake() {
    S = this;
}

void NetMessage::Creat() {
    level = 0;
    // Opening it again replaces the old window, so two never stand on top of each other.
    if (window) window.Destroy();
    window = Node::Instantiate(kTemplate, Scene::Find("Canvas"));
    if (!window) return;
    UIUtil::PanelScale(window.Require("netMessage"));
    Old::Event::SetThePostion(window);
    net_name = window.Require("netName");
    net_des = window.Require("netDscript");
    net_word = window.Require("netWords");
    net_pay = window.Require("netPays");
    net_user = window.Require("Users");
    Button(window.Require("btn_next")).OnClick(window, CloseCreat::Next);
    Button(window.Require("btn_last")).OnClick(window, CloseCreat::Last);
    Button(window.Require("btn_close")).OnClick(window, CloseCreat::CloseNetList);
    Button(window.Require("btn_emptyClose")).OnClick(window, CloseCreat::CloseNetList);
    Show();
}

void NetMessage::Next() {
    const int count = static_cast<int>(DataTable::BookNetList().size());
    if (count == 0) return;
    // With 5 sites, position 4 is followed by 0, and Last goes from 0 to 4. The check for an empty
    // table keeps Last from arriving at -1.
    level = level + 1 >= count ? 0 : level + 1;
    Show();
}

void NetMessage::Last() {
    const int count = static_cast<int>(DataTable::BookNetList().size());
    if (count == 0) return;
    level = level - 1 < 0 ? count - 1 : level - 1;
    Show();
}

// The whole-number division drops the remainder: 123456 users read as 12, and fewer than 10000 as
// 0.
std::string NetMessage::UsersLine(const BookNetSetting& site) {
    return fmt::format("用户：{}万", CommonUtil::ToInt64(site.users) / usersPerUnit);
}

void NetMessage::Show() {
    const auto& sites = DataTable::BookNetList();
    // Also covers an empty table, where even level 0 is out of range; the window then keeps its
    // template texts.
    if (level < 0 || level >= std::ssize(sites)) return;
    const BookNetSetting& site = sites[static_cast<std::size_t>(level)];
    net_name.Set(site.name);
    net_des.Set(site.des);
    net_word.Set(site.words + "字/章");
    net_pay.Set(site.pay + "元/章");
    net_user.Set(UsersLine(site));
    Image(window.Require("img_site")).SetSprite("CellPhone/" + site.iconName);
}
