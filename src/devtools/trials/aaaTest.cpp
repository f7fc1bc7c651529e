/*
 * Start finds two buttons by name and gives each its click action.
 */
#include "devtools/trials/aaaTest.h"

#include "devtools/cheats/Cheats.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(aaaTest);

void aaaTest::Start() {
    Button(Bind("Test")).OnClick(this, [] {
        // While no book is running, a press does nothing.
        if (TheUpdatingBook::Running()) TheUpdatingBook::S->Celue();
    });
    Button(Bind("Test2")).OnClick(this, Cheats::OnHouseUp);
}
