// What the bot taps: the rules of thumb of a careful player, or the whims of a casual one.

#include <algorithm>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "home/activities/Jobtoggle.h"
#include "home/activities/LightandStudy.h"
#include "home/shop/FurnitureBuyHintPanel.h"
#include "home/shop/SingleLevelFurnitureView.h"
#include "home/shop/SingleLevelHouseView.h"
#include "home/state/HouseManage.h"
#include "playtest/Player.h"
#include "playtest/career/Eyes.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/drafting/TheCreating.h"
#include "writing/inspiration/LightLevel.h"
#include "writing/serial/TheUpdatingBook.h"

namespace Probe = engine::Probe;

namespace Eyes {

std::string WindowOfControl(const Probe::Control& control);

namespace {

constexpr int newBookLight = 50;  // Inspiration that a new book costs.
// Energy at which a writer who stopped for tiredness takes up the pen again.
constexpr int restedEnergyCareful = 60;
constexpr int restedEnergyCasual = 30;
// A rented house is taken only with this many days of its rent in hand besides the deposit.
constexpr int rentDaysInHand = 60;

// Ways out of a window, best first.
constexpr const char* ways_out[] = {"btn_next",  "btn_ok",        "btn_confirm", "btn_confirmAndClose",
                                    "btn_close", "btn_Close",     "btn_back",    "btn_skip",
                                    "btn_quit",  "btn_emptyClose"};

// Buttons that lead out of the game, or undo what was just chosen.
constexpr const char* never[] = {
    "btn_gotoUrl",  "btn_url",    "btn_joinQQ",   "btn_quitGame",           "btn_saveAndQuit",
    "btn_disagree", "btn_delete", "btn_loseItem", "btn_makeGameThrowError", "btn_makeGameCrashed"};

bool IsVideo(const Probe::Control& control) {
    const std::string name = NameOf(control);
    return name == "btn_AD" || name == "btn_video" || name.ends_with("_AD");
}

std::vector<Probe::Control> InWindow(const Screen& screen) {
    std::vector<Probe::Control> controls;
    for (const Probe::Control& control : screen.controls) {
        if (std::ranges::find(never, NameOf(control)) != std::end(never)) continue;
        if (WindowOfControl(control) == screen.dialog) controls.push_back(control);
    }
    return controls;
}

std::optional<Probe::Control> Named(const std::vector<Probe::Control>& controls, std::string_view name) {
    return Find(controls, name);
}

std::optional<Probe::Control> Gold(const std::vector<Probe::Control>& controls) {
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (ToneOf(*control) == "gold" && !IsVideo(*control)) return *control;
    }
    return std::nullopt;
}

std::optional<Probe::Control> WayOut(const std::vector<Probe::Control>& controls) {
    for (const char* name : ways_out) {
        if (auto found = Named(controls, name)) return found;
    }
    return std::nullopt;
}

Choice Take(std::optional<Probe::Control> control, bool isVideo = false) {
    return {.control = std::move(control), .isVideo = isVideo};
}

// Two strategies, then the button that makes them one: saving inspiration and drawing subscribers when careful.
Choice Strategy(const std::vector<Probe::Control>& controls, const Plan& plan) {
    static constexpr const char* careful[] = {"btn_single1", "btn_single3"};
    static constexpr const char* singles[] = {"btn_single1", "btn_single2", "btn_single3"};
    if (plan.tapsHere >= 2) return Take(Named(controls, "btn_showFunction"));
    if (plan.careful) return Take(Named(controls, careful[plan.tapsHere]));
    return Take(Named(controls, singles[plan.dice(std::size(singles))]));
}

// The inspiration put into a chapter. A careful writer lifts the score while the book can still rise, generously
// when there is plenty in hand, and holds it once it is as high as it goes; a casual one takes any level it can pay
// for among those that hold the score. The window remembers the last choice, so a thin chapter forced by an empty purse
// is not repeated.
Choice Inspiration(const std::vector<Probe::Control>& controls, const Plan& plan) {
    using enum LightChooseType;
    if (plan.tapsHere > 0) return Take(Named(controls, "btn_confirm"));
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    const double need = LightLevel::ChapterNeed();
    const auto affordable = [&](LightChooseType type) { return LightLevel::Of(type)->Cost(need) <= Role::Light(); };
    const auto row = [&](LightChooseType type) {
        const std::string name = fmt::format("level{}", static_cast<int>(type));
        for (const Probe::Control& control : controls) {
            const Node parent = control.node.Parent();
            if (NameOf(control) == "btn" && parent && parent.Name() == name) return Take(control);
        }
        return Take(std::nullopt);
    };
    // A casual writer is no fool: it never starves a chapter it can feed.
    if (!plan.careful) {
        std::vector<LightChooseType> open;
        for (const LightChooseType type : {Middle, Positive, Much}) {
            if (affordable(type)) open.push_back(type);
        }
        if (!open.empty()) return row(open[plan.dice(open.size())]);
        return row(affordable(Cautious) ? Cautious : Little);
    }
    if (!affordable(Middle) && plan.outingFirst) return Take(Named(controls, "btn_close"));
    const bool canRise = book && book->Scoer() < std::min(10.0, book->JichuScore + book->FitScoer + 2.5);
    const bool plenty = Role::Light() >= 3 * LightLevel::Of(Much)->Cost(need);
    for (const LightChooseType type : {Much, Positive, Middle, Cautious}) {
        if (type == Much && !(canRise && plenty)) continue;
        if (type == Positive && !canRise) continue;
        if (affordable(type)) return row(type);
    }
    return row(Little);
}

// The shop card a control sits on, if it is one of the kind.
template <class Card>
const Card* CardOf(const Probe::Control& control) {
    constexpr int cardDepth = 3;
    Node node = control.node;
    for (int up = 0; node && up <= cardDepth; ++up, node = node.Parent()) {
        if (const auto* card = node.Get<Card>()) return card;
    }
    return nullptr;
}

// The next house up, when it can be bought outright or rented with its rent in hand.
std::optional<Probe::Control> BetterHouse(const std::vector<Probe::Control>& controls, const Plan& plan) {
    for (const Probe::Control& control : controls) {
        if (NameOf(control) != "btn") continue;
        const SingleLevelHouseView* card = CardOf<SingleLevelHouseView>(control);
        if (!card) continue;
        const HouseListing& house = card->Listing();
        if (house.MovesAway() != 1 || !house.IsOpen() || house.Status() != HouseStatus::None) continue;
        const std::int64_t rentInHand = house.Deposit() + static_cast<std::int64_t>(rentDaysInHand) *
                                                              CommonUtil::ToInt32(house.Setting().dailyRent);
        if (house.FullPrice() <= plan.spendable || (house.CanBeRented() && rentInHand <= plan.spendable)) {
            return control;
        }
    }
    return std::nullopt;
}

// A house in detail: bought outright when the money is there, else rented.
Choice House(const std::vector<Probe::Control>& controls, const Plan& plan) {
    if (plan.errand != Errand::shop) return Take(WayOut(controls));
    for (const auto& [button, price] :
         {std::pair{"btn_buy", "tmp_priceOnBuy"}, std::pair{"btn_rent", "tmp_priceOnRent"}}) {
        const auto found = Named(controls, button);
        if (!found) continue;
        const int cost = CommonUtil::ToInt32(Text(found->node.Search(price)).Get());
        if (cost > 0 && cost <= plan.spendable) return Take(found);
    }
    return Take(WayOut(controls));
}

// The cheapest piece on the page that can be bought now without touching the money kept back.
std::optional<Probe::Control> Bargain(const std::vector<Probe::Control>& controls, const Plan& plan) {
    std::optional<Probe::Control> best;
    int bestPrice = 0;
    for (const Probe::Control& control : controls) {
        if (NameOf(control) != "btn") continue;
        const auto* card = CardOf<SingleLevelFurnitureView>(control);
        if (!card || !card->furnitureSetting) continue;
        const FurnitureSetting& piece = *card->furnitureSetting;
        if (SingleLevelFurnitureView::StatusOf(piece) != FurnitureUnlockStatus::CanBuy) continue;
        if (FurnitureBuyHintPanel::FindRefusal(piece)) continue;
        const int price = HouseManage::GetPrice(piece);
        if (price > plan.spendable || (best && price >= bestPrice)) continue;
        best = control;
        bestPrice = price;
    }
    return best;
}

// The shop: a better house first, then page by page through the furniture, the first bargain found is looked at; none,
// and the writer leaves.
Choice Shop(const std::vector<Probe::Control>& controls, const Plan& plan) {
    if (plan.errand != Errand::shop) return Take(WayOut(controls));
    if (auto house = BetterHouse(controls, plan)) return Take(house);
    if (auto bargain = Bargain(controls, plan)) return Take(bargain);
    std::vector<Probe::Control> tabs;
    std::ranges::copy_if(controls, std::back_inserter(tabs),
                         [](const Probe::Control& control) { return NameOf(control) == "btn_tab"; });
    // The first tab holds the houses.
    const size_t next = static_cast<size_t>(plan.tapsHere) + 1;
    if (next < tabs.size()) return Take(tabs[next]);
    return Take(WayOut(controls));
}

// A piece looked at in the shop is bought by post when the errand is still on.
Choice PieceOfFurniture(const std::vector<Probe::Control>& controls, const Plan& plan) {
    if (plan.errand == Errand::shop) {
        if (auto buy = Named(controls, "btn_buy")) return Take(buy);
    }
    return Take(WayOut(controls));
}

}  // namespace

std::optional<Probe::Control> Find(const std::vector<Probe::Control>& controls, std::string_view name) {
    const auto found = std::ranges::find_if(controls, [&](const Probe::Control& c) { return NameOf(c) == name; });
    if (found == controls.end()) return std::nullopt;
    return *found;
}

std::int64_t LessonPrice(size_t skill) {
    const auto& targets = RoleDataModel::Instance().GetRoleInfo().propertydata().fakeskill();
    if (skill >= static_cast<size_t>(targets.size())) return 0;
    return Arithmetic::Truncate64(
        LightandStudy::GetStudyMoneyAndEnergyCostBySkillVal(targets[static_cast<int>(skill)]).money);
}

std::optional<std::int64_t> CheapestLesson() {
    std::optional<std::int64_t> cheapest;
    for (size_t skill = 0; skill < Role::skill.size(); ++skill) {
        const std::int64_t price = LessonPrice(skill);
        if (price > 0 && (!cheapest || price < *cheapest)) cheapest = price;
    }
    return cheapest;
}

// The lesson in the skill that lags furthest behind among those the writer can pay for without touching the money
// kept back: a careful writer keeps all four abreast, but not at the cost of the rent.
std::optional<Probe::Control> WeakestSkillsLesson(const std::vector<Probe::Control>& controls, std::int64_t spendable) {
    std::optional<Probe::Control> lesson;
    int lowest = 0;
    for (const Probe::Control& control : controls) {
        const Node parent = control.node.Parent();
        const Jobtoggle* row = parent ? parent.Get<Jobtoggle>() : nullptr;
        if (NameOf(control) != "btn" || !row || !row->studySetting) continue;
        const std::vector<std::string> award = Utf8::Split(row->studySetting->award, '|');
        if (award.size() < 2) continue;
        const auto skill =
            static_cast<size_t>(RoleManager::Instance().FindPropertyIndexById(CommonUtil::ToInt32(award[1])));
        if (skill >= Role::skill.size()) continue;
        const std::int64_t price = LessonPrice(skill);
        if (price <= 0 || price > spendable) continue;
        if (!lesson || Role::skill[skill] < lowest) {
            lesson = control;
            lowest = Role::skill[skill];
        }
    }
    return lesson;
}

// The activity window: the errand's tab, the best activity open to the writer, then a video for a triple gain or a
// plain start.
Choice Activity(const std::vector<Probe::Control>& controls, const Plan& plan) {
    const bool onItsTab = plan.errand == Errand::task;
    if (plan.errand == Errand::none || (plan.errand > Errand::study && !onItsTab)) return Take(WayOut(controls));
    if (plan.tapsHere == 0 && !onItsTab) {
        constexpr const char* tabs[] = {"", "btn_light", "btn_job", "btn_study"};
        return Take(Named(controls, tabs[static_cast<int>(plan.errand)]));
    }
    if (plan.tapsHere == (onItsTab ? 0 : 1)) {
        std::optional<Probe::Control> best;
        for (const Probe::Control& control : controls) {
            const Node parent = control.node.Parent();
            if (NameOf(control) == "btn" && parent && parent.Name() == "Jobtoggle") best = control;
        }
        // No lesson within reach of the money to spare: the writer goes without.
        if (plan.careful && plan.errand == Errand::study) best = WeakestSkillsLesson(controls, plan.spendable);
        if (plan.careful && plan.errand == Errand::study && !best) return Take(WayOut(controls));
        if (!plan.careful && best) {
            std::vector<Probe::Control> open;
            for (const Probe::Control& control : controls) {
                if (NameOf(control) == "btn" && control.node.Parent().Name() == "Jobtoggle") open.push_back(control);
            }
            best = open[plan.dice(open.size())];
        }
        if (best) return Take(best);
    }
    const auto video = Named(controls, "btn_AD");
    if (plan.videosLeft && video && ToneOf(*video) != "grey" && !plan.refused->contains(video->path)) {
        return Take(video, true);
    }
    return Take(Named(controls, "btn_start"));
}

// The phone's mailbox: an unread letter first, to sign what it offers; the mailbox if none shows yet.
Choice Phone(const std::vector<Probe::Control>& controls, const Plan& plan) {
    if (plan.errand != Errand::letters) return Take(WayOut(controls));
    for (const Probe::Control& control : controls) {
        const Node row = control.node.Parent();
        if (NameOf(control) != "btn" || !row || !row.Name().starts_with("LetterLong")) continue;
        if (const Node unread = row.Search("obj_redPoint"); unread && unread.IsActiveInScene()) return Take(control);
    }
    if (plan.tapsHere == 0) return Take(Named(controls, "btn_mail"));
    return Take(WayOut(controls));
}

Choice InDialog(const Screen& screen, const Plan& plan) {
    const std::vector<Probe::Control> controls = InWindow(screen);
    if (screen.dialog == "NpcDialog") return Take(Named(controls, "btn_next"));
    // An activity under way only plays until its confirm button comes.
    if (screen.dialog == "Working") return Take(Named(controls, "Bconfirm"));
    if (screen.dialog == "Celue" && plan.tapsHere < 3) return Strategy(controls, plan);
    if (screen.dialog == "LAS") return Activity(controls, plan);
    if (screen.dialog == "LightCost") return Inspiration(controls, plan);
    // Every contract is signed.
    // The newcomer's tasks: a reward to claim first, else the way to any task still open.
    if (screen.dialog == "NewComerTaskPanel") {
        if (auto claim = Named(controls, "btn_getAward")) return Take(claim);
        std::vector<Probe::Control> ways;
        std::ranges::copy_if(controls, std::back_inserter(ways),
                             [](const Probe::Control& control) { return NameOf(control) == "btn_go"; });
        if (plan.tapsHere == 0 && !ways.empty()) return Take(ways[plan.dice(ways.size())]);
        return Take(WayOut(controls));
    }
    if (screen.dialog == "Hetong" && plan.tapsHere == 0) return Take(Named(controls, "btn_sign"));
    if (screen.dialog == "CellPhonePanel") return Phone(controls, plan);
    if (screen.dialog == "BuyWin") return Shop(controls, plan);
    if (screen.dialog == "FurnitureBuyHintPanel") return PieceOfFurniture(controls, plan);
    if (screen.dialog == "SingleHouseBuyView") return House(controls, plan);
    // Broke: the landlord's help is taken, whatever the month's videos; giving up would end the career.
    if (screen.dialog == "EventAsk" && Player::Sees("很遗憾你破产了")) return Take(Named(controls, "CloseAdd"), true);
    // The slots hold other careers: a careful or casual writer alike leaves them be.
    if (screen.dialog == "ArchivePanel") return Take(WayOut(controls));
    if (screen.dialog == "ShouruTJ") return Take(Named(controls, plan.finishBook ? "btn_finish" : "Close"));
    if (plan.videosLeft) {
        const auto video = std::ranges::find_if(controls, [&](const Probe::Control& control) {
            return IsVideo(control) && ToneOf(control) != "grey" && !plan.refused->contains(control.path);
        });
        if (video != controls.end()) return Take(*video, true);
    }
    if (auto gold = Gold(controls)) return Take(gold);
    if (auto out = WayOut(controls)) return Take(out);
    if (controls.empty()) return {};
    return Take(controls[plan.dice(controls.size())]);
}

Choice LeaveDialog(const Screen& screen, const Plan& plan, const std::string& refusedPath) {
    std::vector<Probe::Control> controls = InWindow(screen);
    std::erase_if(controls, [&](const Probe::Control& control) { return control.path == refusedPath; });
    if (auto out = WayOut(controls)) return Take(out);
    if (controls.empty()) return {};
    return Take(controls[plan.dice(controls.size())]);
}

int EnergyToWriteOn(bool careful) {
    return careful ? restedEnergyCareful : restedEnergyCasual;
}

Choice OnMainScreen(const Screen& screen, const Plan& plan) {
    // An encounter waits on the main screen until it is met.
    if (auto encounter = Named(screen.controls, "btn_rdmE")) return Take(encounter);
    if (!TheUpdatingBook::Uploading && !TheCreating::Drafting) {
        if (Role::Light() < newBookLight) return {};
        return Take(Named(screen.controls, "btn_createNew"));
    }
    // The income window holds the finish button.
    if (plan.finishBook) return Take(Named(screen.controls, "btn_createNew"));
    const bool atWork = TheUpdatingBook::Uploading ? TheUpdatingBook::UpWriting : TheCreating::Working;
    // A careful writer lets a tired one sleep before writing on.
    if (!atWork && Role::Enegy() >= EnergyToWriteOn(plan.careful)) return Take(Named(screen.controls, "btn_Draft"));
    return {};
}

}  // namespace Eyes
