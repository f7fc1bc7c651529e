/*
 * Gathers path functions and resource names so that callers need not spell them out. The functions
 * for saves, caches and data files return device paths, built at each call from the packaged or
 * the writable root. The constants are fixed names and come mainly in three forms: complete names,
 * folders that end in "/" and wait for a name, and bare names without a folder. The form of a
 * constant decides how it may be combined.
 */
#pragma once

#include <string>
#include <string_view>

// Every folder and file the game uses on the device, and the packaged resources that code loads by name.
namespace PathConstant {

// Saves. The two functions that take a file name create its folder when it is missing.
inline constexpr const char* RoleDataModelFileName = "RoleDataModel";
// The common parent of the numbered saves, the backup and the account-wide record; removing it
// removes them together.
std::string GetArchiveParentFolderPath();
// Only builds the text. Code that needs the folder to exist has to go through
// GetFileSavePathByIndex or make it itself.
std::string GetArchiveSavePath(int index);
// The folder is made even for a caller that only wants to read, so finding the folder does not
// prove that a save was written. Index 2 with RoleDataModelFileName makes archives_2 and returns
// the path of RoleDataModel in it.
std::string GetFileSavePathByIndex(int index, std::string_view fileName);
// The monthly backup.
std::string GetRestoredArchiveSavePath();
// Takes no index, so backups of two different saves would land on the same path when the file name
// is the same.
std::string GetRestoredFileSavePath(std::string_view fileName);
// The account-wide record.
std::string GetPublicDataPath();

// Downloaded posters and exported avatars.
std::string GetGameCacheFolderPath();
std::string GetCharacterCustFileOutPath();

// A file, and the table manifest, in the packaged ("stream") and the writable ("persistent") data folder.
std::string GetFileInStreamPath(std::string_view file);
// Joins text only; the file need not exist.
std::string GetFileInPersistentPath(std::string_view file);
std::string GetVersionStreamPath();
std::string GetVersionPersistentPath();

// The template of a panel or list item, by its class name.
std::string GetPanelPath(std::string_view panelName);

// Names without a folder.
inline constexpr const char* PanelPath = "UIPanel";
// Like the other constants, this points to a literal that lives for the whole run, so nobody has
// to copy or free it.
inline constexpr const char* SingleJob = "job";
inline constexpr const char* MoneyJob = "MoneyJobView";
inline constexpr const char* icon_headTired = "touxaing_tired";
inline constexpr const char* icon_headBored = "touxiang_bored";
inline constexpr const char* icon_headSleep = "touxiang_sleep";
inline constexpr const char* icon_headWork = "touxiang_work";
// The number in the name picks the colour: 2 is green and 1 is grey.
inline constexpr const char* goldFingerGreenRectImgPath = "img_jsz_2";
inline constexpr const char* goldFingerGreyRectImgPath = "img_jsz_1";

// Templates of list items.
inline constexpr const char* SingleTaskAwardView = "UIPanel/SingleAwardView";
// These names already contain the folder. Passing the next one to GetPanelPath would give
// "UIPanel/UIPanel/ItemView", and a change to PanelPath does not reach them.
inline constexpr const char* SingleConsumeView = "UIPanel/SingleConsumeView";
inline constexpr const char* ItemView = "UIPanel/ItemView";
inline constexpr const char* ThemeItemView = "UIPanel/ThemeItemView";
inline constexpr const char* SingleHouseBuyView = "UIPanel/SingleHouseBuyView";
inline constexpr const char* ConditionAndFunctionView = "UIPanel/ConditionAndFunctionView";
inline constexpr const char* PostViewPath = "UIPanel/PostView";
inline constexpr const char* WriterRangeTopSingleView = "UIPanel/WriterRangeTopSingleView";
inline constexpr const char* WriterRangeCommonSingleView = "UIPanel/WriterRangeCommonSingleView";
inline constexpr const char* HistoryBookSingleView = "UIPanel/HistoryBookSingleView";

// Icon folders.
inline constexpr const char* IconItemPath = "ICON/item/";
// The folders in this group end in "/", so a name is appended directly: "ICON/activity/" and "a"
// give "ICON/activity/a". They are plain pointers, so + works only when the other side is a
// std::string.
inline constexpr const char* IconActivityPath = "ICON/activity/";
inline constexpr const char* IconPropertyPath = "ICON/property/";
inline constexpr const char* iconOthersPath = "ICON/others/";
inline constexpr const char* outframePath = "ICON/outFrame/";
// Holds the same folder as outframePath, so moving the folder means changing both.
inline constexpr const char* outframeIconPath = "ICON/outFrame/";
inline constexpr const char* playGameIconPath = "ICON/playGame/";
inline constexpr const char* yinzhangPath = "ICON/yinzhang/";
inline constexpr const char* houseStatusPath = "ICON/houseStatus/";
inline constexpr const char* directorPath = "ICON/directors/";
inline constexpr const char* characterCustIcon = "ICON/characterCustom/";

// Markers.
inline constexpr const char* DengPaoDotPath = "ICON/others/dot_dengpao";
// A complete name, equal to iconOthersPath followed by "gantanhao". It is written out in full and
// has to be changed too if that folder moves.
inline constexpr const char* GanTanHaoPath = "ICON/others/gantanhao";

// Chapter strategies.
inline constexpr const char* unchoosedStrategyPlace = "ICON/Strategy/bg_celue_kuang";
inline constexpr const char* strategy_Foreshadow = "ICON/Strategy/img_celue_pudian";
inline constexpr const char* strategy_Push = "ICON/Strategy/img_celue_tuijin";
inline constexpr const char* strategy_BreakThrough = "ICON/Strategy/img_celue_tupo";

// The main screen and its panels.
inline constexpr const char* greySingleJobBg = "Main/bg_tap_weixuanzhong";
inline constexpr const char* SingleJobBg = "Main/bg_tap_xuanzhong";
inline constexpr const char* img_activeBtnUnChoose = "Main/title_three_2";
// Ending 1 is the chosen picture, ending 2 the unchosen one.
inline constexpr const char* img_activeBtnChoose = "Main/title_three_1";
inline constexpr const char* img_activeBtnChooseTwo = "Main/title_two_1";
inline constexpr const char* img_whiteThemeBtn = "Main/bg_chuangzuo";
inline constexpr const char* img_lockThemeBtn = "Main/bg_chuangzuo_lock";
// The same picture as img_whiteThemeBtn, so replacing that file changes both.
inline constexpr const char* img_whiteBtn = "Main/bg_chuangzuo";
inline constexpr const char* img_yellowBtn = "Main/bg_chuangzuo_on";
inline constexpr const char* img_daGaoBtn = "Main/ui_work";
inline constexpr const char* img_relaxBtn = "Main/ui_rest";
inline constexpr const char* sprt_topRank = "Main/first_100";
inline constexpr const char* sprt_secondRank = "Main/second_80";
inline constexpr const char* sprt_thirdRank = "Main/third_80";
inline constexpr const char* bg_unchoose = "Main/bg_touru_off";
inline constexpr const char* bg_choose = "Main/bg_touru_on";
// The endings rise through 0, 50, 80, 120 and 150. The steps are uneven, so a name cannot be
// computed from a position in this list.
inline constexpr const char* icon_littleLight = "Main/item_touru_0";
inline constexpr const char* icon_cautiouseLight = "Main/item_touru_50";
inline constexpr const char* icon_middleLight = "Main/item_touru_80";
inline constexpr const char* icon_positiveLight = "Main/item_touru_120";
inline constexpr const char* icon_muchLight = "Main/item_touru_150";
inline constexpr const char* prefab_flyAnim = "Main/anim_redBag";
inline constexpr const char* prefab_OfflineDingYueAlert = "Main/OfflineDingYueAlert";
inline constexpr const char* FitStarPath = "Main/FitStar";
inline constexpr const char* FitMoonPath = "Main/FitMoon";
inline constexpr const char* FitSunPath = "Main/FitSun";
inline constexpr const char* StarAndOnePath = "Main/Star_andOne";
inline constexpr const char* img_upLoadPanelFinishBook = "Main/ui_end";
inline constexpr const char* lunBoPath = "Main/img_web_lunbo_";  // followed by a number
inline constexpr const char* xuZuoUnChoose = "Main/bg_xuzuo_kuang_3";
// Here 2 is the chosen frame and 3 the unchosen one.
inline constexpr const char* xuZuoChoose = "Main/bg_xuzuo_kuang_2";
inline constexpr const char* BulletTextPath = "Main/bulletText";

// The house.
inline constexpr const char* furniturePrefabPath = "House/";
inline constexpr const char* sky_dawn = "House/back_dawn";
inline constexpr const char* sky_daytime = "House/back_daytime";
inline constexpr const char* sky_dusk = "House/back_dusk";
inline constexpr const char* sky_night = "House/back_night";
// The second set repeats the four times of day, and each name is the earlier one with "_new"
// added.
inline constexpr const char* sky_dawn_new = "House/back_dawn_new";
inline constexpr const char* sky_daytime_new = "House/back_daytime_new";
inline constexpr const char* sky_dusk_new = "House/back_dusk_new";
inline constexpr const char* sky_night_new = "House/back_night_new";
// Lies below furniturePrefabPath: that folder followed by "Pet/Dog" gives the same name.
inline constexpr const char* obj_pet = "House/Pet/Dog";
inline constexpr const char* obj_petHome = "House/PetHome/PetHome";

// Effects.
inline constexpr const char* particle_showStar = "Effects/Particle_ShowStar";
inline constexpr const char* particle_getLight = "Effects/Particle_GetLight";
inline constexpr const char* particle_onClick = "Effects/Particle_OnClick";

// Materials.
inline constexpr const char* mat_grey = "Material/mat_grey";
inline constexpr const char* mat_liuGuang = "Material/Sprites_FlowLight";

// The energy bar and the work clock.
inline constexpr const char* leftChoosedBtn = "99ResourceFile/btn_wc_left_pick";
inline constexpr const char* leftUnchooseBtn = "99ResourceFile/btn_wc_left_lock";
inline constexpr const char* middleChooseBtn = "99ResourceFile/btn_wc_mid_pick";
inline constexpr const char* middleUnchooseBtn = "99ResourceFile/btn_wc_mid_lock";
inline constexpr const char* rightChooseBtn = "99ResourceFile/btn_wc_right_pick";
inline constexpr const char* rightUnchooseBtn = "99ResourceFile/btn_wc_right_lock";
inline constexpr const char* hardWorkOClockBg = "99ResourceFile/img_clock_bg_1";
inline constexpr const char* commonWorkOClockBg = "99ResourceFile/img_clock_bg_2";

// Other folders and figures.
inline constexpr const char* tablePath = "DataTable/";
// This and the next three are folders that end in "/" and need a name after them.
inline constexpr const char* workingPath = "Works/";
inline constexpr const char* cellPhonePath = "CellPhone/";
inline constexpr const char* AuctionPeopleUIFolder = "Auction/";
// Unlike AuctionPeopleUIFolder, this is a complete name and takes nothing after it.
inline constexpr const char* AuctionPeopleStar = "Auction/AuctionPeopleStar";
inline constexpr const char* newGuideCanvasPath = "NewGuide/NewGuideCanvas";
inline constexpr const char* spineBeginCommic = "Spine/BeginCommic/Page";
inline constexpr const char* spineGenderChoose = "Spine/RoleGenderChoose";
// Ends in "/", so the name of a sound follows it directly.
inline constexpr const char* audioEffect = "Audition/effect/";

// The promotion poster, full size and as framed in the house.
inline constexpr const char* fullAdPostPath = "Post/fullAdPost";
// A fixed resource name; downloaded posters are kept under GetGameCacheFolderPath instead.
inline constexpr const char* adPostPath = "Post/adpost";

}  // namespace PathConstant
