/*
 * Binds eight buttons to amounts that grow tenfold, so the names must stay in order: the last adds
 * 100,000,000,000, too much for 32 bits.
 */
#include "devtools/trials/TestGameSC.h"

#include "flow/clock/Main.h"

REGISTER_COMPONENT(TestGameSC);

void TestGameSC::Start() {
    std::int64_t amount = 10'000;
    for (const char* name : {"Add1w", "Add10w", "Add100w", "Add1000w", "Add1y", "Add10y", "Add100y", "Add1000y"}) {
        Button(Bind(name)).OnClick(this, [amount] {
            Main::SetMoney(Main::Money() + amount);
            Log::Info("Add:{}", amount);
        });
        amount *= 10;
    }
}
