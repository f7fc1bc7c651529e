/*
 * Fixes the opening day's figures once when the screen starts, counts up to them, and books the
 * author's part on closing. Start stores the title, the takings and the author's share in fields
 * that the count, the notice and the bookkeeping later share. Update drives the Reel, whose clock
 * decides when the hall opens and when the count is over. A tap during the count jumps to its end;
 * a tap after it runs OnCloseMovie, which starts the film's run.
 */
#include "career/movie/E_Movie.h"

#include "config/DataTable.h"
#include "flow/saves/ArchiveMgr.h"
#include "platform/ads/ADController.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/notices/EventMake.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(E_Movie);

namespace {

using Serial = TheUpdateingBookItem;

constexpr float kLuckLow = 0.5F;
constexpr float kLuckHigh = 1.5F;
constexpr float kCoverFadeSeconds = 1;
// The screen before the film starts: a dark green, lifting off the poster.
constexpr Color kCurtain = Color::Rgb(0x194921);

RoleData::MovieData& Movie() {
    return *RoleDataModel::Instance().GetBookData().mutable_moviedata();
}

std::string TakingsText(double value) {
    return "票房总计 " + Arithmetic::Format(value, "#0");
}

std::string DirectorName(int directorId) {
    const DirectorSetting* row = DataTable::FindDirectorDataById(directorId);
    // An id without a row gives an empty name, so the label stays blank.
    return row ? row->name : "";
}

}  // namespace

E_Movie::Source E_Movie::FilmSource() {
    const RoleData::MovieData& movie = Movie();
    // A showing film carries its own site, best pay and name, so it needs no running serial.
    // Otherwise site and pay come from the current game state, and the title is empty if no serial
    // is running.
    if (movie.isshowing()) return {movie.netsettingid(), movie.highestpayperchapter(), movie.name()};
    const Serial* serial = TheUpdatingBook::Running();
    return {RoleManager::Instance().CurNetSettingId(), RoleDataModel::Instance().GetBookData().higheastpayperchapter(),
            serial ? serial->Name : ""};
}

void E_Movie::Start() {
    source = FilmSource();
    const RoleData::MovieData& movie = Movie();
    const BookNetSetting* site = DataTable::FindNetSetting(source.siteId);
    // A site missing from the table sets both factors to 0. The base value is then 0 and the
    // budget alone decides the takings.
    const float pay = site ? CommonUtil::ToFloat(site->pay) : 0;
    const float movieParam = site ? CommonUtil::ToFloat(site->movieParam) : 0;
    const std::int64_t base = PremiereTakings::BaseValue(pay, source.bestPayPerChapter, movieParam);
    // Luck is drawn here, once per screen. With a base of 40000, a budget of 70000, luck 1 and a
    // director off his speciality, the day takes 110000 / 11 * 0.8 = 8000; a bought share of 5
    // then gives the author 10 per cent, 800.
    PiaofOnShown = PremiereTakings::FirstDay(base, movie.curmoviebudget(), Random::Range(kLuckLow, kLuckHigh),
                                             movie.isdirectorspeciality());
    Piaof = PremiereTakings::AuthorsFirstDay(movie.curmovieshare(), PiaofOnShown);
    reel = PremiereTakings::Reel(PiaofOnShown);

    const std::string title = "《" + source.title + "》";
    txt_startBookName.Set(title);
    txt_presentBookName.Set(title);
    txt_author.Set("改编自 " + Role::Name + " 小说");
    txt_director.Set(DirectorName(movie.curdirectordata().directorid()));
    txt_piaofHidden.Set(TakingsText(static_cast<double>(PiaofOnShown)));
    ShowCount();
    for (const Image cover : {img_startCover, img_presentCover}) cover.SetColor(kCurtain);
    presentGroup.SetActive(false);
    startGroup.SetActive(true);
    Tween::Fade(img_startCover, 0, kCoverFadeSeconds);

    // WhisperContentReplace reads source.title, so source has to be filled before the whispers
    // start.
    StartWhispers(Bind("WhispersTrans"));
    btn_close.OnClick(this, [this] { CloseEvent(); });
}

void E_Movie::Update() {
    UpdateWhispers();
    if (!reel.IsRunning()) return;
    // The check comes before Step, so the hall opens on the frame after the clock reaches two
    // seconds. The IsActive test keeps the change from being repeated on later frames.
    if (reel.InHall() && !presentGroup.IsActive()) GoIntoHall(true);
    reel.Step(Frame::Delta());
    ShowCount();
}

void E_Movie::ShowCount() {
    txt_piaof.Set(TakingsText(reel.Shown()));
    // The count can end through Update or through a skip, and both come past here; the flag lets
    // the celebration play only once.
    if (reel.IsRunning() || curtainCalled) return;
    // The last figure is in: the audience cheers and the way out lights up.
    curtainCalled = true;
    obj_takings.SetScale(1.25F);
    Tween::Scale(obj_takings, 1, 0.4F).SetEase(Ease::OutBack);
    confetti.Play();
}

void E_Movie::GoIntoHall(bool fading) {
    startGroup.SetActive(false);
    presentGroup.SetActive(true);
    // A skip can arrive while the timed fade is still running; that tween has to end first, or it
    // would write over the alpha set below.
    Tween::KillAll(img_presentCover);
    if (fading) {
        Tween::Fade(img_presentCover, 0, kCoverFadeSeconds);
    } else {
        img_presentCover.SetAlpha(0);
    }
}

std::string E_Movie::WhisperContentReplace(const std::string& text) const {
    const std::string named = Utf8::ReplaceAll(text, "[玩家名字]", Role::Name);
    return Utf8::ReplaceAll(named, "[玩家作品]", "《" + source.title + "》");
}

void E_Movie::CloseEvent() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    if (reel.IsRunning()) {
        // ShowCount has to follow Skip, which makes the reel report the full takings. Update
        // cannot do it, because it returns early once the reel has stopped.
        reel.Skip();
        GoIntoHall(false);
        ShowCount();
        return;
    }
    OnCloseMovie();
    E_Base::CloseEvent();
}

void E_Movie::OnCloseMovie() {
    RoleData::MovieData& movie = Movie();
    // The premiere date is held both in the movie data and in EventMake's arrays, so both are set
    // back to zero together.
    movie.set_showday(0);
    movie.set_showmoon(0);
    if (EventMake::S) {
        EventMake::S->Days[EventMake::premiereDate] = 0;
        EventMake::S->Moon[EventMake::premiereDate] = 0;
    }
    node.Destroy();

    // Past 16777216 these rounded sums can differ slightly from the figure that was on the screen.
    const std::int64_t authorsIncome = PremiereTakings::AsKept(Piaof);
    const std::int64_t takings = PremiereTakings::AsKept(PiaofOnShown);
    StartRun(authorsIncome);
    if (EventMake::S) {
        EventMake::S->CreatTongzhi(
            {"《" + source.title + "》改编的电影已经上映了！！", fmt::format("首日票房就已经突破了{}元！", takings)},
            {}, EventIndex::none, false, {}, NPCType::bianji);
    }
    ADController::S->HideBannerAD();
    // Comes last, after the date is cleared and the run is booked.
    if (ArchiveMgr::S) ArchiveMgr::S->AutoSave("电影上映后");
}

void E_Movie::StartRun(std::int64_t authorsIncome) const {
    RoleData::MovieData& movie = Movie();
    // Follows the same choice as FilmSource: the income goes to the movie data if the film has its
    // own record there, otherwise to the running serial. With neither, nothing is booked.
    if (movie.isshowing()) {
        movie.set_shouru(authorsIncome);
        movie.set_piaof(authorsIncome);
        movie.set_sign5(SignStage::kShowing);
        movie.set_xiaoshou(1.0);
        RoleManager::Instance().Honour(HonourType::FirstPiaoFang, movie.bookonlyid());
        return;
    }
    Serial* serial = TheUpdatingBook::Running();
    if (!serial) return;
    serial->San[Serial::kMovieFirstDay] = authorsIncome;
    serial->Shourus[IncomeSlot::kMovie] = authorsIncome;
    serial->CountIncome();
    serial->Sign5 = SignStage::kShowing;
    serial->Xiaoshou[Serial::kMovieRun] = 1.0;
    RoleManager::Instance().Honour(HonourType::FirstPiaoFang);
}
