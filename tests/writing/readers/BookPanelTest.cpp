/*
 * Opens the book panel over a serial with three written chapters and checks that showing the
 * operation bar locks the panel until the slide is over.
 */
#include "writing/details/BookPanel.h"

#include "shell/panels/PanelMgr.h"
#include "writing/serial/SerialTest.h"

class BookPanelTest : public SerialTest {
protected:
    BookPanel& OpenCurrent() {
        BookPanel* panel = PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, true, nullptr, false);
        Player::Step();
        return *panel;
    }
};

TEST_F(BookPanelTest, TheOperationBarSlidesInAndOut) {
    Setups::WriteChapters(3);
    BookPanel& panel = OpenCurrent();
    panel.ShowNovelContent();
    panel.ShowOrHideOperation(true);
    EXPECT_TRUE(panel.IsLocked());
    // Half a second outlasts the slide, so the lock must be gone by then.
    Player::Wait(0.5F);
    EXPECT_FALSE(panel.IsLocked());
    EXPECT_TRUE(Scene::Find("btn_hideNovelOperation").IsActive());
}
