#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogRequests.h"
#include "shell/panels/PanelBase.h"
#include "shell/panels/SingleViewBase.h"

class NewGuideCanvas;
class PushTipPanel;
class TipsPanel;
struct NewGuideSetting;

// The layers of a scene. Within one, the dialog opened last lies on top.
enum class PanelParentType {
    None = 0,               // Canvas/Panel
    FloatWindow = 1,        // Canvas/Panel
    PushTips = 2,           // Canvas/Tips
    CommonHint = 3,         // Canvas/Panel
    ForceHint = 4,          // Canvas/Panel
    TopPanel = 5,           // TopCanvas/TopPanel
    UploadingPosition = 6,  // Canvas/UI2/UploadingPosition
    GMPanel = 7,            // TopCanvas/GMPanel
};

// Where a dialog goes: pass a layer or any node.
struct PanelParent {
    PanelParent(Node parent) : node(parent) {}
    PanelParent(PanelParentType layer);

    Node node;
};

// Opens and closes every dialog and list item, and counts the open pages that stop game time.
class PanelMgr {
public:
    static PanelMgr& Instance();
    // From now on, the first use of the manager in the game scene opens the login panel. It does so once a process.
    static void RequireLogin();

    // Opening. The object comes from its pool or from the template "UIPanel/<T>", and is appended to the parent; then
    // T::Init(args...) and OnOpenIng run. The answer is null without a parent or a template; keep it in a Ref.
    // A single-instance dialog that is already open is answered as it stands.
    // The pool kind is the one named like the class, unless it is given.
    template <class T, class... Args>
    T* OpenPanel(PanelParent parent, Args&&... args) {
        return OpenDialog<T>(std::nullopt, parent.node, std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T* OpenPanelByType(ObjectPoolSingle singleType, PanelParent parent, Args&&... args) {
        return OpenDialog<T>(singleType, parent.node, std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T* OpenSingle(Node parent, Args&&... args) {
        return Begin(Take<T>(std::nullopt, parent), std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T* OpenSingle(ObjectPoolSingle singleType, Node parent, Args&&... args) {
        return Begin(Take<T>(singleType, parent), std::forward<Args>(args)...);
    }

    // Closing. Null, or something already closed, is ignored. Only ClosePanel plays the click sound.
    void ClosePanel(PanelBase* panel);
    void CloseSingle(SingleViewBase* view);
    // These close the children that are list items, or dialogs, and leave the others.
    void CloseAllSingle(Node parent);
    void CloseAllPanel(Node parent);

    // The one question that stands above everything: the window's close button asks it. While it is open its layer of
    // dialogs is lifted to Layer::Question, where it is drawn, and takes the taps, above every other layer and lifted
    // piece (the tutorial's finger, the video card), with the question in front of the dialogs already open; a dialog
    // that its answers open comes above it. The question holds the game still beneath it (Stillness): what plays
    // there waits, keys reach no field there, and a dialog that something beneath opens meanwhile waits beneath it;
    // notices wait in their queue. It all ends by itself when the question closes.
    void AskAboveAll(PanelBase& question);
    bool IsAskingAboveAll() const;

    // The present scene's layers. A missing one is logged and gives no node.
    Node GetPanelParent(PanelParentType type);
    Node GetCanvas();

    // Game time stands still while the count is above 0. A dialog calls PanelBase::BlockTimeFlow; anything else is
    // safest with BlockTimeFlowWhile, which counts once for as long as the holder lives.
    int GetBlockTimeFlowCount() const;
    void BlockTimeFlowWhile(Lifetime holder);
    // Counting by hand. Decrease undoes only an Add, and never goes below 0.
    void AddBlockTimeFlowCount();
    void DecreaseBlockTimeFlowCount();
    void ClearAllPanelBlock();

    // The toast. Its text, like the message of every dialog below, is rich: pass a player's words through Text::Escape.
    void OpenFloatWindow(const std::string& str);

    // Questions. Callbacks may be empty; empty captions read "确定" and "取消". A callback that captures an object
    // which may go first should be guarded: WhileOpen().Guard([this] { ... }).
    void OpenCommonHint(const std::string& content, const std::string& title, Action okCb = {}, Action cancelCb = {},
                        const std::string& okBtnTxt = "", const std::string& cancelBtnTxt = "");
    void OpenForceHint(const std::string& content, Action okCb = {}, Action cancelCb = {},
                       const std::string& okBtnTxt = "", const std::string& cancelBtnTxt = "");
    void OpenToggleHintPanel(PanelParent trans, const std::string& content, Action okCb, Action cancelCb,
                             ToggleParam toggled, const std::string& toggleTxt, const std::string& okBtnTxt = "",
                             const std::string& cancelBtnTxt = "");
    void OpenAdvertisementHint(const std::string& content, Action okCb = {}, Action cancelCb = {},
                               const std::string& okBtnTxt = "", const std::string& cancelBtnTxt = "");

    // Notices with one button. `align` is 0 for centred text, 1 for left and 2 for right.
    void OpenTipsHint(const std::string& titleContent, const std::string& mainContent, bool isScroll = false,
                      int align = 0, Action confirmCb = {});
    void OpenRealNameTipsHintPanel(const std::string& titleContent, const std::string& mainContent,
                                   const std::string& buttonContent, Action confirmCb = {});
    void OpenRealNamePanel();

    // Covers the screen until EventDef::CloseLoadingPanel.
    void OpenLoadingPanel();
    // A tooltip hanging from a world position.
    TipsPanel* OpenTips(const TipsData& data, Vec2 pos);
    // A speech bubble that points at a node, in place of any earlier one.
    PushTipPanel* OpenPushTips(const std::string& content, PushTipDirection dir, Node targetRectT);
    // The tutorial's overlay for one step.
    NewGuideCanvas* OpenNewGuideCanvas(const NewGuideSetting& setting);

    // Appends a rating in `maxStarOnShown` icons, a moon being worth two stars and a sun three; and takes it away.
    void CreateStars(int starCount, Node trans, int maxStarOnShown = 5);
    void ClearStars(Node trans);

private:
    PanelMgr();

    template <class T, class... Args>
    T* OpenDialog(std::optional<ObjectPoolSingle> kind, Node parent, Args&&... args) {
        if (!parent) return nullptr;
        if (PanelBase* open = FindRegistered(typeid(T))) return static_cast<T*>(open);
        T* panel = Take<T>(kind, parent);
        Register(typeid(T), panel);
        return Begin(panel, std::forward<Args>(args)...);
    }
    template <class T>
    static T* Take(std::optional<ObjectPoolSingle> kind, Node parent) {
        return static_cast<T*>(
            TakeView(typeid(T), kind, parent, [](Node n) -> PooledView* { return n.GetOrAdd<T>(); }));
    }
    template <class T, class... Args>
    static T* Begin(T* view, Args&&... args) {
        if (!view) return nullptr;
        const Lifetime use = view->WhileOpen();
        view->Init(std::forward<Args>(args)...);
        if (use.Alive()) static_cast<PooledView*>(view)->OnOpenIng();
        return view;
    }

    static PooledView* TakeView(const std::type_info& type, std::optional<ObjectPoolSingle> kind, Node parent,
                                PooledView* (*viewOf)(Node));
    PanelBase* FindRegistered(const std::type_info& type) const;
    void Register(const std::type_info& type, PanelBase* panel);
    void RemovePanelFromDic(const PanelBase* panel);
    void ClearPanelDic();
    void OpenLoginPanel();

    void EndAskingAboveAll();

    std::map<PanelParentType, Node> panelParentDic;
    Ref<PanelBase> asking;  // The question above everything, while it is open.
    Lifetime askingUse;
    Node raisedLayer;                              // Its layer, while lifted.
    std::map<std::string, Ref<PanelBase>> panels;  // The open single-instance dialogs, by class name.
    int blockTimeFlowPageCount = 0;                // Those counted by hand.
    std::vector<Lifetime> blockHolders;
};
