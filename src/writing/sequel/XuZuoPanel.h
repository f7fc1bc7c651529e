#pragma once

#include <functional>
#include <vector>

#include "shell/panels/PanelBase.h"

class SingleXuZuoView;

// Lists the finished books, so that the book being prepared can continue one of the same type.
class XuZuoPanel : public PanelBase {
public:
    // `onChosen` hears a position in the finished books, or -1 for none. Closing by the empty area answers nothing.
    using OnChosen = std::function<void(int index)>;

    void Init(int bookTypeId, OnChosen onChosen);
    void OnOpenIng() override;
    void Clear() override;

    // A book of another type cannot be chosen, and the earlier choice stands.
    void OnClickBook(SingleXuZuoView* view);
    int ChosenIndex() const;

private:
    void Answer(int index);

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_confirm = Bind("btn_confirm");
    Button btn_cancel = Bind("btn_cancel");
    Text txt_type = Bind("txt_type");
    Node trans_books = Bind("trans_books");
    Node trans_noHistory = Bind("trans_noHistory");

    int curType = 0;
    OnChosen chosen;
    std::vector<Ref<SingleXuZuoView>> singleXuZuoViewList;
    Ref<SingleXuZuoView> choosedView;
};
